#include "fixture.h"
#include "shell/drawing.h"
#include "shell/regions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cw {
namespace {

struct Regions : ::testing::Test {
    test::GameFixture f{false};
    Window1& w = f.game();
    Regions() {
        knoff(w, 800, 600, BaseFrame, 0);
        knoff(w, 800, 600, ShownFrame, 0);
        mlcls(w, 0);
    }
    std::vector<int> row(int r) {
        std::vector<int> v;
        for (int c = 0; c < 7; ++c) v.push_back(w.mln(r, c));
        return v;
    }
};

TEST_F(Regions, ClearingEmptiesTableBindingsAndGrid) {
    mlhan(w, 5, 1, 2, 3, 4, 0, 203);
    w.ddd(PadRow) = 3;
    w.sysd(CancelRow) = 0;
    w.keycont(9) = 4;
    w.skhen(99, 99) = 7;
    w.sysd(FocusRow) = 0;
    w.ddd(FocusKeyPos) = 203;

    mlcls(w, 0);

    EXPECT_EQ(w.mln(0, RegionId), 0);
    EXPECT_EQ(mlget(w), 0);
    EXPECT_EQ(w.ddd(PadRow), -1);
    EXPECT_EQ(w.sysd(CancelRow), -1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w.keycont(i), -1) << i;
    EXPECT_EQ(w.skhen(2, 3), -1);
    EXPECT_EQ(w.skhen(99, 99), -1);
    EXPECT_EQ(w.skhen(0, 0), -1);
    // Focus state belongs to the full redraw, not to the clearing.
    EXPECT_EQ(w.sysd(FocusRow), 0);
    EXPECT_EQ(w.ddd(FocusKeyPos), 203);
}

TEST_F(Regions, RegistrationFillsRowsInOrderAndTheFocusGrid) {
    mlhan(w, 7, 10, 20, 30, 40, 2, 305);
    EXPECT_EQ(row(0), (std::vector<int>{7, 10, 20, 30, 40, 2, 305}));
    EXPECT_EQ(w.skhen(3, 5), 0);
    mlhan(w, 8, 0, 0, 5, 5, 0, -1);  // takes no part in keyboard focus
    EXPECT_EQ(mlget(w), 2);

    // A frame takes a row; lines with an id take one each, labels none.
    const int frame = mlset(w, 0, 37, 125, 100, 0);
    EXPECT_EQ(frame, 2);
    EXPECT_EQ(row(frame), (std::vector<int>{FrameRegionId, 0, 37, 125, 100, 100, -1}));
    mlmoji(w, "a", 1, 100, frame, 0, 1);
    mlmoji(w, "label", 2, 0, frame, 0, 2);
    mlmoji(w, "indent", 3, -40, frame, 0, 3);
    mlmoji(w, "c", 4, 101, frame, 101, 4);
    EXPECT_EQ(row(3), (std::vector<int>{100, 4, 43, 117, 20, 0, 1}));
    EXPECT_EQ(row(4), (std::vector<int>{101, 4, 37 + 60 + 6, 117, 20, 101, 4}));
    EXPECT_EQ(mlget(w), 5);
    EXPECT_EQ(w.skhen(0, 1), 3);
    EXPECT_EQ(w.skhen(0, 2), -1);  // a label's key position is ignored
    EXPECT_EQ(w.skhen(0, 3), -1);
    EXPECT_EQ(w.skhen(0, 4), 4);   // a disabled line can still take the focus

    // A cell written twice keeps the later row.
    mlhan(w, 9, 0, 0, 1, 1, 0, 1);
    EXPECT_EQ(w.skhen(0, 1), 5);
}

TEST_F(Regions, RightHalfLinesAndRightAlignedLabels) {
    const int frame = mlset(w, 10, 50, 201, 100, 0);
    mlmoji(w, "r", 102, 30, frame, 0, -1);
    // x = trunc(10 + 100.5 + 4), width = trunc(100.5 - 8), second line of the right half
    EXPECT_EQ(row(frame + 1), (std::vector<int>{30, 114, 50 + 20 + 6, 92, 20, 0, -1}));

    // Text places, checked against plain knstr calls on a second buffer.
    struct Case { const char* text; int line, id, style; int x, y, textStyle; };
    const Case cases[] = {
        {"右", 102, 31, 0, 10 + 125, 50 + 40, 0},   // right half: trunc(fx + fw / 2 + 25)
        {"99", 1, -60, 99, 70, 70, 20},              // style 99, negative id: right-aligned at fx + 60
        {"99", 1, -60, 199, 70, 70, 23},             // the same, disabled: grey
        {"l", 1, -60, 0, 70, 70, 0},
    };
    for (const auto& c : cases) {
        knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
        knnuri(w, 0, 0, 400, 600, ShownFrame, FillBlack);
        w.mln(frame, RegionId) = FrameRegionId;
        mlmoji(w, c.text, c.line, c.id, frame, c.style, -1);
        knstr(w, c.text, c.x, c.y, c.textStyle, ShownFrame);
        const QImage a = w.offg(BaseFrame).image().copy(0, 0, 400, 600);
        const QImage b = w.offg(ShownFrame).image().copy(0, 0, 400, 600);
        EXPECT_TRUE(a == b) << c.text << " line " << c.line << " style " << c.style;
    }
}

TEST_F(Regions, LookupsByIdAndKeyPosition) {
    mlhan(w, 50, 0, 0, 1, 1, 0, 100);
    mlhan(w, 60, 0, 0, 1, 1, 0, 200);
    mlhan(w, 50, 0, 0, 1, 1, 0, 200);
    EXPECT_EQ(mlmigi(w, 50), 0);   // the lowest of two rows with one id
    EXPECT_EQ(mlmigi(w, 60), 1);
    EXPECT_EQ(mlmigi(w, 61), -1);
    EXPECT_EQ(mlkeymap(w, 200), 1);
    EXPECT_EQ(mlkeymap(w, 300), -1);

    // A freed row keeps its old columns but is never returned by key position.
    mlcls(w, 0);
    EXPECT_EQ(w.mln(1, KeyPos), 200);
    EXPECT_EQ(mlkeymap(w, 200), -1);
    mlhan(w, 70, 0, 0, 1, 1, 0, -1);
    EXPECT_EQ(mlkeymap(w, 200), -1);
}

TEST_F(Regions, AFullTableRefusesFurtherRegistrations) {
    for (int i = 0; i < 100; ++i) mlhan(w, 1 + i, i, 0, 1, 1, 0, i);
    ASSERT_EQ(mlget(w), -1);
    const std::vector<int> last = row(99);

    EXPECT_NO_THROW(mlhan(w, 500, 1, 1, 1, 1, 0, 4000));
    EXPECT_EQ(w.skhen(40, 0), -1);
    int frame = 0;
    EXPECT_NO_THROW(frame = mlset(w, 0, 0, 100, 100, 0));
    EXPECT_EQ(frame, -1);
    EXPECT_NO_THROW(mlmoji(w, "x", 1, 600, frame, 0, 4001));
    EXPECT_EQ(w.skhen(40, 1), -1);
    EXPECT_EQ(mlmigi(w, 500), -1);
    EXPECT_EQ(mlmigi(w, 600), -1);
    EXPECT_EQ(row(99), last);

    // A line in a frame registered before the table filled is drawn but not registered.
    mlcls(w, 0);
    const int early = mlset(w, 0, 0, 100, 100, 0);
    for (int i = 0; i < 99; ++i) mlhan(w, 1 + i, 0, 0, 1, 1, 0, -1);
    EXPECT_NO_THROW(mlmoji(w, "x", 1, 700, early, 0, 4002));
    EXPECT_EQ(mlmigi(w, 700), -1);
    EXPECT_EQ(w.skhen(40, 2), -1);
}

// The lit pixels of one list line: leftmost x and brightest channel.
struct Ink { int left = 9999; int brightest = 0; };
Ink inkIn(Window1& w, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const auto [r, g, b] = test::rgbAt(w, BaseFrame, x, y);
            const int m = std::max({r, g, b});
            if (m == 0) continue;
            ink.left = std::min(ink.left, x);
            ink.brightest = std::max(ink.brightest, m);
        }
    return ink;
}

TEST_F(Regions, ListLinesAreIndentedAndColouredByIdAndStyle) {
    struct Case { int id, style, textX, brightest; };
    // Frame at x 100: registered lines start at 125, labels at 116, negative ids indent by |id|.
    const Case cases[] = {{100, 0, 125, 255}, {100, 101, 125, 120}, {100, 199, 125, 120},
                          {100, 200, 125, 255}, {0, 0, 116, 255}, {-60, 0, 160, 255},
                          {-60, 150, 160, 120}};
    for (const Case& c : cases) {
        mlcls(w, 0);
        knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
        mlhan(w, FrameRegionId, 100, 37, 200, 200, 100, -1);  // the frame, without drawing it
        mlmoji(w, "田田", 2, c.id, 0, c.style, -1);
        // Line 2 spans y 37 + 40 - 14 .. 37 + 40 + 5.
        const Ink ink = inkIn(w, 0, 63, 399, 82);
        EXPECT_GE(ink.left, c.textX) << "id " << c.id << " style " << c.style;
        EXPECT_LE(ink.left, c.textX + 2) << "id " << c.id << " style " << c.style;
        EXPECT_EQ(ink.brightest, c.brightest) << "id " << c.id << " style " << c.style;
        EXPECT_EQ(inkIn(w, 0, 0, 399, 62).brightest, 0) << "text above its line";
    }
}

}  // namespace
}  // namespace cw
