// The object pop-up: a palette of eleven slots beside the cell pressed with
// the object tool, drawn over the freshly painted panel.
#include "maptool/maptool.h"
#include "maptool/map_geometry.h"

#include "data/catalogue.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/text.h"

namespace cw {

namespace {

constexpr int kSlots = 11;
constexpr int kIconErase = 9, kIconWarp = 12, kIconWarpFirst = 13, kIconWarpSecond = 14;
constexpr int kOwnCellIsMarker = 99;
constexpr int kMaxMarkers = 20;  // ten pairs

bool isMarker(int v) { return v == 3 || (v >= 100 && v <= 119); }

}  // namespace

void gf1wri(Window1& w) {
    if (w.ver(PopupOpen) != 1) return;
    const int cell = w.ddd(PopupCell);
    const int cx = cell % 21, cy = cell / 21;
    const int f = w.ddd(MapToolFloor);

    mlhanm(w, 97, 400, 0, 400, 600);
    const int fx = 400 + 8 * cx, fy = 40 + 24 * cy;
    knwaku(w, fx, fy, 284, 44, 2030 + 16 * cx, 2, BaseFrame);
    mlhanm(w, 1000, fx, fy, 284, 44);

    // The floor's markers: lone ones and pair ends; 99 when the cell is one itself.
    int n = 0;
    if (isMarker(nymd(w, 5, cx, cy, -1))) {
        n = kOwnCellIsMarker;
    } else if (f >= 0 && f <= 9) {
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y)
                if (isMarker(w.mdat(f, CellObject, x, y))) ++n;
    }

    for (int i = 0; i < kSlots; ++i) {
        int icon = ival(datstr(w, 7, i));
        if (n == kOwnCellIsMarker && icon != kIconErase) continue;
        if (icon == kIconWarp) {
            if (n >= kMaxMarkers) continue;
            icon = n % 2 == 1 ? kIconWarpSecond : kIconWarpFirst;
        }
        const int sx = 410 + 8 * cx + 24 * i, sy = 50 + 24 * cy;
        drawIcon(w, BaseFrame, icon, sx, sy);
        mlhanm(w, 30 + i, sx, sy, 24, 24);
    }
}

}  // namespace cw
