#include "screens/who_can_equip.h"

#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/regions.h"

namespace cw {

void gfsoubimb(Window1& w, int x, int y) {
    const int frame = mlset(w, x, y, 320, 70, 0);
    // A full region table gives no row; the box is still painted, but the
    // screen keeps its former information frame rather than a row that is none.
    if (frame >= 0) w.sysd(InfoFrameRow) = frame;

    // Every roster row has its own place: three lines of three names.
    for (int r = 0; r <= 8; ++r) {
        if (w.pchad(r, RosterJob) <= 0) continue;
        const int indent = 20 + 100 * (r % 3);
        if (frame >= 0) mlmoji(w, w.pchat(r, 0), r / 3 + 1, -indent, frame, 0, 0);
        else knstr(w, w.pchat(r, 0), x + indent, y + 20 * (r / 3 + 1), 0, BaseFrame);
    }

    kntab(w, 0, x, y, 60, 0, BaseFrame);
    knstr(w, "-装備制限-", x + 7, y - 3, 0, BaseFrame);
}

}  // namespace cw
