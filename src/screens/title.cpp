#include "screens/title.h"

#include "shell/game_window.h"

namespace cw {

void paintTitleComposition(Window1&) {}
void paintTitleScreen(Window1&) {}

}  // namespace cw
