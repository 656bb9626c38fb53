// Painting the player's map: the whole map area, any block of cells with the
// lines around them, and the map colours.
#include "maptool/maptool.h"
#include "maptool/map_geometry.h"

#include "data/catalogue.h"
#include "shell/drawing.h"
#include "shell/game_window.h"
#include "shell/resources.h"
#include "shell/text.h"

namespace cw {

namespace {

constexpr int kIconCount = 25;  // five rows of five on the sheet
constexpr int kIconTile = 0, kIconWarpFirst = 13, kIconWarpSecond = 14;

// The object icon of a CellObject value 1..10: its entry in the palette list.
int objectIcon(Window1& w, int v) {
    return ival(datstr(w, 7, v));
}

}  // namespace

int mapOriginX(Window1& w) { return w.gld(GamePaneWidth) + w.gld(MapOriginX); }
int mapOriginY(Window1& w) { return w.gld(MapOriginY); }

void drawIcon(Window1& w, int b, int n, int x, int y) {
    drawIconPart(w, b, n, 0, 0, 24, 24, x, y);
}

void drawIconPart(Window1& w, int b, int n, int sx, int sy, int width, int height, int x, int y) {
    if (n < 0 || n >= kIconCount) return;
    drawPictureCell(w, b, OBJ(w), x, y, width, height, 24 * (n % 5) + sx, 24 * (n / 5) + sy, width, height);
}

void drawColumnNumbers(Window1& w, int b) {
    const int ox = mapOriginX(w), oy = mapOriginY(w);
    for (int n = 0; n <= 14; ++n) knstr(w, str(n), ox + (n <= 9 ? 8 : 3) + 24 * n, oy + 378, 1, b);
}

void drawRowNumbers(Window1& w, int b) {
    const int ox = mapOriginX(w), oy = mapOriginY(w);
    for (int n = 0; n <= 14; ++n) knstr(w, str(n), ox - (n <= 9 ? 15 : 23), oy + 352 - 24 * n, 1, b);
}

void redOutline(Window1& w, int b, int x, int y, int width, int height) {
    Picture& g = w.offg(b);
    g.setPen(255, 0, 0);
    g.drawRect(x, y, width, height);
    g.setPen(0, 0, 0);
}

void fncol(Window1& w, int colour, int b) {
    Picture& g = w.offg(b);
    if (colour == 0) g.setPen(0, 0, 0);
    else if (colour == 1) g.setPen(255, 100, 100);
    else if (colour == 2) g.setPen(130, 130, 130);
    else if (colour == 3) g.setPen(100, 100, 255);
    else if (colour == 4) g.setPen(100, 255, 100);
}

void gfmap(Window1& w) {
    Picture& g = w.offg(BaseFrame);
    g.setPen(180, 180, 180);
    g.fillRect(400, 0, 400, 400);
    g.setPen(0, 0, 0);
    gfmap2(w, 0, 0, 14, 14, BaseFrame);
    drawColumnNumbers(w, BaseFrame);
    drawRowNumbers(w, BaseFrame);
}

void gfmap2(Window1& w, int x0, int y0, int x1, int y1, int b) {
    Picture& g = w.offg(b);
    const int ox = mapOriginX(w), oy = mapOriginY(w);

    // Cells: the tile, the paint within a one-pixel rim, the object.
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const int X = ox + 24 * x, Y = oy + 24 * y;
            if (x >= 0 && x <= 14 && y >= 0 && y <= 14) drawIcon(w, b, kIconTile, X, Y);
            const int c = nymd(w, 4, x, y, -1);
            if (c > 0) {
                fncol(w, c, b);
                g.fillRect(X + 1, Y + 1, 22, 22);
                g.setPen(0, 0, 0);
            }
            const int v = nymd(w, 5, x, y, -1);
            if (v <= 0) continue;
            if (v >= 100 && v <= 119) {
                drawIcon(w, b, v % 2 == 0 ? kIconWarpFirst : kIconWarpSecond, X, Y);
                knstr(w, str((v - 100) / 2), X + 8, Y + 22, 1, b);
            } else {
                drawIcon(w, b, objectIcon(w, v), X, Y);
            }
        }
    }

    // Walls: a black bar for a wall and for a door.
    g.setPen(0, 0, 0);
    for (int y = y0; y <= y1 + 1; ++y) {
        for (int x = x0; x <= x1 + 1; ++x) {
            const int X = ox + 24 * x, Y = oy + 24 * y;
            if (nymd(w, 0, x, y, -1) > 0) g.fillRect(X, Y - 1, 24, 2);
            if (nymd(w, 1, x, y, -1) > 0) g.fillRect(X - 1, Y, 2, 24);
        }
    }

    // Doors: a dark red plate across the middle of the bar.
    g.setPen(120, 30, 30);
    for (int y = y0; y <= y1 + 1; ++y) {
        for (int x = x0; x <= x1 + 1; ++x) {
            const int X = ox + 24 * x, Y = oy + 24 * y;
            if (nymd(w, 0, x, y, -1) == 2) g.fillRect(X + 6, Y - 3, 12, 6);
            if (nymd(w, 1, x, y, -1) == 2) g.fillRect(X - 3, Y + 6, 6, 12);
        }
    }
    g.setPen(0, 0, 0);

    // One-way arrows, centred on their lines.
    for (int y = y0; y <= y1 + 1; ++y) {
        for (int x = x0; x <= x1 + 1; ++x) {
            const int X = ox + 24 * x, Y = oy + 24 * y;
            const int top = nymd(w, 2, x, y, -1);
            if (top > 0) drawIcon(w, b, 19 + top, X, Y - 12);
            const int left = nymd(w, 3, x, y, -1);
            if (left > 0) drawIcon(w, b, 21 + left, X - 12, Y);
        }
    }
}

}  // namespace cw
