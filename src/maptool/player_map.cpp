// The player's own map: the one place where it is read and changed. Every
// change repaints the changed spot at once, so an edit shows on the next frame
// without a repaint of the whole panel.
#include "maptool/maptool.h"
#include "maptool/map_geometry.h"

#include "shell/drawing.h"
#include "shell/game_window.h"

namespace cw {

namespace {

bool floorShown(Window1& w, int& f) {
    f = w.ddd(MapToolFloor);
    return f >= 0 && f <= 9;
}

// Where a mode reads or writes, with x and y reduced to 0..14; false outside
// the map (a top line has rows 0..15, a left line columns 0..15).
bool place(int mode, int& x, int& y) {
    switch (mode) {
    case 0:
    case 2:
        if (x < 0 || x > 14 || y < 0 || y > 15) return false;
        break;
    case 1:
    case 3:
        if (x < 0 || x > 15 || y < 0 || y > 14) return false;
        break;
    case 4:
    case 5:
        if (x < 0 || x > 14 || y < 0 || y > 14) return false;
        break;
    default:
        return false;
    }
    x %= 15;
    y %= 15;
    return true;
}

int lineAfter(int value, int op) {
    const int state = value % 3, arrow = value / 3;
    switch (op) {
    case 0: return 0;
    case 1: return state != 0 || arrow != 0 ? 0 : 1;
    case 2:
        if (state == 2) return 1;
        if (state == 1) return 2;
        return value;
    case 3: return arrow == 1 ? 2 : 5;
    case 4: return arrow == 2 ? 2 : 8;
    default: return value;
    }
}

// Redraws the 3 x 3 cells around (x, y) on the scratch frame and copies the
// cell with everything that can reach into it (an arrow reaches 12 pixels past
// its line) back into the composed scene.
void repaintAround(Window1& w, int x, int y) {
    const int ox = mapOriginX(w), oy = mapOriginY(w);
    Picture& scratch = w.offg(ShownFrame);
    scratch.setPen(180, 180, 180);
    scratch.fillRect(ox - 24 + 24 * x, oy - 24 + 24 * y, 72, 72);
    scratch.setPen(0, 0, 0);
    gfmap2(w, x - 1, y - 1, x + 1, y + 1, ShownFrame);
    // The axis numbers lie in the margin that the patch of a border cell covers.
    if (x == 0) drawRowNumbers(w, ShownFrame);
    if (y == 14) drawColumnNumbers(w, ShownFrame);
    const int px = ox - 12 + 24 * x, py = oy - 12 + 24 * y;
    kngf(w, px, py, 48, 48, px, py, 48, 48, BaseFrame, ShownFrame);
}

void repaintLine(Window1& w, int mode, int x, int y) {
    repaintAround(w, x, y);
    // Row 0's top lines are also the bottom border, column 0's left lines the right border.
    const bool top = mode == 0 || mode == 2;
    if (top && y == 0) repaintAround(w, x, 14);
    if (!top && x == 0) repaintAround(w, 14, y);
}

}  // namespace

int nymd(Window1& w, int mode, int x, int y, int op) {
    int f = 0;
    if (!floorShown(w, f) || !place(mode, x, y)) return 0;

    if (op < 0) {
        switch (mode) {
        case 0: return w.mdat(f, TopLine, x, y) % 3;
        case 1: return w.mdat(f, LeftLine, x, y) % 3;
        case 2: return w.mdat(f, TopLine, x, y) / 3;
        case 3: return w.mdat(f, LeftLine, x, y) / 3;
        case 4: return w.mdat(f, CellPaint, x, y);
        default: return w.mdat(f, CellObject, x, y);
        }
    }

    if (mode <= 3) {
        i32& line = w.mdat(f, mode == 0 || mode == 2 ? TopLine : LeftLine, x, y);
        line = lineAfter(line, op);
        repaintLine(w, mode, x, y);
        return 0;
    }
    if (mode == 4) {
        w.mdat(f, CellPaint, x, y) = op;
        repaintAround(w, x, y);
        return 0;
    }

    const int old = w.mdat(f, CellObject, x, y);
    if (op == 0 && old >= 100 && old <= 119) {
        // A warp pair goes as a whole: both its ends, wherever they lie.
        const int first = 100 + 2 * ((old - 100) / 2);
        for (int cx = 0; cx < 15; ++cx) {
            for (int cy = 0; cy < 15; ++cy) {
                i32& v = w.mdat(f, CellObject, cx, cy);
                if (v != first && v != first + 1) continue;
                v = 0;
                if (cx != x || cy != y) repaintAround(w, cx, cy);
            }
        }
    }
    w.mdat(f, CellObject, x, y) = op;
    repaintAround(w, x, y);
    return 0;
}

}  // namespace cw
