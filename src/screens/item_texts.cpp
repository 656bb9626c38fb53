#include "screens/item_texts.h"

#include "shell/game_window.h"

namespace cw {

std::vector<std::string> ItemBonusTexts(Window1&, int) { return {}; }
std::string ItemEffectText(Window1&, int) { return {}; }

}  // namespace cw
