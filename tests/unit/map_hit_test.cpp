#include "fixture.h"
#include "maptool/maptool.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

struct MapHit : ::testing::Test {
    test::GameFixture f{false};
    Window1& w = f.game();
    MapHit() {
        w.gld(GamePaneWidth) = 400;
        w.gld(MapOriginX) = 30;
        w.gld(MapOriginY) = 10;
        w.sysd(DragAnchor) = -1;
    }
    // The panel's zones in their registration order, the paint colours included.
    void registerPanel() {
        mlhanm(w, 1, 702, 408, 24, 24);
        mlhanm(w, 2, 774, 408, 24, 24);
        mlhanm(w, 3, 726, 408, 48, 24);
        for (int t = 0; t < 5; ++t) {
            mlhanm(w, 20 + t, 770, 449 + 24 * t, 18, 18);
            mlhanm(w, 10 + t, 745, 445 + 24 * t, 24, 24);
        }
        for (int j = 0; j < 4; ++j) mlhanm(w, 5 + j, 705, 485 + 24 * j, 24, 24);
        for (int p = 1; p < 4; ++p) mlhanm(w, 90 + p, 407, 433 + 34 * p, 20, 41);
    }
    // The object pop-up of cell cx, cy offering `offered` slots; answers the row of its frame.
    int registerPopup(int cx, int cy, int offered) {
        mlhanm(w, 97, 400, 0, 400, 600);
        int frameRow = -1;
        for (int r = 0; r < 100; ++r)
            if (w.mlnm(r, ZoneCode) == 0) { frameRow = r; break; }
        mlhanm(w, 1000, 400 + 8 * cx, 40 + 24 * cy, 284, 44);
        for (int i = 0; i < offered; ++i) mlhanm(w, 30 + i, 410 + 8 * cx + 24 * i, 50 + 24 * cy, 24, 24);
        return frameRow;
    }
    int rowOf(int code) {
        for (int r = 0; r < 100; ++r)
            if (w.mlnm(r, ZoneCode) == code) return r;
        return -1;
    }
};

TEST_F(MapHit, GridCodesByTool) {
    struct Case { int tool, x, y, code; };
    const Case cases[] = {
        // The grid's top-left corner: an intersection, or with the eraser the cell.
        {0, 430, 10, 200}, {1, 430, 10, 200}, {2, 430, 10, 200}, {3, 430, 10, 200}, {4, 430, 10, 1022},
        // Offsets 4 and 0: intersection 0, 3.
        {0, 425, 82, 263}, {3, 425, 82, 263}, {4, 425, 82, -2},
        // Offsets 8 and 11: the cell -1, 3 in the margin, seen by the door and arrow only.
        {0, 421, 94, 1084}, {1, 421, 94, 1084}, {2, 421, 94, -2}, {3, 421, 94, -2}, {4, 421, 94, -2},
        // The centre of cell 0, 0 with every tool.
        {0, 442, 22, 1022}, {1, 442, 22, 1022}, {2, 442, 22, 1022}, {3, 442, 22, 1022}, {4, 442, 22, 1022},
        // Diamond edge: offsets 6 and 6 belong to the intersection, 6 and 7 to the cell.
        {2, 436, 16, 200}, {2, 436, 17, 1022},
        // Intersection 15, 15 (the bottom-right border) and the outermost margin pixel.
        {0, 790, 370, 530}, {0, 799, 379, 1352}, {4, 799, 379, -2}, {4, 789, 369, 1352 - 22},
        // The widened box ends at x 420 / 799 and y 0 / 379; outside it only zones count.
        {0, 420, 0, 1000}, {0, 419, 10, -2}, {0, 430, 380, -2}, {0, 600, 380, -2}, {0, 800, 10, -2},
    };
    for (const Case& c : cases) {
        w.ddd(ToolCode) = c.tool;
        EXPECT_EQ(mlmap(w, c.x, c.y), c.code) << "tool " << c.tool << " at " << c.x << "," << c.y;
    }
}

TEST_F(MapHit, ZonesAnswerTheirRowNotTheirCode) {
    registerPanel();
    w.ddd(ToolCode) = 3;
    EXPECT_EQ(mlmap(w, 702, 408), 0);      // floor up, registered first
    EXPECT_EQ(mlmap(w, 725, 431), 0);
    EXPECT_EQ(mlmap(w, 726, 408), 2);      // the floor label, not floor up
    EXPECT_EQ(mlmap(w, 780, 420), 1);
    EXPECT_EQ(mlmap(w, 750, 450), rowOf(10));
    EXPECT_EQ(mlmap(w, 771, 450), rowOf(20));
    EXPECT_EQ(mlmap(w, 410, 470), rowOf(91));
    EXPECT_EQ(mlmap(w, 600, 380), -2);     // below the grid, on no zone
    EXPECT_EQ(mlmap(w, 798, 599), -2);

    // Where zones overlap the later one wins; a freed row is skipped.
    mlhanm(w, 50, 700, 400, 50, 50);
    EXPECT_EQ(mlmap(w, 710, 410), rowOf(50));
    w.mlnm(rowOf(50), ZoneCode) = 0;
    EXPECT_EQ(mlmap(w, 710, 410), 0);
}

TEST_F(MapHit, AnOpenPopupTurnsTheWholeHalfIntoZones) {
    registerPanel();
    const int frame = registerPopup(8, 14, 3);  // frame 464..747 by 376..419, slots 386..409
    w.ver(PopupOpen) = 1;
    w.ddd(ToolCode) = 0;
    EXPECT_EQ(mlmap(w, 600, 380), frame);
    EXPECT_EQ(mlmap(w, 474, 386), rowOf(30));
    EXPECT_EQ(mlmap(w, 522, 409), rowOf(32));
    EXPECT_EQ(mlmap(w, 546, 400), frame);      // past the last slot offered
    EXPECT_EQ(mlmap(w, 430, 10), rowOf(97));   // over the grid: no intersection
    EXPECT_EQ(mlmap(w, 442, 22), rowOf(97));
    EXPECT_EQ(mlmap(w, 780, 425), rowOf(97));  // the panel lies under the pop-up's catch-all
    EXPECT_EQ(mlmap(w, 399, 10), -2);

    w.ver(PopupOpen) = 0;
    EXPECT_EQ(mlmap(w, 442, 22), 1022);
}

TEST_F(MapHit, AStrokeKeepsToTheKindItBeganOn) {
    registerPanel();
    w.ddd(ToolCode) = 0;
    struct Case { int anchor, x, y, code; };
    const Case cases[] = {
        {-1, 430, 10, 200}, {-1, 442, 22, 1022}, {-1, 705, 410, 0},
        // Anchored on a cell: only cells.
        {1022, 430, 10, -2}, {1022, 442, 22, 1022}, {1022, 705, 410, -2}, {1022, 600, 380, -2},
        // Anchored on an intersection (or a zone row): intersections and zones, no cells.
        {263, 430, 10, 200}, {263, 442, 22, -2}, {263, 705, 410, 0},
        {0, 442, 22, -2}, {699, 442, 22, -2},
        // 700 lies between the two kinds and filters nothing.
        {700, 430, 10, 200}, {700, 442, 22, 1022},
    };
    for (const Case& c : cases) {
        w.sysd(DragAnchor) = c.anchor;
        EXPECT_EQ(mlmap(w, c.x, c.y), c.code) << "anchor " << c.anchor << " at " << c.x << "," << c.y;
    }
}

TEST_F(MapHit, AFullZoneTableDropsFurtherZones) {
    for (int i = 0; i < 100; ++i) mlhanm(w, 1 + i, 0, 0, 10, 10);
    EXPECT_NO_THROW(mlhanm(w, 500, 420, 400, 10, 10));
    EXPECT_EQ(w.mlnm(99, ZoneCode), 100);
    EXPECT_EQ(mlmap(w, 425, 405), -2);
}

}  // namespace
}  // namespace cw
