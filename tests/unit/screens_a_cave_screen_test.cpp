#include "cave/first_person_view.h"
#include "screens/cave_screen.h"
#include "screens/hover.h"
#include "screens/party_panel.h"
#include "screens_a_support.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

using test::Region;

struct CaveScreenPaint : ::testing::Test {
    test::ScreenGame g;
    Window1& w = g.w;

    CaveScreenPaint() {
        g.adventurer(0, 1, "アル");
        g.adventurer(1, 3, "ベル");
        g.adventurer(2, 4, "セラ");
        g.party({0, 1, 2});
        g.show(ScreenTown);  // the battle records of the party
        btver(w, ScreenCave);
    }
};

TEST_F(CaveScreenPaint, PadRowsCancelRegionAndKeys) {
    w.ddd(ItemsUsedThisTurn) = 2;
    w.pfukuro(1, BagItem) = 312;
    g.redraw();

    const auto all = test::liveRegions(w);
    ASSERT_GE(all.size(), 4u);
    const std::vector<Region> pad = {
        {0, PadForward, 330, 300, 30, 30, HoverRedFrame, -1},
        {1, PadTurnLeft, 300, 330, 30, 30, HoverRedFrame, -1},
        {2, PadAboutFace, 330, 330, 30, 30, HoverRedFrame, -1},
        {3, PadTurnRight, 360, 330, 30, 30, HoverRedFrame, -1},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(all[i], pad[i]);
        EXPECT_EQ(all[i].row, i);
    }
    EXPECT_EQ(w.ddd(PadRow), 3);
    EXPECT_EQ(w.ddd(ItemsUsedThisTurn), 0);

    // The panel and bag follow; the cancel region comes last.
    EXPECT_EQ(test::theRegion(w, PanelCaveCard + 1)->keyPos, 153);
    EXPECT_EQ(test::theRegion(w, BagSlotRegion + 1)->keyPos, 151);
    const auto cancel = test::theRegion(w, CaveCancel);
    ASSERT_TRUE(cancel);
    EXPECT_EQ(*cancel, (Region{0, CaveCancel, 0, 0, 0, 0, HoverNone, -1}));
    EXPECT_EQ(cancel->row, all.back().row);

    for (int i : {KeyDown, KeyUp, KeyLeft, KeyRight, FirstFocusForward, FirstFocusBackward})
        EXPECT_EQ(w.keycont(i), -1) << i;
    EXPECT_EQ(w.keycont(KeyConfirm), BindFocused);
    EXPECT_EQ(w.keycont(KeyCancel), cancel->row);
    EXPECT_EQ(w.sysd(CancelRow), -1);

    // With member 1's sheet expanded a contextual click collapses it.
    w.ddd(PartyPanelMember) = 1;
    g.redraw();
    EXPECT_EQ(w.sysd(CancelRow), mlmigi(w, PanelCaveCard + 1));
    EXPECT_EQ(w.mln(w.sysd(CancelRow), RegionY), 421);
}

TEST_F(CaveScreenPaint, ArrowKeysWalkUntilTheFocusIsOnThePanel) {
    g.redraw();
    g.tap(Key::Up);
    g.tap(Key::Down);
    g.tap(Key::Left);
    g.tap(Key::D);
    EXPECT_EQ(g.activated, (std::vector<int>{0, 2, 1, 3}));  // forward, about-face, left, right

    // The focus on a party card: the same keys move the focus instead.
    g.activated.clear();
    w.sysd(FocusRow) = mlmigi(w, PanelCaveCard + 0);
    g.tap(Key::Right);
    EXPECT_TRUE(g.activated.empty());
    EXPECT_EQ(g.focusedId(), PanelCaveCard + 1);
}

TEST_F(CaveScreenPaint, CornerAchievementOfTheFloorOverSeveralRedraws) {
    w.mxy(Floor) = 0;
    const int corners[4][2] = {{14, 0}, {0, 0}, {14, 14}, {0, 14}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.pabflagd(3, AchievementEarned), 0) << i;
        w.mxy(PosX) = corners[i][0];
        w.mxy(PosY) = corners[i][1];
        g.redraw();
        w.mxy(PosX) = 7;  // a step off the corner, redrawn too
        g.redraw();
    }
    EXPECT_EQ(w.pabflagd(3, AchievementEarned), 1);
    EXPECT_EQ(w.pabflagd(4, AchievementEarned), 0);
    EXPECT_NE(w.pjisseki.find(char(3)), std::string::npos);
}

TEST_F(CaveScreenPaint, FloorChecksOnlyOnTheFirstThreeFloors) {
    // The empty test cave has no chests: a check of achievement 8 (every
    // chest of B3F opened) would hold. Floor index 5 must not reach it.
    w.mxy(Floor) = 5;
    g.redraw();
    EXPECT_EQ(w.pabflagd(8, AchievementEarned), 0);
    EXPECT_TRUE(w.pjisseki.empty());
}

TEST_F(CaveScreenPaint, AllThreeOutOfMagic) {
    w.pbcsta(0, MP) = 0;
    w.pbcsta(1, MP) = 0;
    g.redraw();
    EXPECT_EQ(w.pabflagd(41, AchievementEarned), 0);
    w.pbcsta(2, MP) = 0;
    g.redraw();
    EXPECT_EQ(w.pabflagd(41, AchievementEarned), 1);
    // The cave keeps HP and MP as they are.
    EXPECT_EQ(w.pbcsta(2, MP), 0);
}

}  // namespace
}  // namespace cw
