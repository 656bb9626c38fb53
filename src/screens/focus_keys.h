#pragma once
// The keyboard side that every screen and panel sets up the same way: the
// arrow keys walking the focus grid, and marker rows that send a vertical walk
// back to column 0.

namespace cw {

class Window1;

// Arrow keys move the focus (down, up, and, with `sideways`, left and right),
// confirm activates the focused row, cancel activates row `cancel` (-1: none);
// `firstForward` takes the focus when a down or right move finds none,
// `firstBackward` when an up or left move does.
void bindFocusKeys(Window1& w, int cancel, int firstForward, int firstBackward, bool sideways = true);

// Focus-grid marker 101 across row `row` of every column: a vertical move that
// reaches that row goes on from column 0.
void markFocusRow(Window1& w, int row);

}  // namespace cw
