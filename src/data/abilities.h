#pragma once
// The 28 abilities (numbers 0..27, the columns of pchaab and pbcab): perks an
// adventurer buys level by level once achievements unlock them. A levelled
// ability has levels 1..3 with a price each; a single ability one level and one
// price. Each ability has a group of one to three achievements; its unlock count
// (the earned ones of its group) is the highest level that may be learned.

#include <string>

namespace cw {

class Window1;

// One text of ability `ability` (0..27; any other number answers ""):
//   0   the name, for a levelled ability followed by " LV" and `level`;
//   1   the price of `level` in decimal ("200", "1200"; "0" for a level
//       outside 1..3); a single ability's one price whatever the level;
//   2   the unlock count "0".."3", read from the earned flags now;
//   3, 4 the two description lines (line 2 may be "");
//   any other field: the name alone.
std::string datability(Window1& w, int field, int ability, int level);

// The ability number of the n-th (from 1) learned ability of roster row `row`,
// counted in the order of its job's ability list and only among the first
// ddd(AbilityCapacity) learned ones; -1 when there is none.
int datchask(Window1& w, int row, int n);

}  // namespace cw
