// The hit test of the map-tool half: zones of the panel and the pop-up, grid
// intersections (where lines are traced) and cells.
#include "maptool/maptool.h"

#include "shell/game_window.h"

namespace cw {

namespace {

constexpr int kZoneRows = 100;
constexpr int kNothing = -2;

// Folded distance 0..11 from the nearest grid line of an offset d >= -12.
int fold(int d) {
    const int o = ((d + 12) % 24) - 12;
    return o < 0 ? -(o + 1) : o;
}

int zoneAt(Window1& w, int x, int y) {
    for (int row = kZoneRows - 1; row >= 0; --row) {
        if (w.mlnm(row, ZoneCode) <= 0) continue;
        const int zx = w.mlnm(row, ZoneX), zy = w.mlnm(row, ZoneY);
        if (zx <= x && x < zx + w.mlnm(row, ZoneWidth) && zy <= y && y < zy + w.mlnm(row, ZoneHeight))
            return row;
    }
    return kNothing;
}

}  // namespace

void mlhanm(Window1& w, int code, int x, int y, int width, int height) {
    for (int row = 0; row < kZoneRows; ++row) {
        if (w.mlnm(row, ZoneCode) != 0) continue;
        w.mlnm(row, ZoneCode) = code;
        w.mlnm(row, ZoneX) = x;
        w.mlnm(row, ZoneY) = y;
        w.mlnm(row, ZoneWidth) = width;
        w.mlnm(row, ZoneHeight) = height;
        return;
    }
}

int mlmap(Window1& w, int x, int y) {
    const int ox = w.gld(GamePaneWidth) + w.gld(MapOriginX);
    const int oy = w.gld(MapOriginY);
    const bool outsideGrid = x < ox - 10 || x >= ox + 370 || y < oy - 10 || y >= oy + 370;

    int result = kNothing;
    if (w.ver(PopupOpen) > 0 || outsideGrid) {
        result = zoneAt(w, x, y);
    } else {
        const int rx = x - ox, ry = y - oy;  // both >= -10 here
        const int tool = w.ddd(ToolCode);
        if (fold(rx) + fold(ry) <= 12 && tool != 4) {
            result = 200 + (rx + 12) / 24 + 21 * ((ry + 12) / 24);
        } else if (tool == 0 || tool == 1 || (0 <= rx && rx < 360 && 0 <= ry && ry < 360)) {
            result = 1000 + (rx + 24) / 24 + 21 * ((ry + 24) / 24);
        }
    }

    // A stroke keeps to the kind of place it began on.
    const int anchor = w.sysd(DragAnchor);
    if (anchor > 700) {
        if (result < 1000) result = kNothing;
    } else if (anchor >= 0 && anchor <= 699) {
        if (result > 999) result = kNothing;
    }
    return result;
}

}  // namespace cw
