#pragma once
// The party panel shared by the cave, town, tavern, battle, storage and shop
// screens: the three party cards along the bottom (or one member expanded into
// a sheet on the cave screen), the gold box at the top right of the game pane,
// and the bag with its item pictures, their uses left and the item limit of
// the battle turn.

#include <string>

namespace cw {

class Window1;

// Region ids of the panel.
inline constexpr int PanelCaveCard = 1000;     // + party slot: expand / collapse the member's sheet (cave)
inline constexpr int PanelSheetCard = 1050;    // + roster row: open the character sheet (town group)
inline constexpr int PanelTakeOut = 111;       // + roster row: take the adventurer out of the party (tavern)
inline constexpr int PanelSpellButton = 100;   // + party slot: the spell list of that member (cave)
inline constexpr int BagSlotRegion = 20;       // + bag slot
// Focus-grid rows of the panel.
inline constexpr int BagFocusRow = 51;
inline constexpr int CardFocusRow = 53;
inline constexpr int ButtonFocusRow = 54;
// The key position of the first party card.
inline constexpr int FirstCardKeyPos = CardFocusRow;

// Draws the party panel into BaseFrame and registers its card and button
// regions. heal 0 first rebuilds the party's battle records from the roster
// with HP and MP full (the town-group screens heal on every redraw); any other
// value draws the records as they are. Also runs the two gold achievement
// checks.
void gfpt(Window1& w, int heal);

// Registers the regions of the occupied bag slots and the focus-grid marker
// rows 50 and 52; draws nothing.
void gf0ihan(Window1& w);

// The uses-left line of the bag: "Limit 0" and the items that may still be
// used in this battle turn ("Limit 01" with nothing used and no extra uses).
std::string bagLimitText(int extraItemUses, int itemsUsedThisTurn);

// The uses-left count under a bag item: "x" and the uses left for a
// consumable with more than one left; "" otherwise.
std::string bagCountText(int item, int usesSpent);

}  // namespace cw
