#include "encounters/encounters.h"

#include "shell/game_window.h"

namespace cw {

void dsetptd(Window1& w, int mode) {}

}  // namespace cw
