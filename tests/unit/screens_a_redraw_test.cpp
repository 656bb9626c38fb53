/*
 * Tests the full redraw of the pane at x below 400: screen codes with no painter leave it black
 * with no regions or key bindings, the half from x 400 keeps its pixels and the pen ends black,
 * keyboard focus comes back by a saved key position or the screen's first-focus row, and state
 * left by an earlier redraw is reset. Each case sets the screen through btver or the ScreenCode
 * value and then calls redraw on the test::ScreenGame fixture.
 */
#include "screens/party_panel.h"
#include "screens/town.h"
#include "screens_a_support.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

using test::rgbAt;

struct FullRedraw : ::testing::Test {
    test::ScreenGame g;
    Window1& w = g.w;
};

TEST_F(FullRedraw, ScreensWithoutAPainterLeaveABlackPaneWithoutRegions) {
    // Negative values are included; none of these codes has a painter.
    for (int code : {6, 8, 99, -2, 101}) {
        g.show(ScreenTown);  // regions and a picture to be replaced
        w.ver(ScreenCode) = code;
        g.redraw();
        EXPECT_TRUE(test::liveRegions(w).empty()) << code;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(w.keycont(i), -1) << code;
        // The sample points include the pane's corners (0,0) and (399,599).
        for (auto [x, y] : {std::pair{0, 0}, {50, 100}, {399, 599}, {300, 15}})
            EXPECT_EQ(rgbAt(w, BaseFrame, x, y), std::make_tuple(0, 0, 0)) << code;
    }
}

TEST_F(FullRedraw, TheMapHalfIsNotTouched) {
    // Filling the whole frame with one colour first lets the checks at x 400 and 799 show that the
    // redraw never paints there.
    w.offg(BaseFrame).setPen(10, 200, 30);
    w.offg(BaseFrame).fillRect(0, 0, 800, 600);
    w.offg(BaseFrame).setPen(0, 0, 0);
    for (int screen : {ScreenTown, ScreenTavern, ScreenCave}) {
        g.show(screen);
        EXPECT_EQ(rgbAt(w, BaseFrame, 400, 0), std::make_tuple(10, 200, 30)) << screen;
        EXPECT_EQ(rgbAt(w, BaseFrame, 799, 599), std::make_tuple(10, 200, 30)) << screen;
        EXPECT_EQ(w.offg(BaseFrame).pen(), QColor(0, 0, 0)) << screen;
    }
}

TEST_F(FullRedraw, FocusRestore) {
    g.adventurer(3);
    g.party({3});
    struct Case { int mode, keyPos; bool party; int screen; int wantId; int wantKeyPos; };
    // FirstCardKeyPos finds the first card only when one is drawn with a region; with key position
    // -1 the screen's first-focus row is used, if it has one.
    const Case cases[] = {
        {0, FirstCardKeyPos, true, ScreenTown, -1, -1},         // mouse mode: never a focus
        {1, FirstCardKeyPos, true, ScreenTown, PanelSheetCard + 3, 53},
        {1, FirstCardKeyPos, false, ScreenTown, -1, -1},       // no card drawn
        {1, FirstCardKeyPos, true, ScreenBattle, -1, -1},      // cards without regions
        {1, -1, true, ScreenTown, TownTavern, 0},              // the first-focus row
        {1, -1, true, ScreenCave, -1, -1},                     // the cave sets none
        {1, -1, true, ScreenTitle, -1, -1},                    // nor the title
        {1, 4242, true, ScreenTown, -1, -1},                   // a key position nobody holds
    };
    for (const Case& c : cases) {
        if (c.party) g.party({3});
        else g.party({});
        btver(w, c.screen);
        w.sysd(KeyFocusMode) = c.mode;
        // A stale row 7 makes each no-focus case prove the redraw clears FocusRow to -1.
        w.sysd(FocusRow) = 7;
        w.ddd(FocusKeyPos) = c.keyPos;
        g.redraw();
        EXPECT_EQ(g.focusedId(), c.wantId) << c.screen << "/" << c.keyPos;
        if (c.wantId < 0) EXPECT_EQ(w.sysd(FocusRow), -1) << c.screen << "/" << c.keyPos;
        else EXPECT_EQ(g.focusedKeyPos(), c.wantKeyPos);
        // The saved key position is used up by every redraw, whether or not a region matched it.
        EXPECT_EQ(w.ddd(FocusKeyPos), -1);
        EXPECT_EQ(w.sysd(KeyFocusMode), c.mode);
    }
}

TEST_F(FullRedraw, NothingOfThePreviousRedrawSurvives) {
    g.show(ScreenTown);
    w.ddd(PadRow) = 5;
    w.sysd(CancelRow) = 9;
    // Stale pad row, cancel row and key-table entry; the tavern redraw must set each anew, the
    // cancel row to region 96's row.
    w.skhen(42, 42) = 3;
    btver(w, ScreenTavern);
    g.redraw();
    EXPECT_EQ(w.ddd(PadRow), -1);
    EXPECT_EQ(w.sysd(CancelRow), mlmigi(w, 96));
    EXPECT_EQ(w.skhen(42, 42), -1);
    EXPECT_TRUE(test::regionsWithId(w, TownAchievements).empty());  // a line of the town menu
}

}  // namespace
}  // namespace cw
