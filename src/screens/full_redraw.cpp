// The full redraw of the game pane.
#include "screens/screens.h"

#include "shell/drawing.h"
#include "shell/game_window.h"
#include "shell/regions.h"

namespace cw {

void gfrver(Window1& w) {
    mlcls(w, 0);
    knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
    gf0wri(w);
    gf2wri(w);
    if (w.sysd(KeyFocusMode) == 1) {
        const int want = w.ddd(FocusKeyPos);
        w.sysd(FocusRow) = want >= 0 ? mlkeymap(w, want) : w.keycont(FirstFocusForward);
    } else {
        w.sysd(FocusRow) = -1;
    }
    w.ddd(FocusKeyPos) = -1;
}

}  // namespace cw
