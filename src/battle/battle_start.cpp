// The start of a fight: the battle screen, its backdrop, the monsters and the
// opening roll.
#include "battle/battle_start.h"

#include "battle/effects.h"
#include "battle/executor.h"
#include "battle/turn_order.h"
#include "cave/first_person_view.h"
#include "encounters/encounters.h"
#include "shell/drawing.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace cw {

// The turn counters are zeroed and the monsters set up before the roll, so either special opening
// builds its queue from the new group.
bool btmaus1sen(Window1& w, int kind) {
    bool result = true;
    btver(w, ScreenBattle);
    gfkabe(w);
    kngf(w, 0, 0, 360, 360, ViewLeft, ViewTop, 360, 360, BattleBackdrop, BaseFrame);
    w.ddd(ItemsUsedThisTurn) = 0;
    w.ddd(CommandCursor) = 0;
    w.ddd(TurnCounter) = 0;
    dsetmpt(w, kind);
    dsetptd(w, -1);
    w.ddd(MonstersUnaware) = 0;

    // One roll decides both openings: below 5 gives an ambush unless AmbushBlocked is set, above
    // 94 leaves the monsters unaware, and only kind 0 can get either.
    const int n = toInt(w.rnd() * 100);
    if (n < 5 && w.ddd(AmbushBlocked) == 0 && kind == 0) {
        btfcomR(w);
        w.ver(DialogId) = DlgMessage;
        w.ddd(CommandCursor) = CursorAmbushTurn;
        btfcom(w);
        result = false;
    } else if (n > 94 && kind == 0) {
        btfcomR(w);
        w.ddd(MonstersUnaware) = 1;
        w.ver(DialogId) = DlgMessage;
        // The unaware opening puts the system message in the queue's first row and starts playback
        // with AutoPhase 2.
        w.pcom(0, QueueActor) = SystemActor;
        w.pcom(0, QueueCommand) = SysUnawareMessage;
        w.anhs(AutoPhase) = 2;
        btfms(w);
        result = false;
    }
    // The start effect runs for every opening, including the two that return false.
    btefdat(w, EffBattleStart);
    return result;
}

}  // namespace cw
