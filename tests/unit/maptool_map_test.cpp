// The player's map: edit rules, wrap-around of the border lines, warp pairs,
// and the drawing of cells and lines, including the spot repaint after an edit.
#include "maptool/maptool.h"
#include "maptool_fixture.h"
#include "shell/drawing.h"
#include "shell/resources.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

struct MapFixture : test::MapToolFixture {
    QImage mapArea(int b) { return w.offg(b).image().copy(400, 0, 400, 400); }
};

TEST_F(MapFixture, LineRules) {
    // Each line value (none, wall, door, door with arrow 1, door with arrow 2) under each op.
    const int values[] = {0, 1, 2, 5, 8};
    const int after[5][5] = {
        // op 0  1  2  3  4
        {0, 1, 0, 5, 8},  // no line
        {0, 0, 2, 5, 8},  // wall
        {0, 0, 1, 5, 8},  // door
        {0, 0, 1, 2, 8},  // door, arrow 1
        {0, 0, 1, 5, 2},  // door, arrow 2
    };
    for (int v = 0; v < 5; ++v) {
        for (int op = 0; op < 5; ++op) {
            for (int mode : {0, 1, 2, 3}) {
                i32& line = (mode == 0 || mode == 2) ? top(4, 6) : left(4, 6);
                line = values[v];
                EXPECT_EQ(nymd(w, mode, 4, 6, op), 0);
                EXPECT_EQ(line, after[v][op]) << "value " << values[v] << " op " << op << " mode " << mode;
                line = 0;
            }
        }
    }
}

TEST_F(MapFixture, ReadsSplitStateAndArrow) {
    struct Case { int value, state, arrow; };
    for (const Case c : {Case{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {5, 2, 1}, {8, 2, 2}}) {
        top(3, 3) = c.value;
        left(3, 3) = c.value;
        EXPECT_EQ(nymd(w, 0, 3, 3, -1), c.state);
        EXPECT_EQ(nymd(w, 1, 3, 3, -1), c.state);
        EXPECT_EQ(nymd(w, 2, 3, 3, -1), c.arrow);
        EXPECT_EQ(nymd(w, 3, 3, 3, -1), c.arrow);
    }
    w.mdat(0, CellPaint, 2, 9) = 3;
    object(2, 9) = 107;
    EXPECT_EQ(nymd(w, 4, 2, 9, -1), 3);
    EXPECT_EQ(nymd(w, 5, 2, 9, -1), 107);
}

TEST_F(MapFixture, BorderLinesWrapAndOutOfRangeIsIgnored) {
    top(6, 0) = 1;
    left(0, 4) = 2;
    EXPECT_EQ(nymd(w, 0, 6, 15, -1), 1);  // the bottom border is row 0's top line
    EXPECT_EQ(nymd(w, 1, 15, 4, -1), 2);  // the right border is column 0's left line
    nymd(w, 1, 15, 4, 2);
    EXPECT_EQ(left(0, 4), 1);
    nymd(w, 0, 6, 15, 1);
    EXPECT_EQ(top(6, 0), 0);
    left(0, 4) = 0;

    // A top line has no column 15, a left line no row 15; nothing lies outside 0..15.
    top(0, 7) = 1;
    left(7, 0) = 1;
    const QImage before = w.offg(BaseFrame).image().copy();
    struct Case { int mode, x, y; };
    for (const Case c : {Case{0, 15, 7}, {2, 15, 7}, {1, 7, 15}, {3, 7, 15}, {0, -1, 3}, {1, 3, -1},
                         {0, 3, 16}, {1, 16, 3}, {4, 15, 0}, {5, 0, 15}, {4, -1, 0}, {5, 0, -1}}) {
        EXPECT_EQ(nymd(w, c.mode, c.x, c.y, -1), 0) << c.mode << " " << c.x << "," << c.y;
        nymd(w, c.mode, c.x, c.y, 1);
    }
    EXPECT_EQ(w.offg(BaseFrame).image(), before);  // nothing repainted either
    for (int fl = 0; fl < 10; ++fl)
        for (int p = 0; p < 4; ++p)
            for (int x = 0; x < 15; ++x)
                for (int y = 0; y < 15; ++y) {
                    const bool kept = fl == 0 && ((p == TopLine && x == 0 && y == 7) || (p == LeftLine && x == 7 && y == 0));
                    EXPECT_EQ(w.mdat(fl, p, x, y), kept ? 1 : 0);
                }
}

TEST_F(MapFixture, WarpPairsGoAsAWhole) {
    object(1, 1) = 108;  // pair 4
    object(12, 9) = 109;
    object(5, 5) = 100;  // pair 0 stays
    object(6, 6) = 101;
    object(7, 7) = 3;    // the lone marker
    nymd(w, 5, 12, 9, 0);
    EXPECT_EQ(object(1, 1), 0);
    EXPECT_EQ(object(12, 9), 0);
    EXPECT_EQ(object(5, 5), 100);
    EXPECT_EQ(object(6, 6), 101);
    nymd(w, 5, 7, 7, 0);
    EXPECT_EQ(object(7, 7), 0);
    // A new object over a pair end replaces that end only.
    nymd(w, 5, 5, 5, 6);
    EXPECT_EQ(object(5, 5), 6);
    EXPECT_EQ(object(6, 6), 101);
}

TEST_F(MapFixture, EachFloorIsItsOwnMap) {
    w.ddd(MapToolFloor) = 1;
    nymd(w, 0, 2, 2, 1);
    nymd(w, 4, 2, 2, 3);
    EXPECT_EQ(w.mdat(1, TopLine, 2, 2), 1);
    EXPECT_EQ(w.mdat(1, CellPaint, 2, 2), 3);
    EXPECT_EQ(w.mdat(0, TopLine, 2, 2), 0);
    EXPECT_EQ(w.mdat(2, CellPaint, 2, 2), 0);
    w.ddd(MapToolFloor) = 0;
    EXPECT_EQ(nymd(w, 0, 2, 2, -1), 0);
    EXPECT_EQ(nymd(w, 4, 2, 2, -1), 0);
}

// After any run of edits the composed map shows exactly what a full repaint
// would: arrows that reach into the next cell, border repeats, warp ends far
// apart, and removals that must leave no trace.
TEST_F(MapFixture, SpotRepaintMatchesAFullRepaint) {
    gf3wri(w);
    gf1wri(w);
    struct Edit { int mode, x, y, op; };
    const Edit edits[] = {
        {0, 3, 5, 1}, {0, 3, 5, 3}, {1, 3, 5, 4},   // arrows on a top and a left line
        {0, 7, 0, 1}, {0, 7, 0, 4},                 // an arrow on row 0: also the bottom border
        {1, 0, 9, 1}, {1, 0, 9, 3},                 // an arrow on column 0: also the right border
        {1, 15, 2, 1}, {0, 14, 15, 1}, {0, 14, 15, 2},
        {4, 0, 14, 2}, {4, 14, 0, 4}, {5, 0, 0, 5}, {5, 14, 14, 9},
        {5, 2, 12, 104}, {5, 13, 1, 105},           // pair 2, far apart
    };
    for (const Edit& e : edits) nymd(w, e.mode, e.x, e.y, e.op);
    QImage patched = mapArea(BaseFrame);
    gf3wri(w);
    EXPECT_EQ(patched, mapArea(BaseFrame)) << "after placing";

    // Take most of it away again: arrows removed, the pair cleared from one end.
    const Edit removals[] = {{0, 3, 5, 0}, {1, 3, 5, 2}, {0, 7, 0, 1}, {1, 0, 9, 2}, {5, 13, 1, 0}, {4, 0, 14, 0}};
    for (const Edit& e : removals) nymd(w, e.mode, e.x, e.y, e.op);
    patched = mapArea(BaseFrame);
    gf3wri(w);
    EXPECT_EQ(patched, mapArea(BaseFrame)) << "after removing";
}

// ---- drawing ------------------------------------------------------------------

TEST_F(MapFixture, LinesCellsAndBorderRepeats) {
    using test::rgbAt;
    using RGB = std::tuple<int, int, int>;
    const RGB black{0, 0, 0}, plate{120, 30, 30}, grey{180, 180, 180};
    top(2, 0) = 1;    // wall on the top border: also on the bottom border
    left(0, 3) = 2;   // door on the left border: also on the right border
    top(5, 6) = 2;
    w.mdat(0, CellPaint, 9, 9) = 3;
    gfmap(w);
    const int X = 430 + 48, Y = 10;  // cell (2, 0)
    EXPECT_EQ(rgbAt(w, 0, X + 12, Y - 1), black);
    EXPECT_EQ(rgbAt(w, 0, X + 12, Y), black);
    EXPECT_EQ(rgbAt(w, 0, X + 12, 369), black);  // bottom border bar: rows 369..370
    EXPECT_EQ(rgbAt(w, 0, X + 12, 370), black);
    EXPECT_EQ(rgbAt(w, 0, X + 12, 371), grey);
    // Door plates: 12 x 6 across the bar.
    EXPECT_EQ(rgbAt(w, 0, 430 - 3, 10 + 72 + 6), plate);
    EXPECT_EQ(rgbAt(w, 0, 430 + 2, 10 + 72 + 17), plate);
    EXPECT_EQ(rgbAt(w, 0, 790 - 3, 10 + 72 + 6), plate);
    EXPECT_EQ(rgbAt(w, 0, 790 - 1, 10 + 72 + 2), black);
    EXPECT_EQ(rgbAt(w, 0, 430 + 120 + 6, 10 + 144 - 3), plate);
    EXPECT_EQ(rgbAt(w, 0, 430 + 120 + 5, 10 + 144 - 1), black);
    // Paint fills the tile but a one-pixel rim.
    EXPECT_EQ(rgbAt(w, 0, 430 + 216 + 1, 10 + 216 + 1), RGB(100, 100, 255));
    EXPECT_EQ(rgbAt(w, 0, 430 + 216 + 22, 10 + 216 + 22), RGB(100, 100, 255));
    EXPECT_NE(rgbAt(w, 0, 430 + 216, 10 + 216 + 5), RGB(100, 100, 255));
    EXPECT_EQ(w.offg(BaseFrame).pen(), QColor(0, 0, 0));
}

TEST_F(MapFixture, IconsOfObjectsWarpEndsAndArrows) {
    ASSERT_NE(OBJ(w), nullptr);
    // What cell (x, y) should show: the tile, icon n over it, and a number; drawn by
    // hand at the same place of the scratch frame so the text renders alike.
    auto expected = [&](int x, int y, int n, const std::string& number) {
        Picture& g = w.offg(ShownFrame);
        const int X = 430 + 24 * x, Y = 10 + 24 * y;
        g.setPen(180, 180, 180);
        g.fillRect(X, Y, 24, 24);
        g.drawPicture(*OBJ(w), X, Y, 24, 24, 0, 0, 24, 24);
        g.drawPicture(*OBJ(w), X, Y, 24, 24, 24 * (n % 5), 24 * (n / 5), 24, 24);
        if (!number.empty()) knstr(w, number, X + 8, Y + 22, 1, ShownFrame);
        return g.image().copy(X, Y, 24, 24);
    };
    auto shown = [&](int x, int y) { return w.offg(BaseFrame).image().copy(430 + 24 * x, 10 + 24 * y, 24, 24); };

    const int icons[] = {-1, 1, 2, 12, 4, 6, 5, 8, 10, 11, 3};
    for (int v = 1; v <= 10; ++v) object(v - 1, 2) = v;
    object(11, 2) = 57;   // no palette entry: the tile again
    object(3, 8) = 106;   // pair 3
    object(4, 8) = 107;
    object(5, 8) = 100;   // pair 0
    gfmap(w);
    for (int v = 1; v <= 10; ++v) EXPECT_EQ(shown(v - 1, 2), expected(v - 1, 2, icons[v], "")) << "object " << v;
    EXPECT_EQ(shown(11, 2), expected(11, 2, 0, ""));
    EXPECT_EQ(shown(3, 8), expected(3, 8, 13, "3"));
    EXPECT_EQ(shown(4, 8), expected(4, 8, 14, "3"));
    EXPECT_EQ(shown(5, 8), expected(5, 8, 13, "0"));

    // Arrows lie centred on their lines, 12 pixels into the cells on both sides:
    // every opaque pixel of the icon shows.
    top(6, 11) = 5;   // arrow 1 on a top line: icon 20 at (X, Y - 12)
    left(9, 11) = 8;  // arrow 2 on a left line: icon 23 at (X - 12, Y)
    gfmap(w);
    auto covers = [&](int n, int x, int y) {
        const QImage& sheet = OBJ(w)->image();
        int wrong = 0;
        for (int v = 0; v < 24; ++v)
            for (int u = 0; u < 24; ++u) {
                const QRgb s = sheet.pixel(24 * (n % 5) + u, 24 * (n / 5) + v);
                if (qAlpha(s) == 255 && w.offg(BaseFrame).pixel(x + u, y + v) != s) ++wrong;
            }
        return wrong;
    };
    EXPECT_EQ(covers(20, 430 + 144, 10 + 264 - 12), 0);
    EXPECT_EQ(covers(23, 430 + 216 - 12, 10 + 264), 0);
}

TEST_F(MapFixture, PartialBlockDrawsOnlyCellsInsideTheGrid) {
    Picture& g = w.offg(ShownFrame);
    g.setPen(7, 7, 7);
    g.fillRect(400, 0, 400, 400);
    g.setPen(0, 0, 0);
    top(1, 2) = 1;  // line of row 2: drawn (rows -1..2)
    top(1, 3) = 1;  // row 3: not drawn
    left(2, 0) = 1; // column 2: drawn (columns -1..2)
    left(3, 0) = 1; // column 3: not drawn
    gfmap2(w, -1, -1, 1, 1, ShownFrame);
    using test::rgbAt;
    const std::tuple<int, int, int> untouched{7, 7, 7}, black{0, 0, 0};
    EXPECT_EQ(rgbAt(w, 1, 430 - 12, 10 - 6), untouched);     // cell (-1, -1): no tile
    EXPECT_NE(rgbAt(w, 1, 430 + 36, 10 + 36), untouched);    // cell (1, 1): tile
    EXPECT_EQ(rgbAt(w, 1, 430 + 60, 10 + 60), untouched);    // cell (2, 2): not drawn
    EXPECT_EQ(rgbAt(w, 1, 430 + 36, 10 + 48), black);
    EXPECT_EQ(rgbAt(w, 1, 430 + 36, 10 + 72), untouched);
    EXPECT_EQ(rgbAt(w, 1, 430 + 48, 10 + 12), black);
    EXPECT_EQ(rgbAt(w, 1, 430 + 72, 10 + 12), untouched);
}

TEST_F(MapFixture, MapColoursAndUnknownNumbers) {
    Picture& g = w.offg(ShownFrame);
    const QColor colours[] = {{0, 0, 0}, {255, 100, 100}, {130, 130, 130}, {100, 100, 255}, {100, 255, 100}};
    for (int c = 0; c <= 4; ++c) {
        g.setPen(9, 9, 9);
        fncol(w, c, ShownFrame);
        EXPECT_EQ(g.pen(), colours[c]);
    }
    for (int c : {-1, 5, 100}) {
        g.setPen(9, 9, 9);
        fncol(w, c, ShownFrame);
        EXPECT_EQ(g.pen(), QColor(9, 9, 9));
    }
}

}  // namespace
}  // namespace cw
