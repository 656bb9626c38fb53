#include "screens/tavern.h"

#include "shell/game_window.h"

namespace cw {

void paintTavernScreen(Window1&) {}

}  // namespace cw
