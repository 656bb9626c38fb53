#pragma once
// The shop screen "武具屋", and the title line and tab strip it shares with the
// storage and the achievements screen.

#include <string>

namespace cw {

class Window1;

// Paints the shop screen into BaseFrame and registers its regions.
void paintShopScreen(Window1& w);

// The tab strip of the list screens: `count` tabs 60 pixels apart standing on
// the line y from x0, the selected one verd(SubTab). `labels` picks the label
// of tab k: 0 the goods groups ("道具" .. "魔法", at x0 + 60k + 24),
// 1 the pages "P1" .. (at x0 + 60k + 16).
inline constexpr int TabLabelsGoods = 0;
inline constexpr int TabLabelsPages = 1;
// Before the list frame: every tab, right to left.
void tabStripBehind(Window1& w, int count, int x0, int y, int labels);
// After the list: the selected tab raised over the frame, then the tab regions
// (ids 2.., style 14, key row 2, the selected tab in key column 0).
void tabStripFront(Window1& w, int count, int x0, int y, int labels);

// The top line of the list screens: the plain title frame (0, 0, 150 x 30)
// with `title`, and beside it the "戻る" frame of width `backWidth` with its
// line (id 1, key position 0). Answers the row of "戻る".
int listScreenTitle(Window1& w, const std::string& title, int backWidth);

}  // namespace cw
