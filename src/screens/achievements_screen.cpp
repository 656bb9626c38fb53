#include "screens/achievements_screen.h"

#include "shell/game_window.h"

namespace cw {

void paintAchievementsScreen(Window1&) {}

}  // namespace cw
