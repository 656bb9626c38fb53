#include "screens/town.h"

#include "data/catalogue.h"
#include "screens/focus_keys.h"
#include "screens/hover.h"
#include "screens/party_panel.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/regions.h"
#include "shell/resources.h"
#include "shell/text.h"

namespace cw {

std::string overwriteSaveLine(int currentSaveSlot) {
    return currentSaveSlot >= 0 ? "上書きセーブ(" + str(currentSaveSlot) + ")" : "上書きセーブ";
}

void paintTownScreen(Window1& w) {
    // Header with the town picture.
    knwaku(w, 0, 7, 125, 30, 0, 0, BaseFrame);
    knstr(w, "地上の町", 45, 27, 0, BaseFrame);
    if (Picture* town = ie(w)) drawPictureCell(w, BaseFrame, town, 4, 0, 32, 32, 0, 0, 32, 32);

    // The menu: one line per place, in key rows 0..8 of column 0.
    const bool noParty = w.ptd(0) == -1 && w.ptd(1) == -1 && w.ptd(2) == -1;
    const int slot = w.ddd(CurrentSaveSlot);
    struct Line {
        std::string text;
        int id;
        bool disabled;
    };
    const Line lines[] = {
        {"酒場", TownTavern, false},
        {"武具屋", TownShop, false},
        {"洞窟へ", TownCave, noParty},
        {"倉庫", TownStorage, false},
        {"実績", TownAchievements, false},
        {"セーブ", TownSave, false},
        {"ロード", TownLoad, false},
        {overwriteSaveLine(slot), TownOverwriteSave, slot < 0},
        {"マップロード", TownMapLoad, false},
    };
    const int menu = mlset(w, 0, 37, 125, 190, 0);
    int n = 0;
    for (const Line& l : lines) {
        ++n;
        const int style = l.disabled ? RegionDisabled + HoverArrow : HoverArrow;
        mlmoji(w, l.text, n, l.id, menu, style, n - 1);
    }

    gfpt(w, 0);
    gf0ihan(w);

    // A vertical walk that wraps round the bottom starts again in column 0.
    markFocusRow(w, 99);

    // The Tips box with its tab.
    const int tips = mlset(w, 40, 260, 340, 70, 0);
    for (int k = 0; k < 3; ++k) mlmoji(w, datstr(w, 100 + w.ddd(TipsPage), k), k + 1, -25, tips, 0, -1);
    kntab(w, 0, 40, 260, 50, 0, BaseFrame);
    knstr(w, "Tips", 60, 257, 0, BaseFrame);

    // No cancel here, and up or left with nothing focused does nothing.
    bindFocusKeys(w, -1, mlmigi(w, TownTavern), -1);
}

}  // namespace cw
