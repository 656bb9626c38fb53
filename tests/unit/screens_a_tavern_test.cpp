#include "screens/hover.h"
#include "screens/party_panel.h"
#include "screens/tavern.h"
#include "screens_a_support.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

using test::Region;

struct TavernScreenPaint : ::testing::Test {
    test::ScreenGame g;
    Window1& w = g.w;
};

TEST_F(TavernScreenPaint, GridPlacesByRosterAndParty) {
    // Row 0 in the party, row 4 waiting, the others free; roster row 9 is never shown.
    g.adventurer(0);
    g.adventurer(4, 3);
    g.adventurer(9);
    g.party({0});
    g.show(ScreenTavern);

    for (int r = 0; r < 9; ++r) {
        const int c = r % 3, j = r / 3, x = 133 * c + 1, top = 102 * j + 61;
        if (r == 0 || r == 4) {
            const auto cards = test::regionsWithId(w, TavernCard + r);
            ASSERT_FALSE(cards.empty()) << r;
            EXPECT_EQ(cards[0], (Region{0, TavernCard + r, x, top, 130, 51, HoverRosterUpper, 100 * c + 2 * j + 3})) << r;
            EXPECT_TRUE(test::regionsWithId(w, TavernCreate + r).empty()) << r;
        } else {
            EXPECT_EQ(*test::theRegion(w, TavernCreate + r),
                      (Region{0, TavernCreate + r, x, top, 130, 102, HoverCreateCaption, 100 * c + 2 * j + 3}))
                << r;
            EXPECT_EQ(w.skhen(c, 2 * j + 4), FocusRowAbove) << r;
        }
    }
    // The member has no join button, a marker instead (the one region of its
    // id is the party panel's take-out button); its card shows twice (grid and
    // party panel), both opening the sheet.
    EXPECT_EQ(test::theRegion(w, TavernJoin + 0)->y, 510);
    EXPECT_EQ(w.skhen(0, 4), FocusRowAbove);
    EXPECT_EQ(test::regionsWithId(w, TavernCard + 0).size(), 2u);
    EXPECT_EQ(*test::theRegion(w, TavernJoin + 4), (Region{0, TavernJoin + 4, 134, 214, 130, 51, HoverToParty, 106}));
    EXPECT_TRUE(test::regionsWithId(w, TavernCard + 9).empty());
    EXPECT_TRUE(test::regionsWithId(w, TavernJoin + 9).empty());
    // The tavern draws the bag but registers no bag slot.
    w.pfukuro(0, BagItem) = 312;
    g.redraw();
    EXPECT_TRUE(test::regionsWithId(w, BagSlotRegion).empty());

    EXPECT_EQ(*test::theRegion(w, TavernDelete), (Region{0, TavernDelete, 154, 36, 142, 20, HoverArrow, 1}));
    EXPECT_EQ(*test::theRegion(w, TavernBack), (Region{0, TavernBack, 154, 6, 122, 20, HoverArrow, 0}));
}

TEST_F(TavernScreenPaint, JoinButtonsDisabledWhileThePartyIsFull) {
    for (int r = 0; r < 4; ++r) g.adventurer(r);
    g.party({0, 1, 2});
    g.show(ScreenTavern);
    EXPECT_EQ(test::theRegion(w, TavernJoin + 3)->style, RegionDisabled + HoverPartyFull);
    g.party({0, 1});
    g.redraw();
    EXPECT_EQ(test::theRegion(w, TavernJoin + 3)->style, HoverToParty);
    EXPECT_EQ(test::theRegion(w, TavernJoin + 2)->style, HoverToParty);
}

TEST_F(TavernScreenPaint, KeysCancelAndMarkers) {
    g.show(ScreenTavern);
    const int back = mlmigi(w, TavernBack);
    ASSERT_GE(back, 0);
    EXPECT_EQ(w.sysd(CancelRow), back);
    const int want[8] = {BindFocusDown, BindFocusUp, BindFocusLeft, BindFocusRight, BindFocused, back, back, back};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w.keycont(i), want[i]) << i;
    for (int c : {0, 50, 99})
        for (int row : {2, 9, 99}) EXPECT_EQ(w.skhen(c, row), FocusReset) << c << "," << row;
}

TEST_F(TavernScreenPaint, FocusWalk) {
    g.adventurer(1);
    g.adventurer(7);
    g.party({7});
    g.show(ScreenTavern);

    for (Key k : {Key::Up, Key::Left, Key::Right, Key::Down}) {
        w.sysd(FocusRow) = -1;
        g.tap(k);
        EXPECT_EQ(g.focusedId(), TavernBack);
    }
    g.tap(Key::Down);
    EXPECT_EQ(g.focusedId(), TavernDelete);
    g.tap(Key::Down);  // past the marker row 2 to the first place
    EXPECT_EQ(g.focusedId(), TavernCreate + 0);
    g.tap(Key::Right);
    EXPECT_EQ(g.focusedId(), TavernCard + 1);
    g.tap(Key::Down);
    EXPECT_EQ(g.focusedId(), TavernJoin + 1);
    // Along the button row past a free place: the marker lifts to the place above.
    g.tap(Key::Right);
    EXPECT_EQ(g.focusedId(), TavernCreate + 2);

    // Down from the last grid row's buttons: past marker row 9 to column 0, on
    // to the first party card.
    w.sysd(FocusRow) = mlkeymap(w, 100 * 2 + 7);  // the free place of row 8
    g.tap(Key::Down);
    EXPECT_EQ(g.focusedKeyPos(), FirstCardKeyPos);
    EXPECT_EQ(g.focusedId(), TavernCard + 7);

    // With no party the walk wraps through rows 65 and 99 to "戻る".
    g.party({});
    g.redraw();
    w.sysd(FocusRow) = mlkeymap(w, 7);
    g.tap(Key::Down);
    EXPECT_EQ(g.focusedId(), TavernBack);
    EXPECT_TRUE(g.activated.empty());
}

}  // namespace
}  // namespace cw
