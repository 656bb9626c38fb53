// Battle operations still to be built; the shell already calls them.
#include "battle/battle.h"

#include "shell/game_window.h"

namespace cw {

void btmain(Window1&) {}
void btefani(Window1& w) {
    if (--w.anhs(EffectFramesLeft) < 1) w.anhs(EffectKind) = 0;
}

}  // namespace cw
