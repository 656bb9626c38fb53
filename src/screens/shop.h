#pragma once
// The shop screen "武具屋", and the tab strip it shares with the storage and the
// achievements screen.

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

// Focus-grid marker 101 across row `row` of every column: a vertical move that
// reaches that row goes on from column 0.
void markListFocusRow(Window1& w, int row);

}  // namespace cw
