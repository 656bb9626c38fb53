#pragma once
// The change of the six statistics an item would bring, shown beside the
// statistics lines of the character sheet while a candidate is pointed at.

namespace cw {

class Window1;

// Draws into ShownFrame, right-aligned at x on the baselines y, y + 20, ... y + 100,
// how each statistic of roster row `row` would change if roster column `field`
// held `item` (-1: the slot emptied): a gain green with "+", a loss red, no
// change nothing. The roster column holds its old value again when it returns.
void Syswrisab1(Window1& w, int x, int y, int item, int row, int field);

}  // namespace cw
