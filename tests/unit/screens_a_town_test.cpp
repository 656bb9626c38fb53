#include "screens/hover.h"
#include "screens/party_panel.h"
#include "screens/town.h"
#include "screens_a_support.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

using test::Region;

struct TownScreenPaint : ::testing::Test {
    test::ScreenGame g;
    Window1& w = g.w;
};

TEST_F(TownScreenPaint, MenuLinesWithTheirRegionsKeysAndStyles) {
    g.adventurer(4);
    g.party({4});
    w.ddd(CurrentSaveSlot) = 3;
    g.show(ScreenTown);

    struct Line { int id, n; };
    const Line lines[] = {{TownTavern, 1}, {TownShop, 2},  {TownCave, 3},          {TownStorage, 4}, {TownAchievements, 5},
                          {TownSave, 6},   {TownLoad, 7},  {TownOverwriteSave, 8}, {TownMapLoad, 9}};
    for (const Line& l : lines) {
        const auto r = test::theRegion(w, l.id);
        ASSERT_TRUE(r) << l.id;
        EXPECT_EQ(*r, (Region{0, l.id, 4, 43 + 20 * (l.n - 1), 117, 20, HoverArrow, l.n - 1})) << l.id;
    }
    EXPECT_TRUE(test::regionsWithId(w, 104).empty());
    // The menu frame lies under its lines; the Tips frame is registered too.
    const auto frames = test::regionsWithId(w, FrameRegionId);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], (Region{0, FrameRegionId, 0, 37, 125, 190, 100, -1}));
    EXPECT_EQ(frames[1], (Region{0, FrameRegionId, 40, 260, 340, 70, 100, -1}));

    EXPECT_EQ(w.keycont(KeyDown), BindFocusDown);
    EXPECT_EQ(w.keycont(KeyUp), BindFocusUp);
    EXPECT_EQ(w.keycont(KeyLeft), BindFocusLeft);
    EXPECT_EQ(w.keycont(KeyRight), BindFocusRight);
    EXPECT_EQ(w.keycont(KeyConfirm), BindFocused);
    EXPECT_EQ(w.keycont(KeyCancel), -1);
    EXPECT_EQ(w.keycont(FirstFocusForward), mlmigi(w, TownTavern));
    EXPECT_EQ(w.keycont(FirstFocusBackward), -1);
    EXPECT_EQ(w.sysd(CancelRow), -1);
    EXPECT_EQ(w.ddd(PadRow), -1);
}

TEST_F(TownScreenPaint, CaveLineNeedsAPartyAndOverwriteNeedsASlot) {
    struct Case { int partyRow, saveSlot; int caveStyle, overwriteStyle; const char* overwriteText; };
    const Case cases[] = {
        {-1, -1, 101, 101, "上書きセーブ"},
        {0, 0, 1, 1, "上書きセーブ(0)"},  // the slot index as stored
        {2, 9, 1, 1, "上書きセーブ(9)"},
    };
    for (const Case& c : cases) {
        if (c.partyRow >= 0) {
            g.adventurer(c.partyRow);
            g.party({c.partyRow});
        } else {
            g.party({});
        }
        w.ddd(CurrentSaveSlot) = c.saveSlot;
        g.show(ScreenTown);
        EXPECT_EQ(test::theRegion(w, TownCave)->style, c.caveStyle) << c.partyRow;
        EXPECT_EQ(test::theRegion(w, TownOverwriteSave)->style, c.overwriteStyle) << c.saveSlot;
        EXPECT_EQ(overwriteSaveLine(c.saveSlot), c.overwriteText);
    }
}

TEST_F(TownScreenPaint, FocusWalkThroughMenuPanelAndBag) {
    g.adventurer(0);
    g.adventurer(1);
    g.party({0, 1});
    g.show(ScreenTown);

    // Nothing focused: up and left do nothing, down and right focus "酒場".
    g.tap(Key::Up);
    EXPECT_EQ(w.sysd(FocusRow), -1);
    g.tap(Key::Left);
    EXPECT_EQ(w.sysd(FocusRow), -1);
    g.tap(Key::Right);
    EXPECT_EQ(g.focusedId(), TownTavern);

    // Up from "酒場" wraps through row 99 and the panel's marker row 65 to
    // the first party card.
    g.tap(Key::Up);
    EXPECT_EQ(g.focusedKeyPos(), FirstCardKeyPos);
    EXPECT_EQ(g.focusedId(), PanelSheetCard + 0);

    // Down from "マップロード": past the empty bag row to the party card...
    w.sysd(FocusRow) = mlmigi(w, TownMapLoad);
    g.tap(Key::Down);
    EXPECT_EQ(g.focusedKeyPos(), FirstCardKeyPos);

    // ...or into bag slot 0 when it holds an item.
    w.pfukuro(0, BagItem) = 312;
    g.redraw();
    w.sysd(FocusRow) = mlmigi(w, TownMapLoad);
    g.tap(Key::Down);
    EXPECT_EQ(g.focusedId(), BagSlotRegion + 0);
    EXPECT_EQ(g.focusedKeyPos(), BagFocusRow);

    // Nothing was activated by the moves.
    EXPECT_TRUE(g.activated.empty());
}

TEST_F(TownScreenPaint, EveryRedrawHealsTheParty) {
    g.adventurer(5, 2);
    g.party({5});
    g.show(ScreenTown);
    const int maxHp = w.pbcsta(0, MaxHP), maxMp = w.pbcsta(0, MaxMP);
    ASSERT_GT(maxHp, 0);
    w.pbcsta(0, HP) = 1;
    w.pbcsta(0, MP) = 0;
    g.redraw();
    EXPECT_EQ(w.pbcsta(0, HP), maxHp);
    EXPECT_EQ(w.pbcsta(0, MP), maxMp);
    EXPECT_EQ(w.pbct(0, CombatantName), "ハルモス");
}

}  // namespace
}  // namespace cw
