#include "screens/item_panel.h"

#include "shell/game_window.h"

namespace cw {

void gfiskill(Window1&, int, int, int, int, int) {}
void gficon(Window1&, int, int, int, int) {}

}  // namespace cw
