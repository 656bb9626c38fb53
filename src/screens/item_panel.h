#pragma once
// Item lines and item tooltips: the one way an item of the catalogue is shown
// as a line of a list or as a small information box. Neither operation
// registers a region or changes any state; callers register the line's region
// themselves (mlmoji with an empty text and the same line number).

#include <string>

namespace cw {

class Window1;

// Layout modes of gfiskill (ItemPanelMode).
inline constexpr int ItemModeShop = 0;          // shop line: icon, name, price, count, bonuses
inline constexpr int ItemModeShopTooDear = 1;   // the same, every text grey
inline constexpr int ItemModeStorage = 2;       // storage line: icon, name, count, bonuses
inline constexpr int ItemModeCandidate = 4;     // character-sheet candidate: icon, name, count
inline constexpr int ItemModeTooltip = 10;      // 200 x 70 information box
inline constexpr int ItemModeEffectLine = 20;   // equipment strip: icon and effect text
inline constexpr int ItemModeSlotLine = 21;     // equipment strip: icon and name

// Draws item `item` in layout `mode` into buffer b. For modes below 10, place1
// is the HitRegionTable row of the list's frame and place2 the line (from 1);
// the baseline is the frame's y + 20 x line. For modes 10 and up (place1,
// place2) is the top-left corner of the box or line; the baseline is 20 below
// it. A negative item number draws nothing.
void gfiskill(Window1& w, int item, int mode, int place1, int place2, int b);

// The item's 14 x 14 category icon with its top-left corner at (x, y) of
// buffer b; nothing for an item without an icon.
void gficon(Window1& w, int item, int x, int y, int b);

// The storage count as a line shows it, with at least two digits: "x00", "x07", "x12".
std::string storageCountText(int count);

}  // namespace cw
