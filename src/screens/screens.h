#pragma once
// Painting of screens and dialog panels, and the hover and focus overlay.

namespace cw {

class Window1;

// Paints the current screen into BaseFrame (on the loading screen: one loading step).
void gf0wri(Window1& w);
// Paints the open dialog's panel and makes only its regions live.
void gf2wri(Window1& w);
// One full redraw of the game pane.
void gfrver(Window1& w);
// Hover and focus marks of hit-region row `row`, drawn onto ShownFrame.
void syswri(Window1& w, int row);

}  // namespace cw
