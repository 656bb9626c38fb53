#pragma once
// The tavern screen: the nine roster places as a three-by-three grid of cards
// with their join buttons and create places, the count of adventurers, the
// delete and back buttons, and the party panel (which heals the party).

namespace cw {

class Window1;

// Region ids of the tavern.
inline constexpr int TavernCard = 1050;      // + roster row: open the character sheet
inline constexpr int TavernJoin = 111;       // + roster row: put the adventurer into the party
inline constexpr int TavernCreate = 121;     // + roster row: create an adventurer in that free place
inline constexpr int TavernDelete = 100;     // "冒険者削除"
inline constexpr int TavernBack = 96;        // "戻る"

// Paints the tavern screen into BaseFrame and registers its regions and keys.
void paintTavernScreen(Window1& w);

}  // namespace cw
