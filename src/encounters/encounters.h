#pragma once
// Floor 3, encounters and loot. It uses data, shell and platform (not the cave
// or the map tool, which stand on the same floor).
//
// Encounters and loot: the weighted random picks, the encounter set-up, the
// monster and party battle records, the monster sprite layout, and the loot of
// opened chests and won battles.

#include <cstdint>
#include <string>

namespace cw {

class Window1;

// ---- weighted random picks --------------------------------------------------
// Each draws one entry uniformly with at most one random number; repeated
// entries weigh the draw. None of them changes the game state.

// The value of a uniformly chosen byte of a slot bag; -1 (no draw) when empty.
std::int32_t knrnd(Window1& w, const std::string& s);
// The digit at a uniformly chosen position; 0 for a non-digit. Draws even for "".
std::int32_t knrnd2(Window1& w, const std::string& s);
// The number in a uniformly chosen field of `width` characters (the last one
// may lack its separator); -1 (no draw) when s is empty.
std::int32_t knrnd3(Window1& w, const std::string& s, int width);

// ---- encounters and battle records -----------------------------------------
inline constexpr int GuardianMode = 999;

// Chooses the monsters of a fight (GuardianMode: the guardian line-up; any other
// value a random one by floor) and fills the monster slots from slot 10.
void dsetmpt(Window1& w, int mode);
// Fills monster slot `slot` (10..14) from the monster table entry `code`, and
// draws its picture into the slot's cell of the monster sprite sheet.
void dsetmon(Window1& w, int slot, int code);
// -1: lays the monster sprites out in a centred row and clears every slot's
// ailments. 0: rebuilds the party's battle records from the roster with HP and
// MP refilled; any other value: the same with HP and MP kept.
void dsetptd(Window1& w, int mode);

// ---- loot --------------------------------------------------------------------
// Chest grades 1..3 and the loot of won battles.
inline constexpr int LootChest1 = 1;
inline constexpr int LootChest2 = 2;
inline constexpr int LootChest3 = 3;
inline constexpr int LootBattle = 11;
inline constexpr int LootStrongBattle = 12;

// Rewrites the found-items list with the loot of `kind`.
void dsettakara(Window1& w, int kind);

}  // namespace cw
