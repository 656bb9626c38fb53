#pragma once
// The hit-region table of the game pane, the focus grid the arrow keys walk,
// and the key bindings of the current screen. Painters fill them while they
// draw; clicks, keys and hover marks are resolved against them.

#include <string>

namespace cw {

class Window1;

// RegionId of the frame of a framed list (found by the hit test, ignored by the controller).
inline constexpr int FrameRegionId = 10000;
// Focus-grid markers (besides -1 empty, 0..99 a region row, and 200 + id).
inline constexpr int FocusReset = 101;
inline constexpr int FocusRowAbove = 103;
inline constexpr int FocusSnap = 104;
inline constexpr int FocusSlide = 105;
inline constexpr int FocusActivateBase = 200;

// Empties the table: every row freed, no pad or cancel row, every key binding
// and every focus-grid cell -1. Every caller passes mode 0.
void mlcls(Window1& w, int mode);
// The lowest free row; -1 when all 100 rows are in use.
int mlget(Window1& w);
// Registers a region in the lowest free row and, for keyPos >= 0, puts the row
// into its focus-grid cell. A full table refuses the registration.
void mlhan(Window1& w, int id, int x, int y, int width, int height, int style, int keyPos);
// Registers a framed list's frame region and draws the frame on BaseFrame.
// Answers the row for mlmoji (-1 when the table is full; the frame is still drawn).
int mlset(Window1& w, int x, int y, int width, int height, int tail);
// One 20-pixel line (from 1) of the framed list in frameRow: registered when
// id > 0, drawn grey for styles 100..199, indented by |id| when id < 0.
// A frame row outside the table draws and registers nothing.
void mlmoji(Window1& w, const std::string& text, int line, int id, int frameRow, int style, int keyPos);
// The lowest row with this RegionId; -1 if none.
int mlmigi(Window1& w, int id);
// The lowest row in use with this KeyPos; -1 if none.
int mlkeymap(Window1& w, int keyPos);

}  // namespace cw
