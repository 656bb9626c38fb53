#pragma once
// Helpers shared by the map tool's painters: the grid origin, the icon sheet
// and the axis numbers.

namespace cw {

class Window1;

// The top-left corner of the map grid (430, 10); cells are 24 x 24 pixels.
int mapOriginX(Window1& w);
int mapOriginY(Window1& w);

// Draws icon n of the icon sheet (24 x 24, five a row) at (x, y) of buffer b;
// an icon number outside the sheet draws nothing.
void drawIcon(Window1& w, int b, int n, int x, int y);
// Draws the part (sx, sy, width, height) of icon n at (x, y) of buffer b.
void drawIconPart(Window1& w, int b, int n, int sx, int sy, int width, int height, int x, int y);

// The axis numbers: columns 0..14 below the grid, rows 0..14 (counted from
// the south) left of it.
void drawColumnNumbers(Window1& w, int b);
void drawRowNumbers(Window1& w, int b);

// A one-pixel red outline on buffer b; the pen is black afterwards.
void redOutline(Window1& w, int b, int x, int y, int width, int height);

}  // namespace cw
