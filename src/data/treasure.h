#pragma once
// The treasure lists: the pools of item numbers that chests, the loot after a
// battle and the boxes draw from. A TreasureCode is 100 x floor + 10 x tier +
// part (floors 0..3; tiers 0 common, 1 rarer, 2 rarest; parts 1 consumables,
// 2 valuables and unidentified items, 3 identified equipment), plus code 0.

#include <string>

namespace cw {

// The list of `code`: 3-digit item numbers each followed by "/", a number
// standing twice being twice as likely. Two lists are joined by putting one
// after the other. A code without a list (negative ones too) gives "000/".
std::string dattakara2(int code);

}  // namespace cw
