#pragma once
// The cave screen: the first-person view with the floor header, trap warning
// and movement pad, the party panel (without healing) and the bag.

namespace cw {

class Window1;

// Region id of the cave screen's cancel region (never under the pointer).
inline constexpr int CaveCancel = 1;

// Runs the cave achievement checks, paints the cave screen into BaseFrame and
// registers the pad, the panel, the bag and the cancel region with the keys.
void paintCaveScreen(Window1& w);

}  // namespace cw
