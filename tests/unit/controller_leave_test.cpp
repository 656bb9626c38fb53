// Leaving the cave: stairs up from the first floor, the return item and the
// return gate all end in the town with the return report.
#include "controller_fixture.h"

#include "data/achievements.h"

namespace cw {
namespace {

using test::ControllerGame;

// The party is on floor 0 at (6, 3), and all five message lines are filled, so expectReport can
// prove that leaving blanks them.
struct Leaving : ControllerGame {
    Leaving() {
        Window1& w = game();
        w.ver(ScreenCode) = ScreenCave;
        w.mxy(Floor) = 0;
        w.mxy(PosX) = 6;
        w.mxy(PosY) = 3;
        for (int i = 0; i < 5; ++i) w.mess(i) = "old line";
    }
    // sounds() empties the record, so sound 8 must be the only one played on the way out.
    void expectReport() {
        Window1& w = game();
        EXPECT_EQ(w.ver(ScreenCode), ScreenTown);
        EXPECT_EQ(w.ver(DialogId), DlgReturnReport);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(w.mess(i), "");
        EXPECT_EQ(sounds(), std::vector<int>{8});
        // The walk has ended but the expedition not: the position stays until the report is finished.
        EXPECT_EQ(w.mxy(PosX), 6);
        EXPECT_EQ(w.mxy(PosY), 3);
    }
};

TEST(ControllerLeaving, EveryWayOutShowsTheReturnReport) {
    // Way 0 is code 60 on the stairs-up panel from floor 0. Way 1 confirms the return item in slot
    // 0 with code 2. Way 2 confirms the gate with code 2.
    for (int way = 0; way < 3; ++way) {
        Leaving g;
        Window1& w = g.game();
        w.pfukuro(0, BagItem) = 391;
        if (way == 0) {
            w.ver(DialogId) = DlgStairsUp;
            g.act(60);
        } else if (way == 1) {
            w.ver(DialogId) = DlgReturnByItem;
            w.ddd(PendingItemSlot) = 0;
            g.act(2);
        } else {
            w.ver(DialogId) = DlgReturnGate;
            g.act(2);
        }
        g.expectReport();
        // Only the item way spends item 391. The stairs and the gate leave it in the bag.
        EXPECT_EQ(w.pfukuro(0, BagItem), way == 1 ? 0 : 391) << way;
    }
}

TEST(ControllerLeaving, TheReturnItemLeavesTheBagWholeAndTheRestMovesUp) {
    Leaving g;
    Window1& w = g.game();
    for (int i = 0; i < 16; ++i) {
        w.pfukuro(i, BagItem) = 301 + i;
        w.pfukuro(i, UsesSpent) = i;
    }
    // The return item sits in slot 3 of a full 16-row bag. After it is used, rows 4 to 15 move up
    // one row together with their UsesSpent, and row 15 ends empty.
    w.pfukuro(3, BagItem) = 391;
    w.ver(DialogId) = DlgReturnByItem;
    w.ddd(PendingItemSlot) = 3;
    g.act(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.pfukuro(i, BagItem), 301 + i);
    for (int i = 3; i < 15; ++i) {
        EXPECT_EQ(w.pfukuro(i, BagItem), 302 + i) << i;
        EXPECT_EQ(w.pfukuro(i, UsesSpent), i + 1) << i;
    }
    EXPECT_EQ(w.pfukuro(15, BagItem), 0);
}

TEST(ControllerLeaving, CancellingKeepsTheItemAndThePartyInTheCave) {
    // Code 1 declines either confirmation. The panel closes without a sound, and the item and the
    // party stay where they were.
    for (int dialog : {DlgReturnByItem, DlgReturnGate}) {
        Leaving g;
        Window1& w = g.game();
        w.pfukuro(0, BagItem) = 391;
        w.ddd(PendingItemSlot) = 0;
        w.ver(DialogId) = dialog;
        g.act(1);
        EXPECT_EQ(w.ver(ScreenCode), ScreenCave);
        EXPECT_EQ(w.ver(DialogId), 0);
        EXPECT_EQ(w.pfukuro(0, BagItem), 391);
        EXPECT_TRUE(g.sounds().empty());
    }
}

TEST(ControllerLeaving, TheFirstGateUnlocksTheSecondScenarioOnce) {
    Leaving g;
    Window1& w = g.game();
    w.setd(SecondQuestUnlocked) = 0;
    // The coins let an achievement land in pjisseki ahead of the unlock's entry, so the order of
    // the two bytes is checked.
    for (int i = 0; i < 4; ++i) w.pfukuro(i, BagItem) = 801;  // four copper coins
    w.ver(DialogId) = DlgReturnGate;
    g.act(2);
    EXPECT_EQ(w.setd(SecondQuestUnlocked), 1);
    // The coins' achievement first, then the notice.
    EXPECT_EQ(w.pjisseki, std::string("\x10\xFF"));

    // A second gate trip with the flag already set appends nothing to pjisseki.
    w.ver(ScreenCode) = ScreenCave;
    w.ver(DialogId) = DlgReturnGate;
    g.act(2);
    EXPECT_EQ(w.pjisseki, std::string("\x10\xFF"));
}

TEST(ControllerLeaving, CornersOfThisExpeditionNoLongerCount) {
    Leaving g;
    Window1& w = g.game();
    // Flags 1 and 3 of row 3 are set. Leaving by the stairs must clear all four.
    w.pabflagd(3, CornerFlag1) = 1;
    w.pabflagd(3, CornerFlag1 + 2) = 1;
    w.ver(DialogId) = DlgStairsUp;
    g.act(60);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(w.pabflagd(3, CornerFlag1 + k), 0);
}

}  // namespace
}  // namespace cw
