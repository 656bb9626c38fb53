#pragma once
// The first-person view of the cave and the cave header with the movement pad.
//
// gfkabe paints a 360 x 360 square at (20, 5) of BaseFrame: the party's cell,
// the cell ahead and the cells two and three ahead, far to near, with the
// pre-scaled wall and door pictures (copied at their own size, never scaled)
// and the chests, stairs and return gates on the floor. It rebuilds the view
// grid first, so the forward step always reads the grid of the last paint.
//
// gfdanwin draws over three corners of that square: the header with the
// party's floor, the trap warning and the four arrow buttons of the pad.

#include <string>

namespace cw {

class Window1;

// The view square on BaseFrame.
inline constexpr int ViewLeft = 20, ViewTop = 5, ViewSize = 360;

// Region ids of the movement pad.
inline constexpr int PadForward = 90, PadAboutFace = 91, PadTurnLeft = 92, PadTurnRight = 93;
// Hover style of the pad's regions (a red frame).
inline constexpr int PadHoverStyle = 2;
inline constexpr int PadButtonSize = 30;

// Rebuilds the view grid and paints the first-person view into BaseFrame.
// The square is filled with the pen as found (black at rest); the pen is
// black afterwards. A wall or door value without a loaded picture draws
// nothing.
void gfkabe(Window1& w);

// Draws the cave header, the trap warning and the movement pad onto buffer b
// (BaseFrame from the cave screen, ShownFrame from the turn animations).
// Draws only: no regions, no state.
void gfdanwin(Window1& w, int b);

// The header's floor line for a floor index: floor 0 reads "現在地：洞窟の地下1階".
std::string caveFloorLine(int floor);
// True for the TrapNotice codes that show the warning: 6, 7 and 11..20.
bool trapWarningShown(int trapNotice);

// Registers the pad's four hit regions over the buttons gfdanwin draws, in the
// order forward, turn left, about-face, turn right, each 30 x 30 with the red
// hover frame and no key position, and keeps the row of the turn-right region
// as the PadRow (-1 when the table had no room for it).
void registerMovePad(Window1& w);

}  // namespace cw
