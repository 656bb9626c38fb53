// The first-person view, the cave header and the movement pad.
#include "cave/first_person_view.h"

#include "cave/cave.h"
#include "cave/cave_map.h"
#include "cave/view_grid.h"
#include "cave/wall_pictures.h"
#include "fixture.h"
#include "game/tick.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/regions.h"
#include "shell/resources.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

struct Rect {
    int x, y, w, h;
};

// ---- synthetic pictures -------------------------------------------------------

// A wall variant whose every pixel tells where it came from: red and green are
// the low bits of x and y, blue the variant and the high bits. Never white.
QRgb wallPixel(int variant, int x, int y) {
    return qRgb(x & 255, y & 255, 16 * variant + (x >> 8) + 2 * (y >> 8));
}

PicturePtr wallVariant(int variant) {
    const QSize s = wallVariantSize(variant);
    QImage img(s, QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) img.setPixel(x, y, wallPixel(variant, x, y));
    return Picture::fromImage(img, true);
}

constexpr QRgb kDoor = 0xff0ac80a;  // (10, 200, 10)

PicturePtr solid(QSize s, QRgb c) {
    QImage img(s, QImage::Format_RGB32);
    img.fill(c);
    return Picture::fromImage(img, true);
}

// The icon sheet: icon n is solid, red 10 n on its left half and 10 n + 5 on
// its right half, green 60, blue 90.
PicturePtr iconSheet() {
    QImage img(120, 120, QImage::Format_RGB32);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const int n = (y / 24) * 5 + x / 24;
            img.setPixel(x, y, qRgb(10 * n + (x % 24 >= 12 ? 5 : 0), 60, 90));
        }
    return Picture::fromImage(img, true);
}

// The stairs sprite: red 5 x column, green 180, blue 30.
PicturePtr stairsSprite() {
    QImage img(36, 78, QImage::Format_RGB32);
    for (int y = 0; y < 78; ++y)
        for (int x = 0; x < 36; ++x) img.setPixel(x, y, qRgb(5 * x, 180, 30));
    return Picture::fromImage(img, true);
}

// ---- the game ------------------------------------------------------------------

struct ViewFixture : ::testing::Test {
    test::GameFixture f;
    Window1& w = f.game();

    // The party on floor 0 in the middle of the floor, facing west, so that the
    // view's local sides differ from the compass sides.
    void SetUp() override {
        w.mxy(Facing) = 2;
        w.mxy(Floor) = 0;
        w.mxy(PosX) = 7;
        w.mxy(PosY) = 7;
        for (int f = 0; f < CaveFloors; ++f)
            for (int x = 0; x < CaveSize; ++x)
                for (int y = 0; y < CaveSize; ++y) w.mdat2(f, PlaneCellEventState, x, y) = 0;
    }

    void loadSyntheticPictures() {
        for (int v = 0; v < WallVariantCount; ++v) {
            w.ofkp[0][v] = wallVariant(v);
            w.ofkp[DoorKind][v] = solid(wallVariantSize(v), kDoor);
        }
        w.bundlePictures[static_cast<std::size_t>(Res::OBJ)] = iconSheet();
        w.bundlePictures[static_cast<std::size_t>(Res::eventgf1)] = stairsSprite();
    }

    // Sets a per-side plane (PlaneWall0 or PlaneOverlay0) of local side `side`
    // of the cell the party sees at (lateral, depth).
    void setSeen(int plane, int lateral, int depth, int side, int v) {
        const GridCell c = viewCell(w.mxy(PosX), w.mxy(PosY), w.mxy(Facing), lateral, depth);
        w.mdat2(w.mxy(Floor), plane + compassSide(side, w.mxy(Facing)), c.x, c.y) = v;
    }
    void setEvent(int lateral, int depth, int event, int state) {
        const GridCell c = viewCell(w.mxy(PosX), w.mxy(PosY), w.mxy(Facing), lateral, depth);
        w.mdat2(w.mxy(Floor), PlaneCellEvent, c.x, c.y) = event;
        w.mdat2(w.mxy(Floor), PlaneCellEventState, c.x, c.y) = state;
    }

    // Paints the view over a red scene and answers the view square.
    QImage paint() {
        knnuri(w, 0, 0, 800, 600, BaseFrame, FillRed);
        gfkabe(w);
        return view();
    }
    QImage view() { return w.offg(BaseFrame).image().copy(ViewLeft, ViewTop, ViewSize, ViewSize); }
    QRgb at(const QImage& v, int x, int y) { return v.pixel(x, y) | 0xff000000u; }
};

// The empty view drawn independently: black, and the sixteen guide lines.
QImage expectedEmptyView() {
    auto p = Picture::create(ViewSize, ViewSize);
    p->setPen(0, 0, 0);
    p->fillRect(0, 0, ViewSize, ViewSize);
    p->setPen(255, 255, 255);
    const int lines[16][4] = {
        {1, 0, 144, 143},   {1, 359, 144, 216},  {358, 0, 215, 143},   {358, 359, 215, 216},
        {0, 119, 71, 142},  {0, 240, 71, 217},   {359, 119, 288, 142}, {359, 240, 288, 217},
        {0, 35, 359, 35},   {0, 324, 359, 324},  {0, 107, 359, 107},   {0, 252, 359, 252},
        {0, 131, 359, 131}, {0, 228, 359, 228},  {0, 143, 359, 143},   {0, 216, 359, 216},
    };
    for (const auto& l : lines) p->drawLine(l[0], l[1], l[2], l[3]);
    return p->image();
}

TEST_F(ViewFixture, EmptyCaveIsTheBlackSquareWithItsGuideLines) {
    loadSyntheticPictures();
    const QImage v = paint();
    EXPECT_EQ(v, expectedEmptyView());
    // Outside the square nothing changes.
    for (auto [x, y] : {std::pair{19, 100}, {380, 100}, {100, 4}, {100, 365}})
        EXPECT_EQ(test::rgbAt(w, BaseFrame, x, y), std::make_tuple(255, 0, 0)) << x << "," << y;
    EXPECT_EQ(w.offg(BaseFrame).pen(), QColor(0, 0, 0));
}

TEST_F(ViewFixture, FillsTheSquareWithThePenAsFoundAndLeavesItBlack) {
    w.offg(BaseFrame).setPen(0, 0, 255);
    gfkabe(w);
    EXPECT_EQ(test::rgbAt(w, BaseFrame, ViewLeft + 180, ViewTop + 60), std::make_tuple(0, 0, 255));
    EXPECT_EQ(test::rgbAt(w, BaseFrame, ViewLeft + 1, ViewTop), std::make_tuple(255, 255, 255));
    EXPECT_EQ(w.offg(BaseFrame).pen(), QColor(0, 0, 0));
}

TEST_F(ViewFixture, GfkabeRebuildsTheViewGridFirst) {
    setSeen(PlaneWall0, GridPartyLateral, GridPartyDepth, SideFront, 3);
    setEvent(GridPartyLateral, GridAheadDepth, CellChest2, 1);
    w.MMMD.fill(7);
    gfkabe(w);
    EXPECT_EQ(w.MMMD(PlaneWall0 + SideFront, GridPartyLateral, GridPartyDepth), 3);
    EXPECT_EQ(w.MMMD(PlaneWall0 + SideLeft, GridPartyLateral, GridPartyDepth), 0);
    EXPECT_EQ(w.MMMD(PlaneCellEvent, GridPartyLateral, GridAheadDepth), CellChest2);
    EXPECT_EQ(w.MMMD(PlaneCellEventState, GridPartyLateral, GridAheadDepth), 1);
}

// ---- walls and doors -----------------------------------------------------------

// Every place a wall can be seen: the cell, its side, the size variant, where
// the picture lands (view coordinates), the first source column, and whether a
// door on that side is shown.
struct Place {
    int lateral, depth, side, variant;
    Rect dst;
    int sx;
    bool door;
};

std::vector<Place> wallPlaces() {
    const int F = SideFront, L = SideLeft, R = SideRight;
    std::vector<Place> p;
    for (int l = 0; l <= 4; ++l) p.push_back({l, 1, F, 3, {72 * l, 144, 72, 72}, 0, true});
    p.push_back({1, 1, L, 10, {36, 132, 36, 96}, 0, true});
    p.push_back({2, 1, L, 11, {132, 132, 12, 96}, 0, true});
    p.push_back({2, 1, R, 12, {216, 132, 12, 96}, 0, true});
    p.push_back({3, 1, R, 13, {288, 132, 36, 96}, 0, true});
    p.push_back({0, 2, F, 2, {0, 132, 36, 96}, 60, true});
    for (int l = 1; l <= 3; ++l) p.push_back({l, 2, F, 2, {96 * l - 60, 132, 96, 96}, 0, true});
    p.push_back({4, 2, F, 2, {324, 132, 36, 96}, 0, true});
    p.push_back({1, 2, L, 14, {0, 120, 36, 120}, 0, true});
    p.push_back({2, 2, L, 8, {108, 108, 24, 144}, 0, true});
    p.push_back({2, 2, R, 9, {228, 108, 24, 144}, 0, true});
    p.push_back({3, 2, R, 15, {324, 120, 36, 120}, 0, true});
    p.push_back({1, 3, F, 1, {0, 108, 108, 144}, 36, true});
    p.push_back({2, 3, F, 1, {108, 108, 144, 144}, 0, true});
    p.push_back({3, 3, F, 1, {252, 108, 108, 144}, 0, true});
    p.push_back({2, 3, L, 6, {36, 36, 72, 288}, 0, true});
    p.push_back({2, 3, R, 7, {252, 36, 72, 288}, 0, true});
    p.push_back({1, 4, F, 0, {0, 36, 36, 288}, 252, false});
    p.push_back({2, 4, F, 0, {36, 36, 288, 288}, 0, true});
    p.push_back({3, 4, F, 0, {324, 36, 36, 288}, 0, false});
    p.push_back({2, 4, L, 4, {0, 0, 36, 360}, 0, false});
    p.push_back({2, 4, R, 5, {324, 0, 36, 360}, 0, false});
    return p;
}

TEST_F(ViewFixture, EachWallIsItsVariantCopiedUnscaledToItsPlace) {
    loadSyntheticPictures();
    const QImage empty = expectedEmptyView();
    for (const Place& p : wallPlaces()) {
        SCOPED_TRACE(::testing::Message() << "cell " << p.lateral << "," << p.depth << " side "
                                          << p.side << " variant " << p.variant);
        w.mdat2.fill(0);
        setSeen(PlaneWall0, p.lateral, p.depth, p.side, 1);
        const QImage v = paint();
        int wrong = 0;
        for (int y = 0; y < ViewSize; ++y)
            for (int x = 0; x < ViewSize; ++x) {
                const bool inside =
                    x >= p.dst.x && x < p.dst.x + p.dst.w && y >= p.dst.y && y < p.dst.y + p.dst.h;
                const QRgb want = inside ? wallPixel(p.variant, p.sx + x - p.dst.x, y - p.dst.y)
                                         : empty.pixel(x, y);
                if (at(v, x, y) != (want | 0xff000000u)) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(ViewFixture, DoorsShowOnlyOverAWallAndOnlyWhereTheViewAllowsThem) {
    loadSyntheticPictures();
    for (const Place& p : wallPlaces()) {
        SCOPED_TRACE(::testing::Message() << "cell " << p.lateral << "," << p.depth << " side " << p.side);
        const int cx = p.dst.x + p.dst.w / 2, cy = p.dst.y + p.dst.h / 2;

        w.mdat2.fill(0);
        setSeen(PlaneOverlay0, p.lateral, p.depth, p.side, OverlayDoor);
        EXPECT_EQ(paint(), expectedEmptyView()) << "a door without a wall";

        setSeen(PlaneWall0, p.lateral, p.depth, p.side, 1);
        const QImage v = paint();
        if (p.door)
            EXPECT_EQ(at(v, cx, cy), kDoor);
        else
            EXPECT_EQ(at(v, cx, cy), wallPixel(p.variant, p.sx + cx - p.dst.x, cy - p.dst.y) | 0xff000000u);
    }
}

TEST_F(ViewFixture, NearerWallsCoverFartherOnes) {
    loadSyntheticPictures();
    setSeen(PlaneWall0, 2, 1, SideFront, 1);  // three ahead, behind
    setSeen(PlaneWall0, 2, 3, SideFront, 1);  // the cell ahead, in front
    const QImage v = paint();
    EXPECT_EQ(at(v, 180, 180), wallPixel(1, 72, 72) | 0xff000000u);
}

// The mended fault: map values are bytes, the picture set has kinds 0..19, and
// most kinds are never loaded. None of these may draw or fail.
TEST_F(ViewFixture, ValuesWithoutAPictureDrawNothing) {
    loadSyntheticPictures();
    struct Case {
        int wall, overlay;
    };
    for (const Case c : {Case{2, 0}, Case{3, 2}, Case{20, 0}, Case{21, 0}, Case{255, 0},
                         Case{1, 2}, Case{1, 11}, Case{1, 255}, Case{-1, 1}}) {
        SCOPED_TRACE(::testing::Message() << "wall " << c.wall << " overlay " << c.overlay);
        w.mdat2.fill(0);
        for (const Place& p : wallPlaces()) {
            setSeen(PlaneWall0, p.lateral, p.depth, p.side, c.wall);
            setSeen(PlaneOverlay0, p.lateral, p.depth, p.side, c.overlay);
        }
        const QImage v = paint();
        if (c.wall == 1) {
            // The wall shows, the unknown overlay does not.
            EXPECT_EQ(at(v, 180, 180), wallPixel(0, 144, 144) | 0xff000000u);
        } else {
            EXPECT_EQ(v, expectedEmptyView());
        }
    }
}

TEST(FirstPersonView, NoPicturesLoadedDrawsTheEmptyView) {
    test::GameFixture f;
    Window1& w = f.game();
    for (int x = 0; x < CaveSize; ++x)
        for (int y = 0; y < CaveSize; ++y)
            for (int plane = 0; plane < 8; ++plane) w.mdat2(0, plane, x, y) = 1;
    for (int e : {CellChest1, CellStairsDown}) {
        w.mdat2(0, PlaneCellEvent, w.mxy(PosX), (w.mxy(PosY) + 14) % 15) = e;
        w.mdat2(0, PlaneCellEventState, w.mxy(PosX), (w.mxy(PosY) + 14) % 15) = 0;
        gfkabe(w);
        EXPECT_EQ(w.offg(BaseFrame).image().copy(ViewLeft, ViewTop, ViewSize, ViewSize), expectedEmptyView());
    }
}

// ---- objects --------------------------------------------------------------------

// What a cell shows: nothing, a chest (its icon number in the sheet and the
// half shown: 0 whole, 1 right half, 2 left half) or the stairs sprite (its
// first source column and width).
struct ObjectCase {
    int lateral, depth, event, state, floor;
    enum { None, Chest, Sprite } kind;
    Rect dst;
    int icon = 0, half = 0;      // chest
    int srcX = 0, srcW = 36;     // sprite
};

TEST_F(ViewFixture, ObjectsByGradeStateFloorAndPlace) {
    loadSyntheticPictures();
    using C = ObjectCase;
    std::vector<ObjectCase> cases = {
        // grades, states and the third floor's big chest, in the cell ahead
        {2, 3, CellChest1, 0, 0, C::Chest, {156, 241, 48, 48}, 5},
        {2, 3, CellChest2, 0, 0, C::Chest, {156, 241, 48, 48}, 8},
        {2, 3, CellChest3, 0, 0, C::Chest, {156, 241, 48, 48}, 6},
        {2, 3, CellChest3, 0, 1, C::Chest, {156, 241, 48, 48}, 6},
        {2, 3, CellChest3, 0, 2, C::Chest, {156, 241, 48, 48}, 8},
        {2, 3, CellChest1, 1, 0, C::Chest, {156, 241, 48, 48}, 5},
        {2, 3, CellChest1, 2, 0, C::None, {}},
        {2, 3, CellChest1, 3, 0, C::None, {}},
        // the inner halves beside the cell ahead
        {1, 3, CellChest1, 0, 0, C::Chest, {0, 241, 24, 48}, 5, 1},
        {3, 3, CellChest2, 0, 0, C::Chest, {336, 241, 24, 48}, 8, 2},
        // two and three ahead
        {1, 2, CellChest1, 0, 0, C::Chest, {49, 210, 32, 32}, 5},
        {3, 2, CellChest2, 0, 0, C::Chest, {279, 210, 32, 32}, 8},
        {0, 1, CellChest1, 0, 0, C::Chest, {4, 200, 24, 24}, 5},
        {4, 1, CellChest3, 0, 0, C::Chest, {332, 200, 24, 24}, 6},
        // stairs and the return gate share one sprite
        {2, 3, CellStairsUp, 0, 0, C::Sprite, {144, 134, 72, 156}},
        {2, 2, CellStairsDown, 0, 0, C::Sprite, {158, 152, 44, 93}},
        {2, 1, CellReturnGate, 0, 0, C::Sprite, {165, 161, 30, 65}},
        {1, 3, CellStairsDown, 0, 0, C::Sprite, {0, 134, 32, 156}, 0, 0, 20, 16},
        {3, 3, CellStairsDown, 0, 0, C::Sprite, {328, 134, 32, 156}, 0, 0, 0, 16},
        {2, 3, CellStairsDown, 2, 0, C::None, {}},
        // never drawn: the invisible events, the edges nearer than three ahead, the party's row
        {2, 3, CellGuardian, 0, 0, C::None, {}},
        {2, 3, CellSpinRight, 0, 0, C::None, {}},
        {2, 3, CellSpinLeft, 0, 0, C::None, {}},
        {2, 3, CellMonsterRoom, 0, 0, C::None, {}},
        {2, 3, 11, 0, 0, C::None, {}},
        {2, 3, 12, 0, 0, C::None, {}},
        {0, 2, CellChest1, 0, 0, C::None, {}},
        {4, 3, CellStairsDown, 0, 0, C::None, {}},
        {2, 4, CellChest1, 0, 0, C::None, {}},
        {1, 4, CellStairsUp, 0, 0, C::None, {}},
        {2, 0, CellChest1, 0, 0, C::None, {}},
    };
    const QImage empty = expectedEmptyView();
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cell " << c.lateral << "," << c.depth << " event "
                                          << c.event << " state " << c.state << " floor " << c.floor);
        w.mdat2.fill(0);
        w.mxy(Floor) = c.floor;
        setEvent(c.lateral, c.depth, c.event, c.state);
        const QImage v = paint();
        if (c.kind == C::None) {
            EXPECT_EQ(v, empty);
            continue;
        }
        int wrong = 0;
        for (int y = c.dst.y; y < c.dst.y + c.dst.h; ++y)
            for (int x = c.dst.x; x < c.dst.x + c.dst.w; ++x) {
                const int u = x - c.dst.x;  // destination column within the object
                const QRgb got = at(v, x, y);
                if (c.kind == C::Chest) {
                    const bool rightHalf = c.half == 1 || (c.half == 0 && u >= c.dst.w / 2);
                    if (got != qRgb(10 * c.icon + (rightHalf ? 5 : 0), 60, 90)) ++wrong;
                } else if (qGreen(got) != 180 || qBlue(got) != 30 ||
                           (u == 0 && qRed(got) != 5 * c.srcX) ||
                           (u == c.dst.w - 1 && qRed(got) != 5 * (c.srcX + c.srcW - 1))) {
                    // the sprite, its first and last source columns at the edges
                    ++wrong;
                }
            }
        EXPECT_EQ(wrong, 0);
        // Nothing beyond the destination changed.
        int outside = 0;
        for (int y = 0; y < ViewSize; ++y)
            for (int x = 0; x < ViewSize; ++x) {
                const bool inside = x >= c.dst.x && x < c.dst.x + c.dst.w && y >= c.dst.y && y < c.dst.y + c.dst.h;
                if (!inside && v.pixel(x, y) != empty.pixel(x, y)) ++outside;
            }
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(ViewFixture, ObjectFollowsItsCellsWallButPrecedesNearerOnes) {
    loadSyntheticPictures();
    // The chest of the cell ahead stands before that cell's front wall...
    setSeen(PlaneWall0, 2, 3, SideFront, 1);
    setEvent(2, 3, CellChest1, 0);
    QImage v = paint();
    EXPECT_EQ(at(v, 170, 260), qRgb(50, 60, 90));
    // ...and behind the party's own front wall.
    setSeen(PlaneWall0, 2, 4, SideFront, 1);
    v = paint();
    EXPECT_EQ(at(v, 170, 260), wallPixel(0, 134, 224) | 0xff000000u);
}

// ---- the cave header and the pad ------------------------------------------------

struct HeaderFixture : ViewFixture {
    // The region of buffer b that gfdanwin draws on, over a red scene.
    QImage header(int b) {
        knnuri(w, 0, 0, 800, 600, b, FillRed);
        gfdanwin(w, b);
        return w.offg(b).image().copy(0, 0, 400, 370);
    }
};

TEST_F(HeaderFixture, FloorLineCountsFloorsFromOne) {
    EXPECT_EQ(caveFloorLine(0), "現在地：洞窟の地下1階");
    EXPECT_EQ(caveFloorLine(9), "現在地：洞窟の地下10階");
    for (auto [floor, text] : {std::pair{0, "現在地：洞窟の地下1階"}, {9, "現在地：洞窟の地下10階"}}) {
        w.mxy(Floor) = floor;
        const QImage drawn = header(BaseFrame).copy(0, 0, 150, 30);

        knnuri(w, 0, 0, 800, 600, BaseFrame, FillRed);
        knwaku(w, 0, 0, 150, 30, 0, 0, BaseFrame);
        knstr(w, text, 16, 20, 0, BaseFrame);
        EXPECT_EQ(drawn, w.offg(BaseFrame).image().copy(0, 0, 150, 30)) << floor;

        knnuri(w, 0, 0, 800, 600, BaseFrame, FillRed);
        knwaku(w, 0, 0, 150, 30, 0, 0, BaseFrame);
        knstr(w, caveFloorLine(floor + 1), 16, 20, 0, BaseFrame);
        EXPECT_NE(drawn, w.offg(BaseFrame).image().copy(0, 0, 150, 30)) << floor;
    }
}

TEST_F(HeaderFixture, TrapWarningShowsForSpinnersAndTheFirstTeleporters) {
    knnuri(w, 0, 0, 800, 600, BaseFrame, FillRed);
    knwaku(w, 30, 320, 120, 30, 0, 0, BaseFrame);
    knstr(w, "罠を察知！？", 46, 340, 0, BaseFrame);
    const QImage warning = w.offg(BaseFrame).image().copy(30, 320, 120, 30);

    for (auto [code, shown] : {std::pair{6, true}, {7, true}, {11, true}, {19, true}, {20, true},
                               {0, false}, {8, false}, {10, false}, {21, false}, {-6, false}}) {
        w.ddd(TrapNotice) = code;
        EXPECT_EQ(trapWarningShown(code), shown) << code;
        const QImage region = header(BaseFrame).copy(30, 320, 120, 30);
        if (shown) {
            EXPECT_EQ(region, warning) << code;
        } else {
            QImage red(120, 30, region.format());
            red.fill(qRgb(255, 0, 0));
            EXPECT_EQ(region, red) << code;
        }
    }
}

TEST_F(HeaderFixture, PadButtonsCarryTheirArrows) {
    loadSyntheticPictures();
    const QImage h = header(BaseFrame);
    struct Button {
        int x, y, icon;
    };
    // forward (up arrow, icon 20), turn left (22), about-face (down, 21), turn right (23)
    for (const Button b : {Button{330, 300, 20}, Button{300, 330, 22}, Button{330, 330, 21},
                           Button{360, 330, 23}}) {
        SCOPED_TRACE(::testing::Message() << b.x << "," << b.y);
        EXPECT_EQ(h.pixel(b.x + 3, b.y + 3), qRgb(10 * b.icon, 60, 90));
        EXPECT_EQ(h.pixel(b.x + 26, b.y + 26), qRgb(10 * b.icon + 5, 60, 90));
        EXPECT_NE(h.pixel(b.x + 27, b.y + 15), qRgb(10 * b.icon + 5, 60, 90));  // unscaled
        EXPECT_EQ(h.pixel(b.x + 1, b.y + 15), qRgb(239, 239, 239));             // the frame's edge
    }
    // The turn-right button reaches past the view square.
    EXPECT_EQ(h.pixel(388, 345), qRgb(239, 239, 239));
    EXPECT_EQ(h.pixel(390, 345), qRgb(255, 0, 0));
    // Nothing of the pad above its row or left of it.
    EXPECT_EQ(h.pixel(329, 299), qRgb(255, 0, 0));
    EXPECT_EQ(h.pixel(299, 345), qRgb(255, 0, 0));
    EXPECT_EQ(w.offg(BaseFrame).pen(), QColor(0, 0, 0));
}

TEST_F(HeaderFixture, ShownFrameGetsTheSameHeaderAsTheScene) {
    loadSyntheticPictures();
    w.mxy(Floor) = 2;
    w.ddd(TrapNotice) = 13;
    const QImage scene = header(BaseFrame);
    EXPECT_EQ(header(ShownFrame), scene);
}

TEST_F(HeaderFixture, PadRegionsLieOverTheButtons) {
    mlcls(w, 0);
    mlhan(w, 5, 0, 0, 10, 10, 0, -1);
    registerMovePad(w);
    struct Row {
        int id, x, y;
    };
    const Row rows[] = {{PadForward, 330, 300}, {PadTurnLeft, 300, 330}, {PadAboutFace, 330, 330},
                        {PadTurnRight, 360, 330}};
    for (int i = 0; i < 4; ++i) {
        const int row = i + 1;
        EXPECT_EQ(w.mln(row, RegionId), rows[i].id);
        EXPECT_EQ(w.mln(row, RegionX), rows[i].x);
        EXPECT_EQ(w.mln(row, RegionY), rows[i].y);
        EXPECT_EQ(w.mln(row, RegionWidth), 30);
        EXPECT_EQ(w.mln(row, RegionHeight), 30);
        EXPECT_EQ(w.mln(row, RegionStyle), 2);
        EXPECT_EQ(w.mln(row, KeyPos), -1);
    }
    EXPECT_EQ(w.ddd(PadRow), 4);

    // A table with no room left registers nothing and keeps no pad row.
    mlcls(w, 0);
    for (int i = 0; i < 100; ++i) mlhan(w, 1, 0, 0, 1, 1, 0, -1);
    registerMovePad(w);
    EXPECT_EQ(w.ddd(PadRow), -1);
    EXPECT_EQ(mlmigi(w, PadForward), -1);
}

// ---- the shipped cave, for review ------------------------------------------------

// Paints a few places of the first scenario's cave with the shipped walls and
// pictures, header and pad included, into view_*.png in the build folder.
TEST(FirstPersonViewReview, ShippedCaveViews) {
    test::BuiltGame built;
    Window1& w = built.game();
    for (int i = 0; i < 5; ++i) timer1Action(w);
    ASSERT_NE(w.ofkp[0][0], nullptr) << "the wall pictures are built into fdat/";
    w.ptd(QuestVariant) = 0;
    syssl(w);
    ASSERT_EQ(w.mdat2(0, PlaneCellEvent, 0, 14), CellStairsUp) << "the first cave starts on its stairs";

    struct Shot {
        const char* name;
        int floor, x, y, facing;
        int trap;
    };
    const Shot shots[] = {
        {"start", 0, 0, 14, 1, 0},
        {"start_east", 0, 0, 14, 0, 0},
        {"door_ahead", 0, 3, 7, 0, 0},
        {"door_close", 0, 1, 4, 1, 0},
        {"chest_two_ahead", 0, 4, 12, 0, 0},
        {"chest_ahead", 0, 5, 12, 0, 7},
        {"stairs_two_ahead", 0, 13, 3, 1, 0},
        {"stairs_ahead", 0, 13, 2, 1, 0},
        {"floor2_chest", 1, 2, 1, 1, 0},
        {"floor3_gate_and_chest", 2, 6, 2, 1, 0},
        {"floor10_empty_with_warning", 9, 0, 14, 1, 20},
    };
    for (int f = 0; f < CaveFloors; ++f)
        for (int x = 0; x < CaveSize; ++x)
            for (int y = 0; y < CaveSize; ++y) w.mdat2(f, PlaneCellEventState, x, y) = 0;
    for (const Shot& shot : shots) {
        w.mxy(Floor) = shot.floor;
        w.mxy(PosX) = shot.x;
        w.mxy(PosY) = shot.y;
        w.mxy(Facing) = shot.facing;
        w.ddd(TrapNotice) = shot.trap;
        knnuri(w, 0, 0, 800, 600, BaseFrame, FillBlack);
        gfkabe(w);
        gfdanwin(w, BaseFrame);
        const QImage img = w.offg(BaseFrame).image().copy(0, 0, 400, 370);
        const QString path = QStringLiteral(CW_BUILD_DIR "/view_%1.png").arg(QString::fromUtf8(shot.name));
        EXPECT_TRUE(img.save(path)) << path.toStdString();
    }
    // The start looks up the west corridor: walls on both sides of the party.
    w.mxy(Floor) = 0;
    w.mxy(PosX) = 0;
    w.mxy(PosY) = 14;
    w.mxy(Facing) = 1;
    gfkabe(w);
    EXPECT_NE(test::rgbAt(w, BaseFrame, ViewLeft + 10, ViewTop + 180), std::make_tuple(0, 0, 0));
}

}  // namespace
}  // namespace cw
