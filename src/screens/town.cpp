#include "screens/town.h"

#include "shell/game_window.h"
#include "shell/text.h"

namespace cw {

std::string overwriteSaveLine(int currentSaveSlot) {
    return currentSaveSlot >= 0 ? "上書きセーブ(" + str(currentSaveSlot) + ")" : "上書きセーブ";
}

void paintTownScreen(Window1&) {}

}  // namespace cw
