#include "screens/battle_panel.h"

#include "shell/game_window.h"

namespace cw {

void paintBattlePanel(Window1&) {}

}  // namespace cw
