// Character cards and their pieces.
#include "screens/card.h"

#include "shell/game_window.h"

namespace cw {

void gfsta(Window1&, int, int, int) {}
void gfslvtab(Window1&, int, int, int) {}
void gfface(Window1&, int, int, int) {}
void gfstaijo(Window1&, int, int, int) {}
void gfssoubi(Window1&, int, int, int) {}
void gfssoubi2(Window1&, int, int, int, int, int) {}

}  // namespace cw
