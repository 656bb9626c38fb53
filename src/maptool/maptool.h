#pragma once
// Floor 3, the map tool in the right half of the window: the map the player
// draws. It uses data, shell and platform.
//
// The map tool in the right half of the window: the map the player draws.

namespace cw {

class Window1;

// ---- the player's map (mdat) ---------------------------------------------------
// Reads or changes the player's map on the floor shown (MapToolFloor).
// mode 0/1: line state of the top/left line of (x, y); 2/3: arrow code of the
// top/left line; 4: the cell's paint colour; 5: the cell's object.
// op -1 reads; op >= 0 changes (lines: 0 clear, 1 toggle wall, 2 toggle door,
// 3/4 arrow towards the lower/higher index; cells: the new value, where 0 on a
// warp-pair end removes both ends) and repaints the changed spot at once.
// Lines accept x = 15 (left lines) and y = 15 (top lines) as column/row 0.
// Out of range: a read gives 0, a change does nothing. Answers the value read, or 0.
int nymd(Window1& w, int mode, int x, int y, int op);

// ---- map drawing ---------------------------------------------------------------
// Paints the whole map area (400, 0, 400, 400) of BaseFrame with axis numbers.
void gfmap(Window1& w);
// Draws cells x0..x1 by y0..y1 and the lines around them into buffer b.
void gfmap2(Window1& w, int x0, int y0, int x1, int y1, int b);
// Sets the pen of buffer b to map colour 0 (black) or 1..4 (the paint colours);
// any other number leaves the pen as it is.
void fncol(Window1& w, int colour, int b);

// ---- hit test --------------------------------------------------------------------
// The MapHitCode under a canvas point: a zone row 0..99, a grid intersection
// 200..999, a cell 1000 and above, or -2 for nothing.
int mlmap(Window1& w, int x, int y);
// Registers a map-tool zone (code > 0) in the lowest free zone row; a full
// zone table drops it.
void mlhanm(Window1& w, int code, int x, int y, int width, int height);

// ---- mouse, panel, pop-up, hover guide ---------------------------------------------
// One map-tool mouse event (a MapHitCode, 100 for a contextual press, or < 0 for nothing).
void btmmap(Window1& w, int code);
// The hover guide for the MapHitCode under the pointer, drawn onto ShownFrame.
void syswrim(Window1& w, int code);
// Redraws the whole map-tool pane into BaseFrame and registers its zones.
void gf3wri(Window1& w);
// Draws the object pop-up into BaseFrame when it is open.
void gf1wri(Window1& w);

}  // namespace cw
