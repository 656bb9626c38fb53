#include "screens/cave_screen.h"

#include "shell/game_window.h"

namespace cw {

void paintCaveScreen(Window1&) {}

}  // namespace cw
