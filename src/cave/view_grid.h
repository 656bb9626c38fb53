#pragma once
// The view grid MMMD: the 5 x 5 cells around the party, cut out of the cave
// map and turned to the party's facing. Indexed [plane, lateral, depth]:
// lateral 0..4 from two cells to the left to two to the right, depth 0..4 from
// four cells ahead to the party's own row; the party stands at (2, 4), the
// cell ahead is (2, 3). Planes 0..3 are the walls of the local sides front,
// left, back, right, 4..7 their overlays, 8..11 their extra values, 12 the cell
// event and 13 its state.

namespace cw {

class Window1;

// Local sides of the party (the planes of the view grid).
inline constexpr int SideFront = 0, SideLeft = 1, SideBack = 2, SideRight = 3;
// The party's place in the grid.
inline constexpr int GridPartyLateral = 2, GridPartyDepth = 4, GridAheadDepth = 3;

// The compass side (0 north, 1 west, 2 south, 3 east) that is local side k
// (0 front, 1 left, 2 back, 3 right) for a party with this facing
// (0 east, 1 north, 2 west, 3 south).
constexpr int compassSide(int localSide, int facing) { return (localSide + facing + 3) % 4; }

// The map cell shown at (lateral, depth) for a party at (x, y) with this
// facing, wrapped into 0..14.
struct GridCell {
    int x;
    int y;
};
GridCell viewCell(int x, int y, int facing, int lateral, int depth);

// Rebuilds every entry of MMMD from mdat2 for the party position mxy. The view
// painter calls it first; the forward step reads what it left.
void buildViewGrid(Window1& w);

}  // namespace cw
