// The view grid: the cells around the party turned to its facing, across the
// wrapping edges of the floor.
#include "cave/view_grid.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

// A value naming its own floor, plane and cell, so every grid entry tells
// where it was copied from.
int tag(int floor, int plane, int x, int y) { return floor * 100000 + plane * 1000 + x * 15 + y; }

struct ViewGrid : ::testing::Test {
    test::GameFixture f;
    Window1& w = f.game();
    void SetUp() override {
        for (int fl = 0; fl < 10; ++fl)
            for (int p = 0; p < 14; ++p)
                for (int x = 0; x < 15; ++x)
                    for (int y = 0; y < 15; ++y) w.mdat2(fl, p, x, y) = tag(fl, p, x, y);
    }
    void place(int facing, int floor, int x, int y) {
        w.mxy(Facing) = facing;
        w.mxy(Floor) = floor;
        w.mxy(PosX) = x;
        w.mxy(PosY) = y;
        buildViewGrid(w);
    }
};

// Steps ahead and to the left, and the compass sides front/left/back/right,
// written out per facing (0 east, 1 north, 2 west, 3 south).
struct FacingTable {
    int aheadX, aheadY, leftX, leftY;
    int sides[4];
};
constexpr FacingTable kFacing[4] = {
    {1, 0, 0, -1, {3, 0, 1, 2}},
    {0, -1, -1, 0, {0, 1, 2, 3}},
    {-1, 0, 0, 1, {1, 2, 3, 0}},
    {0, 1, 1, 0, {2, 3, 0, 1}},
};

TEST_F(ViewGrid, EveryEntryForEveryFacingAndAcrossTheEdges) {
    const int positions[][2] = {{5, 7}, {0, 0}, {14, 14}, {0, 14}, {14, 0}, {1, 13}};
    for (int facing = 0; facing < 4; ++facing)
        for (const auto& pos : positions) {
            SCOPED_TRACE(::testing::Message() << "facing " << facing << " at " << pos[0] << "," << pos[1]);
            place(facing, 3, pos[0], pos[1]);
            const FacingTable& t = kFacing[facing];
            for (int d = 0; d < 5; ++d)
                for (int l = 0; l < 5; ++l) {
                    const int ahead = 4 - d, left = 2 - l;
                    const int x = ((pos[0] + ahead * t.aheadX + left * t.leftX) % 15 + 15) % 15;
                    const int y = ((pos[1] + ahead * t.aheadY + left * t.leftY) % 15 + 15) % 15;
                    for (int k = 0; k < 4; ++k) {
                        const int s = t.sides[k];
                        ASSERT_EQ(w.MMMD(k, l, d), tag(3, s, x, y)) << "wall k=" << k << " l=" << l << " d=" << d;
                        ASSERT_EQ(w.MMMD(4 + k, l, d), tag(3, 4 + s, x, y));
                        ASSERT_EQ(w.MMMD(8 + k, l, d), tag(3, 8 + s, x, y));
                    }
                    ASSERT_EQ(w.MMMD(12, l, d), tag(3, 12, x, y));
                    ASSERT_EQ(w.MMMD(13, l, d), tag(3, 13, x, y));
                }
        }
}

TEST_F(ViewGrid, CornersAndWrapping) {
    // North from (0, 0): the far row is y 11, the far left column x 13.
    place(1, 0, 0, 0);
    EXPECT_EQ(w.MMMD(12, 2, 4), tag(0, 12, 0, 0));
    EXPECT_EQ(w.MMMD(12, 2, 0), tag(0, 12, 0, 11));
    EXPECT_EQ(w.MMMD(12, 0, 4), tag(0, 12, 13, 0));
    // East at (5, 7): front is the east wall of (5, 7), ahead is (6, 7), far left near is (5, 5).
    place(0, 0, 5, 7);
    EXPECT_EQ(w.MMMD(0, 2, 4), tag(0, 3, 5, 7));
    EXPECT_EQ(w.MMMD(12, 2, 3), tag(0, 12, 6, 7));
    EXPECT_EQ(w.MMMD(12, 0, 4), tag(0, 12, 5, 5));
    // West from x 0: four cells ahead is x 11.
    place(2, 0, 0, 6);
    EXPECT_EQ(w.MMMD(12, 2, 0), tag(0, 12, 11, 6));
    // East from x 14: the cell ahead is x 0 of the same row.
    place(0, 9, 14, 2);
    EXPECT_EQ(w.MMMD(12, 2, 3), tag(9, 12, 0, 2));
}

// The grid keeps each cell's own sides: the front of the party's cell is its
// own north side, not the south side of the cell ahead, and a turn changes
// which compass side the step test reads.
TEST_F(ViewGrid, OwnSidesAndTurns) {
    for (int p = 0; p < 14; ++p)
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y) w.mdat2(0, p, x, y) = 0;
    w.mdat2(0, 0, 3, 5) = 1;   // a wall stored only on the north side of (3, 5)
    place(1, 0, 3, 5);
    EXPECT_EQ(w.MMMD(0, 2, 4), 1);   // blocks the step north
    place(3, 0, 3, 4);
    EXPECT_EQ(w.MMMD(0, 2, 4), 0);   // a step south into (3, 5) is open
    EXPECT_EQ(w.MMMD(2, 2, 3), 1);   // ... and the wall is the back side of the cell ahead
    w.mdat2(0, 3, 3, 5) = 2;   // east side of (3, 5)
    place(1, 0, 3, 5);
    place((1 + 3) % 4, 0, 3, 5);   // turned right: now facing east
    EXPECT_EQ(w.MMMD(0, 2, 4), 2);
    EXPECT_EQ(w.MMMD(2, 2, 4), 0);   // west side behind
}

}  // namespace
}  // namespace cw
