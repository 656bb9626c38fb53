// The achievements screen "実績".
#include "screens/achievements_screen.h"

#include "data/achievements.h"
#include "data/item_lists.h"
#include "screens/focus_keys.h"
#include "screens/hover.h"
#include "screens/shop.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/regions.h"

namespace cw {

namespace {

constexpr int DisplayOrderList = 20;  // datiNo list 20: the achievements in display order
constexpr int DisplayPositions = 50;
constexpr int LinesPerPage = 16;
constexpr int FirstLineRow = 4;       // focus-grid row of the first entry
constexpr int HintBudget = 4;         // unearned achievements shown as hints

}  // namespace

std::vector<AchievementEntry> achievementEntries(Window1& w) {
    std::vector<AchievementEntry> entries(DisplayPositions);
    int hints = HintBudget;
    for (int i = 0; i < DisplayPositions; ++i) {
        const int a = datiNo(i, DisplayOrderList);
        if (a < 0 || a > 49) continue;
        AchievementEntry& e = entries[i];
        e.achievement = a;
        if (w.pabflagd(a, AchievementEarned) == 1) {
            e.text = datjisseki(w, 0, a);
            e.style = HoverAchievement;
            continue;
        }
        // The first unearned ones in display order, on whichever page, are hints.
        --hints;
        e.text = hints >= 0 ? datjisseki(w, 0, a) : "？？？？？？？？？";
        e.style = RegionDisabled + HoverArrow;
    }
    return entries;
}

void paintAchievementsScreen(Window1& w) {
    // "戻る" is 20 pixels wider here than on the shop and the storage.
    const int back = listScreenTitle(w, "実績", 150);
    tabStripBehind(w, 3, 0, 70, TabLabelsPages);
    const int list = mlset(w, 0, 70, 400, 330, 0);
    const int page = w.verd(SubTab);
    const std::vector<AchievementEntry> entries = achievementEntries(w);
    for (int i = 0; i < DisplayPositions; ++i) {
        const AchievementEntry& e = entries[i];
        if (e.achievement < 0 || i < page * LinesPerPage || i >= page * LinesPerPage + LinesPerPage) continue;
        mlmoji(w, e.text, i % LinesPerPage + 1, 100 + e.achievement, list, e.style, FirstLineRow + i % LinesPerPage);
    }
    tabStripFront(w, 3, 0, 70, TabLabelsPages);

    if (w.setd(SecondQuestUnlocked) > 0 && page == 2) {
        mlset(w, 5, 365, 390, 30, 0);
        knstr(w, datjisseki(w, 0, SecondQuestNotice), 21, 385, 0, BaseFrame);
        kntab(w, 0, 5, 365, 50, 0, BaseFrame);
        knstr(w, "【番外】", 13, 362, 0, BaseFrame);
    }

    for (const int row : {1, 3, 49}) markFocusRow(w, row);
    const int info = mlset(w, 0, 400, 340, 50, 0);
    if (info >= 0) w.sysd(InfoFrameRow) = info;

    w.sysd(CancelRow) = back;
    bindFocusKeys(w, back, back, back);
}

}  // namespace cw
