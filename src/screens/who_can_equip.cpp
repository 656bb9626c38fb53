#include "screens/who_can_equip.h"

#include "shell/game_window.h"

namespace cw {

void gfsoubimb(Window1&, int, int) {}

}  // namespace cw
