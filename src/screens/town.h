#pragma once
// The town screen: the menu of the town's places, the party panel (which heals
// the party on every redraw), the bag and the Tips box.

#include <string>

namespace cw {

class Window1;

// Region ids of the town menu.
inline constexpr int TownTavern = 100;
inline constexpr int TownShop = 101;
inline constexpr int TownCave = 102;
inline constexpr int TownStorage = 103;
inline constexpr int TownSave = 105;
inline constexpr int TownLoad = 106;
inline constexpr int TownOverwriteSave = 107;
inline constexpr int TownAchievements = 108;
inline constexpr int TownMapLoad = 109;

// Paints the town screen into BaseFrame and registers its regions and keys.
void paintTownScreen(Window1& w);

// The overwrite-save line for the current save slot (-1: none yet).
std::string overwriteSaveLine(int currentSaveSlot);

}  // namespace cw
