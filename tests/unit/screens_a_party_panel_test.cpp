#include "screens/hover.h"
#include "screens/party_panel.h"
#include "screens_a_support.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

using test::Region;

struct PartyPanelPaint : ::testing::Test {
    test::ScreenGame g;
    Window1& w = g.w;

    // Three adventurers in roster rows 2, 5 and 7, in that party order.
    void threeMembers() {
        g.adventurer(2, 1, "アル");
        g.adventurer(5, 3, "ベル");
        g.adventurer(7, 4, "セラ");
        g.party({2, 5, 7});
    }
    // Paints just the panel on the given screen (no screen painter around it).
    void panelOn(int screen, int heal) {
        btver(w, screen);
        mlcls(w, 0);
        gfpt(w, heal);
    }
};

TEST_F(PartyPanelPaint, CardAndButtonRegionsByScreen) {
    threeMembers();
    struct Case { int screen; int cardBase; bool byRow; int cardStyle; int buttonBase; int buttonStyle; };
    const Case cases[] = {
        {ScreenTown, PanelSheetCard, true, HoverMemberUpper, -1, 0},
        {ScreenStorage, PanelSheetCard, true, HoverMemberUpper, -1, 0},
        {ScreenShop, PanelSheetCard, true, HoverMemberUpper, -1, 0},
        {ScreenTavern, PanelSheetCard, true, HoverMemberUpper, PanelTakeOut, HoverLeaveParty},
        {ScreenBattle, -1, false, 0, -1, 0},
    };
    const int rows[3] = {2, 5, 7};
    for (const Case& c : cases) {
        panelOn(c.screen, 0);
        std::vector<Region> want;
        for (int k = 0; k < 3; ++k) {
            const int x = 133 * k + 1;
            if (c.cardBase >= 0)
                want.push_back({0, c.cardBase + (c.byRow ? rows[k] : k), x, 421, 130, 89, c.cardStyle, 100 * k + 53});
            if (c.buttonBase >= 0)
                want.push_back({0, c.buttonBase + rows[k], x, 510, 130, 90, c.buttonStyle, 100 * k + 54});
        }
        EXPECT_EQ(test::liveRegions(w), want) << "screen " << c.screen;
    }
}

TEST_F(PartyPanelPaint, CaveCardsAndSpellButtons) {
    threeMembers();
    btver(w, ScreenCave);
    // Member 0 knows an outside-battle spell, member 1 none, member 2 has fallen.
    gfpt(w, 0);  // fill the battle records, then adjust them
    for (int i = 0; i < 10; ++i) {
        w.pbccom(0, i) = 0;
        w.pbccom(1, i) = 0;
    }
    w.pbccom(0, 0) = 1;
    w.pbccom(0, 3) = 12;
    w.pbccom(1, 0) = 16;  // a spell, but not one for the cave
    w.pbcsta(2, HP) = 0;
    mlcls(w, 0);
    gfpt(w, 1);

    const std::vector<Region> want = {
        {0, PanelCaveCard + 0, 1, 421, 130, 89, HoverCaveMember, 53},
        {0, PanelSpellButton + 0, 1, 510, 130, 90, HoverCaveSpell, 54},
        {0, PanelCaveCard + 1, 134, 421, 130, 89, HoverCaveMember, 153},
        {0, PanelSpellButton + 1, 134, 510, 130, 90, RegionDisabled + HoverCaveSpell, 154},
        {0, PanelCaveCard + 2, 267, 421, 130, 89, HoverCaveMember, 253},
    };
    EXPECT_EQ(test::liveRegions(w), want);
    // Parameter 1 keeps the fallen member fallen.
    EXPECT_EQ(w.pbcsta(2, HP), 0);
}

TEST_F(PartyPanelPaint, EmptyPlacesRegisterNothing) {
    g.adventurer(3);
    g.party({3});
    w.pchad(8, RosterJob) = 0;
    panelOn(ScreenTown, 0);
    const std::vector<Region> want = {{0, PanelSheetCard + 3, 1, 421, 130, 89, HoverMemberUpper, 53}};
    EXPECT_EQ(test::liveRegions(w), want);
}

TEST_F(PartyPanelPaint, ExpandedSheetTabsWalkRoundTheMembers) {
    threeMembers();
    btver(w, ScreenCave);
    w.ddd(PartyPanelMember) = 2;
    mlcls(w, 0);
    gfpt(w, 0);

    // Expanding member 2 puts its tab in key column 0, member 0 in 18, member 1 in 19.
    const auto tabs = test::regionsWithId(w, PanelCaveCard + 2);
    ASSERT_EQ(tabs.size(), 2u);  // the tab and the sheet's left part
    EXPECT_EQ(tabs[0], (Region{0, PanelCaveCard + 2, 267, 421, 130, 22, HoverClosePanel, 53}));
    EXPECT_EQ(tabs[1], (Region{0, PanelCaveCard + 2, 1, 440, 200, 160, HoverClosePanel, 53}));
    EXPECT_EQ(*test::theRegion(w, PanelCaveCard + 0), (Region{0, PanelCaveCard + 0, 1, 421, 130, 22, HoverCardHeader, 1853}));
    EXPECT_EQ(*test::theRegion(w, PanelCaveCard + 1), (Region{0, PanelCaveCard + 1, 134, 421, 130, 22, HoverCardHeader, 1953}));
    EXPECT_TRUE(test::regionsWithId(w, PanelSpellButton + 2).empty());
    // The key position 53 finds the expanded member's tab first.
    EXPECT_EQ(mlkeymap(w, 53), tabs[0].row);
}

TEST_F(PartyPanelPaint, SheetOfAMemberWhoLeftFallsBackToTheCards) {
    g.adventurer(2);
    g.party({2});
    btver(w, ScreenCave);
    w.ddd(PartyPanelMember) = 1;  // party slot 1 is empty
    mlcls(w, 0);
    gfpt(w, 1);
    EXPECT_EQ(test::theRegion(w, PanelCaveCard + 0)->height, 89);
    EXPECT_EQ(w.ddd(PartyPanelMember), 1);  // left as it was
}

TEST_F(PartyPanelPaint, BagSlotRegionsAndMarkerRows) {
    w.pfukuro(0, BagItem) = 312;
    w.pfukuro(3, BagItem) = 1;
    w.pfukuro(15, BagItem) = 331;
    w.pfukuro(16, BagItem) = 331;  // past the last bag index
    mlcls(w, 0);
    gf0ihan(w);
    const std::vector<Region> want = {
        {0, BagSlotRegion + 0, 8, 378, 24, 24, HoverBagCell, 51},
        {0, BagSlotRegion + 3, 80, 378, 24, 24, HoverBagCell, 351},
        {0, BagSlotRegion + 15, 368, 378, 24, 24, HoverBagCell, 1551},
    };
    EXPECT_EQ(test::liveRegions(w), want);
    for (int c : {0, 42, 99}) {
        EXPECT_EQ(w.skhen(c, 50), FocusReset);
        EXPECT_EQ(w.skhen(c, 52), FocusReset);
        EXPECT_EQ(w.skhen(c, 65), -1);  // that one is the panel's
    }
    mlcls(w, 0);
    gfpt(w, 1);
    EXPECT_EQ(w.skhen(7, 65), FocusReset);
    EXPECT_EQ(w.skhen(7, 50), -1);
}

TEST_F(PartyPanelPaint, BagLimitAndUseCountTexts) {
    EXPECT_EQ(bagLimitText(0, 0), "Limit 01");
    EXPECT_EQ(bagLimitText(0, 1), "Limit 00");
    EXPECT_EQ(bagLimitText(9, 0), "Limit 010");
    EXPECT_EQ(bagLimitText(INT32_MAX, 0), "Limit 02147483647");  // extra uses from a damaged save

    struct Case { int item, spent; const char* text; };
    const Case cases[] = {
        {312, 0, "x3"}, {312, 1, "x2"}, {312, 2, ""},  // a consumable of three uses
        {1, 0, ""},                                    // equipment shows no count
        {999, 0, ""},                                  // an unknown number is kind 3
    };
    for (const Case& c : cases) EXPECT_EQ(bagCountText(c.item, c.spent), c.text) << c.item << "/" << c.spent;
}

TEST_F(PartyPanelPaint, GoldAchievementsAtEveryPanelDrawing) {
    w.ptd(PartyGold) = 999;
    panelOn(ScreenTown, 1);
    EXPECT_EQ(w.pabflagd(37, AchievementEarned), 0);
    w.ptd(PartyGold) = 1000;
    panelOn(ScreenTown, 1);
    EXPECT_EQ(w.pabflagd(37, AchievementEarned), 1);
    EXPECT_EQ(w.pabflagd(38, AchievementEarned), 0);
    EXPECT_EQ(w.pjisseki, std::string(1, char(37)));
}

TEST_F(PartyPanelPaint, HealOnlyWithParameterZero) {
    threeMembers();
    panelOn(ScreenTown, 0);
    const int maxHp = w.pbcsta(1, MaxHP);
    w.pbcsta(1, HP) = 2;
    panelOn(ScreenBattle, 1);
    EXPECT_EQ(w.pbcsta(1, HP), 2);
    panelOn(ScreenShop, 0);
    EXPECT_EQ(w.pbcsta(1, HP), maxHp);
}

}  // namespace
}  // namespace cw
