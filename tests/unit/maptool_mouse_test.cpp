// The map tool's presses and drags: panel zones, the right-click cycle, wall,
// door, arrow, paint and eraser strokes, and the object pop-up's choices.
#include "game/tick.h"
#include "maptool/maptool.h"
#include "maptool_fixture.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

using test::Arrow, test::Door, test::Eraser, test::Object, test::Paint, test::cell, test::cross;

struct MapMouse : test::MapToolFixture {
    MapMouse() {
        gf3wri(w);
        gf1wri(w);
    }

    // A stroke through the given codes: a press on the first, a drag on each next.
    void stroke(std::initializer_list<int> codes) {
        w.sysd(DragAnchor) = -1;  // the tick ends any earlier stroke
        for (int c : codes) btmmap(w, c);
    }
    int rowOf(int code) {
        for (int r = 99; r >= 0; --r)
            if (w.mlnm(r, ZoneCode) == code) return r;
        return -1;
    }
    void pressZone(int code) {
        const int row = rowOf(code);
        ASSERT_GE(row, 0) << "no zone " << code;
        btmmap(w, row);
    }
    int nonZeroLines() {
        int n = 0;
        for (int f = 0; f < 10; ++f)
            for (int p : {TopLine, LeftLine})
                for (int x = 0; x < 15; ++x)
                    for (int y = 0; y < 15; ++y) n += w.mdat(f, p, x, y) != 0;
        return n;
    }
};

TEST_F(MapMouse, WallStrokeTogglesEverySegmentPassed) {
    // Right, right, down, then a two-step jump and a diagonal (nothing), then up and left.
    stroke({cross(1, 2), cross(2, 2), cross(3, 2), cross(3, 3), cross(5, 3), cross(6, 4), cross(6, 3), cross(5, 3)});
    EXPECT_EQ(top(1, 2), 1);
    EXPECT_EQ(top(2, 2), 1);
    EXPECT_EQ(left(3, 2), 1);
    EXPECT_EQ(left(6, 3), 1);
    EXPECT_EQ(top(5, 3), 1);
    EXPECT_EQ(nonZeroLines(), 5);
    EXPECT_EQ(w.sysd(DragAnchor), cross(5, 3));

    // Tracing again removes the walls; a door and an arrowed door go the same way.
    top(2, 2) = 2;
    left(3, 2) = 8;
    stroke({cross(1, 2), cross(2, 2), cross(3, 2), cross(3, 3), cross(3, 3)});
    EXPECT_EQ(nonZeroLines(), 2);

    // Near an intersection the object and paint tools trace walls too; the bottom border is row 0.
    for (int tool : {Object, Paint, Arrow}) {
        w.ddd(ToolCode) = tool;
        stroke({cross(7, 15), cross(8, 15)});
        EXPECT_EQ(top(7, 0), 1) << "tool " << tool;
        top(7, 0) = 0;
    }
    EXPECT_EQ(w.ver(PopupOpen), 0);
}

TEST_F(MapMouse, DoorStrokesToggleDoorsOnWalls) {
    stroke({cell(3, 5), cell(4, 5)});
    EXPECT_EQ(left(4, 5), 0);  // across an empty line: nothing
    left(4, 5) = 1;
    stroke({cell(4, 5), cell(3, 5)});
    EXPECT_EQ(left(4, 5), 2);
    stroke({cell(3, 5), cell(4, 5)});
    EXPECT_EQ(left(4, 5), 1);
    top(3, 6) = 8;  // a door with an arrow becomes a plain wall
    stroke({cell(3, 6), cell(3, 5)});
    EXPECT_EQ(top(3, 6), 1);
    // The margin right of the grid: the left line of column 0 is the right border.
    left(0, 2) = 1;
    stroke({cell(14, 2), cell(15, 2)});
    EXPECT_EQ(left(0, 2), 2);
    // Between two cells of the outer ring lies no line of the map.
    const int before = nonZeroLines();
    top(0, 0) = 0;
    stroke({cell(15, 2), cell(15, 3), cell(-1, 3), cell(-1, 4), cell(0, -1), cell(1, -1)});
    EXPECT_EQ(nonZeroLines(), before);
}

TEST_F(MapMouse, ArrowStrokesPointTheWayThePointerMoved) {
    w.ddd(ToolCode) = Arrow;
    stroke({cell(3, 5), cell(3, 4)});  // up: arrow 1 on the top line of (3, 5)
    EXPECT_EQ(top(3, 5), 5);
    stroke({cell(3, 5), cell(3, 4)});  // the same arrow again: a plain door
    EXPECT_EQ(top(3, 5), 2);
    stroke({cell(3, 4), cell(3, 5)});  // down: arrow 2
    EXPECT_EQ(top(3, 5), 8);
    stroke({cell(3, 4), cell(3, 5)});
    EXPECT_EQ(top(3, 5), 2);
    stroke({cell(6, 6), cell(7, 6), cell(6, 6)});  // right, then back left
    EXPECT_EQ(left(7, 6), 5);
    stroke({cell(0, 9), cell(-1, 9)});  // out across the left border
    EXPECT_EQ(left(0, 9), 5);
    stroke({cell(4, 14), cell(4, 15)});  // out across the bottom border: row 0's top line
    EXPECT_EQ(top(4, 0), 8);
}

TEST_F(MapMouse, PaintStrokeLaysDownWhatItsFirstCellGot) {
    w.ddd(ToolCode) = Paint;
    w.ddd(PaintColourPick) = 0;
    paint(2, 2) = 2;
    paint(4, 2) = 1;
    stroke({cell(2, 2), cell(3, 2), cell(4, 2), cell(5, 2)});
    for (int x = 2; x <= 5; ++x) EXPECT_EQ(paint(x, 2), 1) << x;
    EXPECT_EQ(w.sysd(DragAnchor), cell(5, 2));
    paint(4, 2) = 3;
    stroke({cell(2, 2), cell(3, 2), cell(4, 2), cell(4, 3)});  // began on colour 1: clears
    for (int x = 2; x <= 4; ++x) EXPECT_EQ(paint(x, 2), 0) << x;
    EXPECT_EQ(paint(4, 3), 0);
    EXPECT_EQ(paint(5, 2), 1);
}

TEST_F(MapMouse, EraserEmptiesCellsAndTheirFourLines) {
    w.ddd(ToolCode) = Eraser;
    for (int x = 4; x <= 6; ++x)
        for (int y = 4; y <= 6; ++y) {
            top(x, y) = 1;
            left(x, y) = 2;
            paint(x, y) = 3;
        }
    object(5, 5) = 108;  // pair 4, its partner far away
    object(12, 1) = 109;
    object(6, 5) = 7;
    stroke({cell(5, 5)});
    EXPECT_EQ(paint(5, 5), 0);
    EXPECT_EQ(object(5, 5), 0);
    EXPECT_EQ(object(12, 1), 0);
    EXPECT_EQ(top(5, 5), 0);
    EXPECT_EQ(top(5, 6), 0);
    EXPECT_EQ(left(5, 5), 0);
    EXPECT_EQ(left(6, 5), 0);
    EXPECT_EQ(top(6, 5), 1);   // the neighbour's own lines stay
    EXPECT_EQ(left(5, 6), 2);
    EXPECT_EQ(paint(6, 5), 3);
    EXPECT_EQ(w.sysd(DragAnchor), cell(5, 5));
    btmmap(w, cell(6, 5));  // the stroke goes on
    EXPECT_EQ(object(6, 5), 0);
    EXPECT_EQ(left(7, 5), 0);

    // The corner cell: its bottom and right lines are row 0's and column 0's.
    top(14, 0) = 1;
    left(0, 14) = 1;
    stroke({cell(14, 14)});
    EXPECT_EQ(top(14, 0), 0);
    EXPECT_EQ(left(0, 14), 0);
}

TEST_F(MapMouse, ObjectPopupPlacesObjectsAndWarpPairs) {
    w.ddd(ToolCode) = Object;
    auto place = [&](int cx, int cy, int slot) {
        stroke({cell(cx, cy)});
        EXPECT_EQ(w.ver(PopupOpen), 1);
        EXPECT_EQ(w.ddd(PopupCell), cx + 21 * cy);
        EXPECT_EQ(w.sysd(DragAnchor), -1);  // no stroke follows the press
        pressZone(30 + slot);
        EXPECT_EQ(w.ver(PopupOpen), 0);
    };
    place(1, 1, 5);
    EXPECT_EQ(object(1, 1), 5);
    place(2, 2, 3);
    EXPECT_EQ(object(2, 2), 3);
    place(9, 9, 3);
    EXPECT_EQ(object(2, 2), 100);
    EXPECT_EQ(object(9, 9), 101);
    place(4, 4, 3);
    EXPECT_EQ(object(4, 4), 3);
    place(5, 5, 3);
    EXPECT_EQ(object(4, 4), 102);
    EXPECT_EQ(object(5, 5), 103);
    place(9, 9, 0);  // the erase slot takes the whole pair
    EXPECT_EQ(object(9, 9), 0);
    EXPECT_EQ(object(2, 2), 0);
    place(6, 6, 3);
    place(7, 7, 3);  // pair 0 is free again
    EXPECT_EQ(object(6, 6), 100);
    EXPECT_EQ(object(7, 7), 101);
    place(1, 1, 10);
    EXPECT_EQ(object(1, 1), 10);

    // A slot zone left over while the pop-up is closed does nothing.
    mlhanm(w, 34, 0, 0, 1, 1);
    btmmap(w, rowOf(34));
    EXPECT_EQ(object(1, 1), 10);
}

TEST_F(MapMouse, PopupClosesOnAnyOtherPressOrRightClick) {
    w.ddd(ToolCode) = Object;
    w.tboo(Paint) = true;
    stroke({cell(3, 3)});
    EXPECT_EQ(w.ver(PopupOpen), 1);
    btmmap(w, mlmap(w, 600, 300));  // over the map, outside the pop-up
    EXPECT_EQ(w.ver(PopupOpen), 0);
    EXPECT_EQ(object(3, 3), 0);
    EXPECT_EQ(rowOf(97), -1);

    stroke({cell(3, 3)});
    btmmap(w, 100);
    EXPECT_EQ(w.ver(PopupOpen), 0);
    EXPECT_EQ(w.ddd(ToolCode), Object);  // the right click only closed it
    btmmap(w, 100);
    EXPECT_EQ(w.ddd(ToolCode), Paint);

    // A press on the pop-up's frame, past the slots offered, changes nothing.
    w.ddd(ToolCode) = Object;
    object(3, 3) = 3;
    stroke({cell(3, 3)});
    btmmap(w, mlmap(w, 400 + 24 + 10 + 24 * 5, 40 + 72 + 20));
    EXPECT_EQ(w.ver(PopupOpen), 1);
    EXPECT_EQ(object(3, 3), 3);
}

TEST_F(MapMouse, RightClickCycle) {
    struct Case { int tool; std::vector<int> ticked; std::vector<int> steps; };
    const Case cases[] = {
        {Door, {1, 3}, {Arrow, Paint, Arrow, Paint}},
        {Paint, {3}, {Paint, Paint}},
        {Eraser, {}, {Eraser}},
        {Eraser, {0}, {Door, Door}},
        {Door, {2, 6, 8}, {Object, Object}},  // flags past the five tools never count
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 9; ++i) w.tboo(i) = false;
        for (int t : c.ticked) w.tboo(t) = true;
        w.ddd(ToolCode) = c.tool;
        for (int expected : c.steps) {
            btmmap(w, 100);
            EXPECT_EQ(w.ddd(ToolCode), expected) << "from tool " << c.tool;
        }
    }
}

TEST_F(MapMouse, PanelZones) {
    struct Case { int zone; int floor, tool, pick, page; };
    auto state = [&] { return std::vector<int>{w.ddd(MapToolFloor), w.ddd(ToolCode), w.ddd(PaintColourPick), w.ddd(MapHelpPage)}; };
    // Floor buttons stop at B1 and B3.
    pressZone(1);
    EXPECT_EQ(w.ddd(MapToolFloor), 0);
    pressZone(2);
    pressZone(2);
    pressZone(2);
    EXPECT_EQ(w.ddd(MapToolFloor), 2);
    pressZone(1);
    EXPECT_EQ(w.ddd(MapToolFloor), 1);
    // Tools, then the paint colours that only the paint tool shows.
    pressZone(12);
    EXPECT_EQ(w.ddd(ToolCode), Object);
    EXPECT_EQ(rowOf(7), -1);
    pressZone(13);
    pressZone(7);
    EXPECT_EQ(w.ddd(PaintColourPick), 2);
    pressZone(14);
    EXPECT_EQ(rowOf(5), -1);
    // Check boxes invert; help tabs turn the page.
    pressZone(22);
    pressZone(24);
    pressZone(22);
    EXPECT_FALSE(w.tboo(2));
    EXPECT_TRUE(w.tboo(4));
    pressZone(92);
    EXPECT_EQ(w.ddd(MapHelpPage), 2);
    EXPECT_EQ(rowOf(92), -1);  // the page shown has no tab zone
    // The floor label changes nothing but still repaints.
    const auto before = state();
    w.offg(BaseFrame).setPen(1, 2, 3);
    w.offg(BaseFrame).fillRect(400, 590, 10, 10);
    w.offg(BaseFrame).setPen(0, 0, 0);
    pressZone(3);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(test::rgbAt(w, BaseFrame, 405, 595), std::make_tuple(239, 239, 239));
}

// Through the tick: press, drags between ticks, and the drag filter of the hit test.
TEST_F(MapMouse, StrokesThroughTheTick) {
    auto press = [&](int x, int y) {
        f.pointer.p = QPoint(x, y);
        canvas1MouseDown(w, x, y, false);
        timer1Action(w);
    };
    auto drag = [&](int x, int y) {
        f.pointer.p = QPoint(x, y);
        canvas1MouseDrag(w, x, y);
        timer1Action(w);
    };
    // A wall stroke dragged onto a check box works the box with every drag handled there.
    press(454, 58);
    drag(478, 58);
    EXPECT_EQ(top(1, 2), 1);
    drag(779, 507);
    EXPECT_TRUE(w.tboo(2));
    drag(780, 508);
    EXPECT_FALSE(w.tboo(2));
    drag(526, 58);  // the anchor stayed on intersection (2, 2): a jump, nothing
    EXPECT_EQ(top(2, 2), 0);
    EXPECT_EQ(top(3, 2), 0);
    EXPECT_EQ(w.sysd(DragAnchor), cross(4, 2));
    timer1Action(w);  // a tick without an event ends the stroke
    EXPECT_EQ(w.sysd(DragAnchor), -1);
    drag(550, 58);
    EXPECT_EQ(top(4, 2), 0);

    // A door stroke dragged onto the panel does nothing there.
    press(442, 94);  // cell (0, 3)
    EXPECT_EQ(w.sysd(DragAnchor), cell(0, 3));
    drag(779, 507);
    EXPECT_FALSE(w.tboo(2));
    EXPECT_EQ(w.sysd(DragAnchor), cell(0, 3));
}

}  // namespace
}  // namespace cw
