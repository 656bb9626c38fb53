#include "screens/shop.h"

#include "shell/game_window.h"

namespace cw {

void paintShopScreen(Window1&) {}
void tabStripBehind(Window1&, int, int, int, int) {}
void tabStripFront(Window1&, int, int, int, int) {}

}  // namespace cw
