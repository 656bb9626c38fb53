#pragma once
// The game controller: what every click and key activation does.

namespace cw {

class Window1;

// Acts on one activation of hit-region row `row` (any value may come; rows
// outside 0..99 and disabled rows do nothing).
void btmaus1(Window1& w, int row);

}  // namespace cw
