#include "encounters/encounters.h"

#include "shell/game_window.h"

namespace cw {

void dsettakara(Window1& w, int kind) {}

}  // namespace cw
