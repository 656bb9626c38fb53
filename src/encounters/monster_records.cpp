#include "encounters/encounters.h"

#include "shell/game_window.h"

namespace cw {

void dsetmon(Window1& w, int slot, int code) {}

}  // namespace cw
