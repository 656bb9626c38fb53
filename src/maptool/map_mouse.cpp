// The map tool's presses and drags: floors, tools, colours, help pages, the
// right-click cycle, and the strokes that draw walls, doors, arrows, paint and
// erase, and the choices of the object pop-up.
#include "maptool/maptool.h"

#include "shell/game_window.h"

namespace cw {

namespace {

constexpr int kContextPress = 100;
constexpr int kNoAnchor = -1;
constexpr int ToolDoor = 0, ToolArrow = 1, ToolObject = 2, ToolPaint = 3, ToolEraser = 4;
constexpr int kWarpSlot = 3, kLoneMarker = 3, kWarpBase = 100;

bool isCellCode(int code) { return code > 700; }

void repaint(Window1& w) {
    gf3wri(w);
    gf1wri(w);
}

// The next ticked tool after the chosen one; only the five real tools count,
// whatever a saved game says of the four spare flags.
void cycleTool(Window1& w) {
    const int current = w.ddd(ToolCode);
    int p = current;
    for (int tries = 0; tries < 10; ++tries) {
        p = (p + 1) % 9;
        if (p == current) break;
        if (p <= 4 && w.tboo(p)) {
            w.ddd(ToolCode) = p;
            return;
        }
    }
}

// The warp slot: pairs a waiting lone marker with the pop-up's cell under the
// lowest free pair number, or leaves a lone marker there.
void placeWarp(Window1& w, int cx, int cy) {
    const int f = w.ddd(MapToolFloor);
    if (f < 0 || f > 9) return;
    bool used[10] = {};
    int loneX = -1, loneY = -1;
    for (int x = 0; x < 15; ++x) {
        for (int y = 0; y < 15; ++y) {
            const int v = w.mdat(f, CellObject, x, y);
            if (v == kLoneMarker && loneX < 0) {
                loneX = x;
                loneY = y;
            } else if (v >= kWarpBase && v <= kWarpBase + 19) {
                used[(v - kWarpBase) / 2] = true;
            }
        }
    }
    if (loneX < 0) {
        nymd(w, 5, cx, cy, kLoneMarker);
        return;
    }
    for (int k = 0; k < 10; ++k) {
        if (used[k]) continue;
        nymd(w, 5, loneX, loneY, kWarpBase + 2 * k);
        nymd(w, 5, cx, cy, kWarpBase + 2 * k + 1);
        return;
    }
    // Every pair number taken (only a damaged map gets here): nothing is placed.
}

void placeSlot(Window1& w, int slot) {
    const int cell = w.ddd(PopupCell);
    const int cx = cell % 21, cy = cell / 21;
    if (slot == kWarpSlot) placeWarp(w, cx, cy);
    else nymd(w, 5, cx, cy, slot);
}

void pressZone(Window1& w, int row) {
    const int z = w.mlnm(row, ZoneCode);
    if (z == 1) {
        if (w.ddd(MapToolFloor) > 0) --w.ddd(MapToolFloor);
    } else if (z == 2) {
        if (w.ddd(MapToolFloor) < 2) ++w.ddd(MapToolFloor);
    } else if (z >= 5 && z <= 8) {
        w.ddd(PaintColourPick) = z - 5;
    } else if (z >= 10 && z <= 14) {
        w.ddd(ToolCode) = z - 10;
    } else if (z >= 20 && z <= 24) {
        w.tboo(z - 20) = !w.tboo(z - 20);
    } else if (z >= 30 && z <= 40) {
        if (w.ver(PopupOpen) == 1) {
            placeSlot(w, z - 30);
            w.ver(PopupOpen) = 0;
        }
    } else if (z >= 90 && z <= 93) {
        w.ddd(MapHelpPage) = z - 90;
    } else if (z == 97) {
        w.ver(PopupOpen) = 0;
    }
    repaint(w);
}

// Paint, eraser and object tool on a cell (the press and every step of a stroke).
void cellTool(Window1& w, int tool, int code) {
    const int cx = (code - 1000) % 21 - 1, cy = (code - 1000) / 21 - 1;
    const int anchor = w.sysd(DragAnchor);
    if (tool == ToolObject) {
        w.ver(PopupOpen) = 1;
        w.ddd(PopupCell) = code - 1022;
        repaint(w);
        return;
    }
    if (tool == ToolPaint) {
        const int here = nymd(w, 4, cx, cy, -1);
        if (!isCellCode(anchor)) {
            const int chosen = w.ddd(PaintColourPick) + 1;
            nymd(w, 4, cx, cy, here == chosen ? 0 : chosen);
        } else {
            const int a = anchor - 1000;
            const int stroke = nymd(w, 4, a % 21 - 1, a / 21 - 1, -1);
            if (here != stroke) nymd(w, 4, cx, cy, stroke);
        }
    } else {
        nymd(w, 4, cx, cy, 0);
        nymd(w, 5, cx, cy, 0);
        nymd(w, 0, cx, cy, 0);
        nymd(w, 0, cx, cy + 1, 0);
        nymd(w, 1, cx, cy, 0);
        nymd(w, 1, cx + 1, cy, 0);
    }
    w.sysd(DragAnchor) = code;
}

// A wall stroke from intersection a to intersection b (codes less 200).
void wallStep(Window1& w, int a, int b) {
    const int ax = a % 21, ay = a / 21, bx = b % 21, by = b / 21;
    if (by == ay && bx == ax + 1) nymd(w, 0, ax, ay, 1);
    else if (by == ay && bx == ax - 1) nymd(w, 0, ax - 1, ay, 1);
    else if (bx == ax && by == ay + 1) nymd(w, 1, ax, ay, 1);
    else if (bx == ax && by == ay - 1) nymd(w, 1, ax, ay - 1, 1);
}

// A door or arrow stroke from cell a to cell b (codes less 1000; mod 21 is cx + 1).
void doorStep(Window1& w, int tool, int a, int b) {
    const int ax = a % 21 - 1, ay = a / 21 - 1, bx = b % 21 - 1, by = b / 21 - 1;
    const bool door = tool == ToolDoor;
    if (by == ay && bx == ax + 1) nymd(w, 1, bx, by, door ? 2 : 4);
    else if (by == ay && bx == ax - 1) nymd(w, 1, ax, ay, door ? 2 : 3);
    else if (bx == ax && by == ay + 1) nymd(w, 0, bx, by, door ? 2 : 4);
    else if (bx == ax && by == ay - 1) nymd(w, 0, ax, ay, door ? 2 : 3);
}

}  // namespace

void btmmap(Window1& w, int code) {
    if (code == kContextPress) {
        if (w.ver(PopupOpen) > 0) w.ver(PopupOpen) = 0;
        else cycleTool(w);
        repaint(w);
        return;
    }
    if (code >= 0 && code <= 99) {
        pressZone(w, code);
        return;
    }
    if (code < 200) return;

    const int tool = w.ddd(ToolCode);
    if (isCellCode(code) && (tool == ToolObject || tool == ToolPaint || tool == ToolEraser)) {
        cellTool(w, tool, code);
        return;
    }
    const int anchor = w.sysd(DragAnchor);
    if (anchor != kNoAnchor) {
        if (!isCellCode(anchor)) wallStep(w, anchor - 200, code - 200);
        else if (tool == ToolDoor || tool == ToolArrow) doorStep(w, tool, anchor - 1000, code - 1000);
    }
    w.sysd(DragAnchor) = code;
}

}  // namespace cw
