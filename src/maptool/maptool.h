#pragma once
// The map tool in the right half of the window: the map the player draws.

namespace cw {

class Window1;

// The MapHitCode under a canvas point: a zone row 0..99, a grid intersection
// 200..999, a cell 1000 and above, or -2 for nothing.
int mlmap(Window1& w, int x, int y);
// Registers a map-tool zone (code > 0) in the lowest free zone row; a full
// zone table drops it.
void mlhanm(Window1& w, int code, int x, int y, int width, int height);
// One map-tool mouse event (a MapHitCode, 100 for a contextual press, or < 0 for nothing).
void btmmap(Window1& w, int code);
// The hover guide for the MapHitCode under the pointer, drawn onto ShownFrame.
void syswrim(Window1& w, int code);
// Redraws the whole map-tool pane into BaseFrame and registers its zones.
void gf3wri(Window1& w);
// Draws the object pop-up into BaseFrame when it is open.
void gf1wri(Window1& w);

}  // namespace cw
