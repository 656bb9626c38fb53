// Items and spells used outside the command input: the item-target panel, the
// spell list and the spell-target panel. Each choice becomes one action of the
// action queue, computed and played back like a battle action.
#include "controller/handlers.h"

#include "battle/executor.h"
#include "battle/item_use.h"
#include "battle/targets.h"
#include "battle/turn_order.h"
#include "data/commands.h"
#include "shell/game_window.h"
#include "shell/text.h"

namespace cw {
namespace {

constexpr int TargetAllAllies = 6;

// Opens the message panel and computes the action, whose log the playback shows.
void runAction(Window1& w, int actor, int command, int target) {
    w.ver(DialogId) = DlgMessage;
    w.anhs(AutoPhase) = 2;
    btfcomR(w);
    w.pcom(0, QueueActor) = actor;
    w.pcom(0, QueueCommand) = command;
    w.pcom(0, QueueTarget) = target;
    btfms(w);
}

}  // namespace

void onItemTarget(Window1& w, Activation& a) {
    if (a.code >= 100 && a.code <= 119) btitemrun(w, w.ddd(PendingItemSlot), a.code - 100);
}

void onSpellList(Window1& w, Activation& a) {
    const int c = a.code;
    if (c < 10 || c > 15) return;
    if (ival(datcom(1, c)) == TargetAllAllies) {
        runAction(w, w.ddd(SpellCaster), c, TargetParty);
    } else {
        w.ddd(PendingSpell) = c;
        w.ver(DialogId) = DlgSpellTarget;
    }
}

void onSpellTarget(Window1& w, Activation& a) {
    if (a.code >= 100 && a.code <= 119) runAction(w, w.ddd(SpellCaster), w.ddd(PendingSpell), a.code - 100);
}

}  // namespace cw
