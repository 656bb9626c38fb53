// Battle operations still to be built; the shell already calls them.
#include "battle/battle.h"
#include "battle/battle_log.h"
#include "battle/battle_start.h"
#include "battle/effects.h"
#include "battle/executor.h"
#include "battle/item_use.h"
#include "battle/targets.h"
#include "battle/turn_order.h"

#include "shell/game_window.h"

namespace cw {

// Each body does nothing beyond its return value: true for btmaus1sen, -1 for btfsel, false for
// btm1item, and empty strings or zero frames elsewhere.
void btmain(Window1&) {}
void btefani(Window1& w) {
    // Only counts the effect down: a kind started with N frames clears after N calls, and one
    // started with 0 frames clears after the first.
    if (--w.anhs(EffectFramesLeft) < 1) w.anhs(EffectKind) = 0;
}
bool btmaus1sen(Window1&, int) { return true; }
void btfcom(Window1&) {}
void btfcomR(Window1&) {}
std::string btftage(Window1&, int, int) { return {}; }
int btfsel(Window1&, int, int) { return -1; }
void btfms(Window1&) {}
std::string btfnak(Window1&, int, int, int, int, int, int, int, int, int) { return {}; }
void btijo(Window1&, int, int, int, int, int, int) {}
bool btm1item(Window1&, int) { return false; }
void btitemrun(Window1&, int, int) {}
void btkekkadai(Window1&, int, int, int, int, int, int, int) {}
std::string datmess(Window1&, int) { return {}; }
void clearBattleLog(Window1&) {}
int effectFrames(int) { return 0; }
void btefdat(Window1&, int) {}

}  // namespace cw
