// The hover guide: what a press would act on, drawn over the shown frame only,
// so that it follows the pointer and leaves no trace in the composed scene.
#include "maptool/maptool.h"
#include "maptool/map_geometry.h"

#include "shell/game_window.h"

namespace cw {

namespace {

constexpr int kIconMarks = 24;

}  // namespace

void syswrim(Window1& w, int code) {
    const int ox = mapOriginX(w), oy = mapOriginY(w);
    if (code >= 1000) {
        const int cx = (code - 1000) % 21 - 1, cy = (code - 1000) / 21 - 1;
        const int X = ox + 24 * cx, Y = oy + 24 * cy;
        const int tool = w.ddd(ToolCode);
        if (tool == 0 || tool == 1) {
            // A mark on each drawn side: where a door or an arrow can be traced.
            if (nymd(w, 0, cx, cy, -1) > 0) drawIconPart(w, ShownFrame, kIconMarks, 8, 0, 8, 7, X + 8, Y);
            if (nymd(w, 1, cx, cy, -1) > 0) drawIconPart(w, ShownFrame, kIconMarks, 0, 8, 7, 8, X, Y + 8);
            if (nymd(w, 0, cx, cy + 1, -1) > 0)
                drawIconPart(w, ShownFrame, kIconMarks, 8, 17, 8, 7, X + 8, Y + 17);
            if (nymd(w, 1, cx + 1, cy, -1) > 0)
                drawIconPart(w, ShownFrame, kIconMarks, 17, 8, 7, 8, X + 17, Y + 8);
        } else if (tool >= 2 && tool <= 4) {
            redOutline(w, ShownFrame, X, Y, 23, 23);
        }
    } else if (code >= 200) {
        const int gx = (code - 200) % 21, gy = (code - 200) / 21;
        redOutline(w, ShownFrame, ox + 24 * gx - 3, oy + 24 * gy - 3, 5, 5);
    } else if (code >= 0 && code < 100) {
        const int z = w.mlnm(code, ZoneCode);
        if (z > 0 && z < 90)
            redOutline(w, ShownFrame, w.mlnm(code, ZoneX) + 2, w.mlnm(code, ZoneY) + 2,
                       w.mlnm(code, ZoneWidth) - 4, w.mlnm(code, ZoneHeight) - 4);
    }
}

}  // namespace cw
