#pragma once
// The item catalogue: every item of the game by its item number, with its name,
// its price text and its record. Item numbers are the one key of the bag, the
// storage, the equipment and spell slots, shops, chests and boxes.
//
// A record is a run of 3-character signed decimal fields each followed by "/"
// (some records drop the last "/"); field 1 is the kind:
//   1 equipment: category, bonuses to HP, MP, attack, defence, magic, speed,
//     then optionally an effect code and its value (fields 9 and 10);
//   2 consumable: picture cell, where usable, uses, effect code, power, and for
//     ailment items the chance (field 7);
//   3 other: picture cell, sub-kind (0 valuable, 1 unidentified item with its
//     candidates, 3 box with two treasure codes in fields 4 and 7).
// Item 0, the empty slot, has an entry of its own whose kind is 2.

#include <string>

namespace cw {

// One text of item `item`:
//   selector > 0: the three characters of record field `selector` (characters
//     4 x selector - 3 .. 4 x selector - 1), shorter or "" where the record ends;
//   selector -1: the price text (decimal digits or "");
//   any other selector: the name.
// A number without an entry is "データなし" with the price "" and the record
// "003". Read numeric answers with ival(): "" reads 0, "-18" reads -18.
std::string datitem(int selector, int item);

}  // namespace cw
