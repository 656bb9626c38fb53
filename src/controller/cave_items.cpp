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

}  // namespace

void onItemTarget(Window1& w, Activation& a) {
    if (a.code >= 100 && a.code <= 119) btitemrun(w, w.ddd(PendingItemSlot), a.code - 100);
}

void onSpellList(Window1& w, Activation& a) {
    const int c = a.code;
    if (c < 10 || c > 15) return;
    if (ival(datcom(1, c)) == TargetAllAllies) {
        runSingleAction(w, w.ddd(SpellCaster), c, TargetParty);
    } else {
        w.ddd(PendingSpell) = c;
        w.ver(DialogId) = DlgSpellTarget;
    }
}

void onSpellTarget(Window1& w, Activation& a) {
    if (a.code >= 100 && a.code <= 119) runSingleAction(w, w.ddd(SpellCaster), w.ddd(PendingSpell), a.code - 100);
}

}  // namespace cw
