/*
 * Fills in the key bindings shared by screens and panels: arrow keys walking the focus grid, and
 * marker rows that send a vertical walk back to column 0.
 */
#include "screens/focus_keys.h"

#include "shell/game_window.h"
#include "shell/regions.h"

namespace cw {

void bindFocusKeys(Window1& w, int cancel, int firstForward, int firstBackward, bool sideways) {
    w.keycont(KeyDown) = BindFocusDown;
    w.keycont(KeyUp) = BindFocusUp;
    // Without `sideways`, the left and right bindings are not written here.
    if (sideways) {
        w.keycont(KeyLeft) = BindFocusLeft;
        w.keycont(KeyRight) = BindFocusRight;
    }
    w.keycont(KeyConfirm) = BindFocused;
    w.keycont(KeyCancel) = cancel;
    w.keycont(FirstFocusForward) = firstForward;
    w.keycont(FirstFocusBackward) = firstBackward;
}

void markFocusRow(Window1& w, int row) {
    // Covers columns 0 to 99.
    for (int c = 0; c < 100; ++c) w.skhen(c, row) = FocusReset;
}

}  // namespace cw
