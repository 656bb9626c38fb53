#include "screens/party_panel.h"

#include "shell/game_window.h"
#include "shell/text.h"

namespace cw {

std::string bagLimitText(int extraItemUses, int itemsUsedThisTurn) {
    return "Limit 0" + str(extraItemUses + 1 - itemsUsedThisTurn);
}

void gfpt(Window1&, int) {}
void gf0ihan(Window1&) {}

}  // namespace cw
