#pragma once
// The fixed item lists the screens walk in order: the storage tabs (lists 1..5,
// also the candidates of the equipment and spell slots), the shop tabs (lists
// 10..14), the order of the achievements screen (list 20, -1 marks an unused
// entry) and the icon cell of each equipment category 0..39 (list 21, -1 none).

namespace cw {

// Entry `position` (counted from 0) of list `list`, read with the decimal
// parse: 0 past the end of a list, for a negative position and for any number
// that is not a list.
int datiNo(int position, int list);

}  // namespace cw
