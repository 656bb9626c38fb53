#pragma once
// The achievements screen "実績": the 44 achievements on three pages.

namespace cw {

class Window1;

// Paints the achievements screen into BaseFrame and registers its regions;
// its information frame becomes InfoFrameRow.
void paintAchievementsScreen(Window1& w);

}  // namespace cw
