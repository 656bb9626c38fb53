#include "encounters/encounters.h"

#include "shell/game_window.h"

namespace cw {

void dsetmpt(Window1& w, int mode) {}

}  // namespace cw
