#pragma once
// The achievements screen "実績": the 44 achievements on three pages.

#include <string>
#include <vector>

namespace cw {

class Window1;

// One position of the display order as the list shows it: the achievement
// (-1 for an unused position), its text ("？？？？？？？？？" once the hints
// are spent) and its region style (6 earned, 101 not yet).
struct AchievementEntry {
    int achievement = -1;
    std::string text;
    int style = 0;
};

// Every position of the display order, 0..49, with the hint budget applied in
// display order across all pages.
std::vector<AchievementEntry> achievementEntries(Window1& w);

// Paints the achievements screen into BaseFrame and registers its regions;
// its information frame becomes InfoFrameRow.
void paintAchievementsScreen(Window1& w);

}  // namespace cw
