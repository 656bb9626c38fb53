// The map-tool panel and its zones, the object pop-up, and the hover guide.
#include "maptool/maptool.h"
#include "maptool_fixture.h"
#include "shell/resources.h"

#include <functional>
#include <gtest/gtest.h>

namespace cw {
namespace {

using RGB = std::tuple<int, int, int>;
using test::Arrow, test::Door, test::Eraser, test::Object, test::Paint, test::cell, test::cross;

struct Zone { int code, x, y, width, height; };
bool operator==(const Zone& a, const Zone& b) {
    return a.code == b.code && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
std::ostream& operator<<(std::ostream& o, const Zone& z) {
    return o << "{" << z.code << " " << z.x << "," << z.y << " " << z.width << "x" << z.height << "}";
}

struct Panel : test::MapToolFixture {
    void repaint() {
        gf3wri(w);
        gf1wri(w);
    }
    std::vector<Zone> zones() {
        std::vector<Zone> out;
        for (int r = 0; r < 100; ++r)
            if (w.mlnm(r, ZoneCode) != 0)
                out.push_back({w.mlnm(r, ZoneCode), w.mlnm(r, ZoneX), w.mlnm(r, ZoneY), w.mlnm(r, ZoneWidth),
                               w.mlnm(r, ZoneHeight)});
        return out;
    }
    int rowOf(int code) {
        for (int r = 0; r < 100; ++r)
            if (w.mlnm(r, ZoneCode) == code) return r;
        return -1;
    }
    // The panel's fixed zones: floor buttons and label, then box and tool for each tool.
    static std::vector<Zone> panelZones() {
        std::vector<Zone> z = {{1, 702, 408, 24, 24}, {2, 774, 408, 24, 24}, {3, 726, 408, 48, 24}};
        for (int t = 0; t < 5; ++t) {
            z.push_back({20 + t, 770, 449 + 24 * t, 18, 18});
            z.push_back({10 + t, 745, 445 + 24 * t, 24, 24});
        }
        return z;
    }
    static Zone tab(int p) { return {90 + p, 407, 433 + 34 * p, 20, 41}; }
    // The rectangle of buffer b where two images differ (empty when they are equal).
    static QRect changed(const QImage& a, const QImage& b) {
        QRect r;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
        return r;
    }
};

TEST_F(Panel, ZonesInDrawingOrder) {
    for (int r = 0; r < 100; ++r) w.mlnm(r, ZoneCode) = 77;  // whatever the table held goes
    repaint();
    std::vector<Zone> want = panelZones();
    for (int p : {3, 2, 1}) want.push_back(tab(p));
    EXPECT_EQ(zones(), want);

    // The paint tool adds its colours; page 2 orders its tabs farthest first.
    w.ddd(ToolCode) = Paint;
    w.ddd(MapHelpPage) = 2;
    repaint();
    want = panelZones();
    for (int j = 0; j < 4; ++j) want.push_back({5 + j, 705, 485 + 24 * j, 24, 24});
    for (int p : {0, 3, 1}) want.push_back(tab(p));
    EXPECT_EQ(zones(), want);

    // Back to another tool: the colours and their zones are gone.
    w.ddd(ToolCode) = Eraser;
    repaint();
    EXPECT_EQ(rowOf(5), -1);
    EXPECT_EQ(zones().size(), 16u);
}

TEST_F(Panel, HelpTabsNearerThePageShownWin) {
    w.ddd(MapHelpPage) = 1;
    repaint();
    // Page 1's tab spans 467..515: its top 7 rows lie in tab 0's zone, its bottom
    // 15 rows in tab 2's; the middle hits nothing.
    EXPECT_EQ(mlmap(w, 410, 467), rowOf(90));
    EXPECT_EQ(mlmap(w, 410, 474), -2);
    EXPECT_EQ(mlmap(w, 410, 500), -2);
    EXPECT_EQ(mlmap(w, 410, 501), rowOf(92));
    EXPECT_EQ(mlmap(w, 410, 541), rowOf(92));  // tab 2, nearer, over tab 3
    EXPECT_EQ(mlmap(w, 410, 542), rowOf(93));
}

TEST_F(Panel, MarkersSwatchesAndTicks) {
    using test::rgbAt;
    const RGB red{255, 0, 0};
    w.ddd(PaintColourPick) = 2;
    w.ddd(ToolCode) = Object;
    repaint();
    EXPECT_EQ(rgbAt(w, 0, 745, 445 + 48), red);           // tool marker on the object tool
    EXPECT_EQ(rgbAt(w, 0, 745 + 22, 445 + 48 + 22), red);
    EXPECT_NE(rgbAt(w, 0, 745 + 23, 445 + 48 + 5), red);
    EXPECT_EQ(rgbAt(w, 0, 762, 535), RGB(100, 100, 255));  // the chosen colour on the paint tool's icon
    EXPECT_EQ(rgbAt(w, 0, 710, 500), RGB(239, 239, 239)); // no colour box

    w.ddd(ToolCode) = Paint;
    repaint();
    const RGB swatches[] = {{255, 100, 100}, {130, 130, 130}, {100, 100, 255}, {100, 255, 100}};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(rgbAt(w, 0, 716, 496 + 24 * j), swatches[j]) << j;
    EXPECT_EQ(rgbAt(w, 0, 705, 485 + 48), red);  // colour marker on pick 2
    EXPECT_NE(rgbAt(w, 0, 705, 485 + 24), red);

    // A tick shows in a box whose tool is in the cycle, whichever tool is chosen.
    const QImage unticked = w.offg(BaseFrame).image().copy(770, 446 + 72, 18, 21);
    w.tboo(3) = true;
    w.ddd(ToolCode) = Door;
    repaint();
    EXPECT_NE(w.offg(BaseFrame).image().copy(770, 446 + 72, 18, 21), unticked);
    EXPECT_EQ(w.offg(BaseFrame).pen(), QColor(0, 0, 0));
}

// ---- the object pop-up ------------------------------------------------------------

struct Popup : Panel {
    void open(int cx, int cy) {
        w.ver(PopupOpen) = 1;
        w.ddd(PopupCell) = cx + 21 * cy;
        repaint();
    }
    // The slot's picture against the icon drawn by hand on the pop-up's light body.
    bool slotShows(int cx, int cy, int i, int icon) {
        const int x = 410 + 8 * cx + 24 * i, y = 50 + 24 * cy;
        Picture& g = w.offg(ShownFrame);
        g.setPen(239, 239, 239);
        g.fillRect(0, 0, 24, 24);
        g.drawPicture(*OBJ(w), 0, 0, 24, 24, 24 * (icon % 5), 24 * (icon / 5), 24, 24);
        return w.offg(BaseFrame).image().copy(x, y, 24, 24) == g.image().copy(0, 0, 24, 24);
    }
};

TEST_F(Popup, PlacedBesideItsCell) {
    open(0, 0);
    std::vector<Zone> want = panelZones();
    for (int p : {3, 2, 1}) want.push_back(tab(p));
    want.push_back({97, 400, 0, 400, 600});
    want.push_back({1000, 400, 40, 284, 44});
    for (int i = 0; i < 11; ++i) want.push_back({30 + i, 410 + 24 * i, 50, 24, 24});
    EXPECT_EQ(zones(), want);

    // Cell (14, 14): the frame at (512, 376), its tail pointing up into the cell at x 766.
    w.ver(PopupOpen) = 0;
    repaint();
    const QImage closed = w.offg(BaseFrame).image().copy();
    open(14, 14);
    EXPECT_EQ(zones()[17], (Zone{1000, 512, 376, 284, 44}));
    EXPECT_EQ(zones()[18], (Zone{30, 522, 386, 24, 24}));
    EXPECT_EQ(zones().back(), (Zone{40, 762, 386, 24, 24}));
    const QRect tail = changed(closed.copy(400, 340, 400, 36), w.offg(BaseFrame).image().copy(400, 340, 400, 36))
                           .translated(400, 340);
    EXPECT_GE(tail.left(), 766);
    EXPECT_LE(tail.right(), 766 + 18);
    EXPECT_GE(tail.top(), 376 - 13);

    // Closed, it adds nothing.
    w.ver(PopupOpen) = 0;
    repaint();
    EXPECT_EQ(rowOf(97), -1);
    EXPECT_EQ(rowOf(1000), -1);
}

TEST_F(Popup, SlotsOfferedByTheFloorsMarkers) {
    const int icons[] = {9, 1, 2, 13, 4, 6, 5, 8, 10, 11, 3};
    open(6, 4);
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(slotShows(6, 4, i, icons[i])) << "slot " << i;

    object(1, 1) = 3;  // a lone marker waits: this slot completes its pair
    open(6, 4);
    EXPECT_TRUE(slotShows(6, 4, 3, 14));

    object(1, 1) = 0;  // ten pairs: the warp slot is gone, the others keep their places
    for (int k = 0; k < 10; ++k) {
        object(k, 10) = 100 + 2 * k;
        object(k, 12) = 101 + 2 * k;
    }
    open(6, 4);
    EXPECT_EQ(rowOf(33), -1);
    EXPECT_EQ(zones().size(), 16u + 2 + 10);
    EXPECT_EQ(w.mlnm(rowOf(34), ZoneX), 410 + 48 + 96);
    EXPECT_TRUE(slotShows(6, 4, 4, 4));

    // A cell holding a marker offers only the erase slot, at the first place.
    open(3, 10);
    EXPECT_EQ(zones().size(), 16u + 3);
    EXPECT_EQ(zones().back(), (Zone{30, 410 + 24, 50 + 240, 24, 24}));
    EXPECT_TRUE(slotShows(3, 10, 0, 9));
    // Its frame takes the presses past that slot.
    EXPECT_EQ(mlmap(w, 410 + 24 + 30, 50 + 240 + 5), rowOf(1000));
}

// ---- the hover guide ----------------------------------------------------------------

struct Hover : Panel {
    QImage before;
    Hover() {
        repaint();
        w.offg(ShownFrame).drawPicture(w.offg(BaseFrame), 400, 0, 400, 600, 400, 0, 400, 600);
        before = w.offg(ShownFrame).image().copy();
    }
    // Where the guide for this code drew, in canvas pixels.
    QRect guide(int code) {
        w.offg(ShownFrame).image() = before.copy();
        syswrim(w, code);
        return changed(before, w.offg(ShownFrame).image());
    }
    bool redOutline(int x, int y, int width, int height) {
        const QImage& img = w.offg(ShownFrame).image();
        const QRgb red = qRgb(255, 0, 0);
        for (int u = 0; u < width; ++u)
            if (img.pixel(x + u, y) != red || img.pixel(x + u, y + height - 1) != red) return false;
        for (int v = 0; v < height; ++v)
            if (img.pixel(x, y + v) != red || img.pixel(x + width - 1, y + v) != red) return false;
        return true;
    }
};

TEST_F(Hover, MarksOnTheDrawnSidesOfACell) {
    for (int tool : {Door, Arrow}) {
        w.ddd(ToolCode) = tool;
        EXPECT_TRUE(guide(cell(5, 5)).isEmpty());  // no line around: nothing at all
    }
    const int X = 430 + 120, Y = 10 + 120;
    struct Side { std::function<void()> draw; QRect piece; };
    const Side sides[] = {
        {[&] { top(5, 5) = 1; }, QRect(X + 8, Y, 8, 7)},
        {[&] { left(5, 5) = 2; }, QRect(X, Y + 8, 7, 8)},
        {[&] { top(5, 6) = 8; }, QRect(X + 8, Y + 17, 8, 7)},
        {[&] { left(6, 5) = 1; }, QRect(X + 17, Y + 8, 7, 8)},
    };
    for (const Side& s : sides) {
        top(5, 5) = left(5, 5) = top(5, 6) = left(6, 5) = 0;
        s.draw();
        const QRect r = guide(cell(5, 5));
        EXPECT_FALSE(r.isEmpty());
        EXPECT_TRUE(s.piece.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
    // The borders repeat: row 14's bottom is row 0's top, column 14's right is column 0's left.
    top(5, 5) = left(5, 5) = top(5, 6) = left(6, 5) = 0;
    top(3, 0) = 1;
    EXPECT_TRUE(QRect(430 + 72 + 8, 10 + 336 + 17, 8, 7).contains(guide(cell(3, 14))));
    left(0, 7) = 1;
    EXPECT_TRUE(QRect(430 + 336 + 17, 10 + 168 + 8, 7, 8).contains(guide(cell(14, 7))));
    // The ring outside the grid: a right mark at x 423, a bottom mark at y 3.
    EXPECT_TRUE(QRect(423, 10 + 168 + 8, 7, 8).contains(guide(cell(-1, 7))));
    EXPECT_FALSE(guide(cell(-1, 7)).isEmpty());
    EXPECT_TRUE(QRect(430 + 72 + 8, 3, 8, 7).contains(guide(cell(3, -1))));
    EXPECT_FALSE(guide(cell(3, -1)).isEmpty());
}

TEST_F(Hover, SquaresOnCellsAndIntersections) {
    for (int tool : {Object, Paint, Eraser}) {
        w.ddd(ToolCode) = tool;
        EXPECT_EQ(guide(cell(2, 3)), QRect(430 + 48, 10 + 72, 23, 23)) << tool;
        EXPECT_TRUE(redOutline(430 + 48, 10 + 72, 23, 23));
    }
    w.ddd(ToolCode) = Door;
    EXPECT_EQ(guide(cross(0, 0)), QRect(427, 7, 5, 5));
    EXPECT_EQ(guide(cross(15, 15)), QRect(430 + 360 - 3, 10 + 360 - 3, 5, 5));
    EXPECT_TRUE(redOutline(787, 367, 5, 5));
    EXPECT_TRUE(guide(-2).isEmpty());
    EXPECT_TRUE(guide(-1).isEmpty());
    EXPECT_TRUE(guide(150).isEmpty());
}

TEST_F(Hover, OutlinesInsidePanelZonesButNotTabsOrPopupBackground) {
    w.ddd(ToolCode) = Paint;
    repaint();
    before = w.offg(BaseFrame).image().copy();
    EXPECT_EQ(guide(rowOf(6)), QRect(707, 511, 20, 20));   // a colour swatch
    EXPECT_EQ(guide(rowOf(21)), QRect(772, 475, 14, 14));  // a check box
    EXPECT_TRUE(guide(rowOf(91)).isEmpty());               // a help tab
    w.ver(PopupOpen) = 1;
    w.ddd(PopupCell) = 2 + 21 * 2;
    repaint();
    before = w.offg(BaseFrame).image().copy();
    EXPECT_TRUE(guide(rowOf(97)).isEmpty());
    EXPECT_TRUE(guide(rowOf(1000)).isEmpty());
    EXPECT_EQ(guide(rowOf(32)), QRect(410 + 16 + 48 + 2, 50 + 48 + 2, 20, 20));
    EXPECT_EQ(guide(mlmap(w, 442, 22)), QRect());  // over the map while the pop-up is open
}

// The hover marks of the icon sheet lie within the pieces the guide cuts.
TEST_F(Hover, IconSheetMarksFitTheirPieces) {
    ASSERT_NE(OBJ(w), nullptr);
    const QImage& sheet = OBJ(w)->image();
    const QRect pieces[] = {{8, 0, 8, 7}, {0, 8, 7, 8}, {8, 17, 8, 7}, {17, 8, 7, 8}};
    int inPiece[4] = {};
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            if (qAlpha(sheet.pixel(96 + x, 96 + y)) == 0) continue;
            bool inside = false;
            for (int p = 0; p < 4; ++p)
                if (pieces[p].contains(x, y)) {
                    inside = true;
                    ++inPiece[p];
                }
            EXPECT_TRUE(inside) << "mark pixel outside the pieces at " << x << "," << y;
        }
    for (int p = 0; p < 4; ++p) EXPECT_GT(inPiece[p], 0) << "piece " << p;
}

}  // namespace
}  // namespace cw
