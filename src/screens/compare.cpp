#include "screens/compare.h"

#include "shell/game_window.h"

namespace cw {

void Syswrisab1(Window1&, int, int, int, int, int) {}

}  // namespace cw
