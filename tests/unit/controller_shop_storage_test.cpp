// The storage, the shop and the achievements list.
#include "controller_fixture.h"

#include "data/achievements.h"

namespace cw {
namespace {

using test::ControllerGame;

// Its price of 5 matters twice below: 45 gold buys one Bread and one Stick down to exactly 0, and
// 5 gold is exactly one Bread, so a refused purchase can only come from the count.
constexpr int Bread = 301;  // a consumable, price 5
constexpr int Stick = 1;    // a weapon, price 40

// Only the screen code is set; every other value is the ControllerGame default.
struct Screen : ControllerGame {
    explicit Screen(int screen) { game().ver(ScreenCode) = screen; }
};

// Slot 0 already holds item 302, so the Bread lands in slot 1 with no uses spent, and the storage
// count goes from 3 to 2.
TEST(ControllerStorage, ConsumablesGoIntoTheFirstFreeBagSlot) {
    Screen g(ScreenStorage);
    Window1& w = g.game();
    w.pshoji(Bread) = 3;
    w.pfukuro(0, BagItem) = 302;
    g.act(100 + Bread, 0, 4);
    EXPECT_EQ(w.pfukuro(1, BagItem), Bread);
    EXPECT_EQ(w.pfukuro(1, UsesSpent), 0);
    EXPECT_EQ(w.pshoji(Bread), 2);
    EXPECT_EQ(g.sounds(), std::vector<int>{139});

    // With all 16 bag slots taken, the action still redraws but moves nothing and plays no sound.
    for (int i = 0; i < 16; ++i) w.pfukuro(i, BagItem) = 302;
    g.act(100 + Bread, 0, 4);  // a full bag: silently nothing
    EXPECT_EQ(w.pshoji(Bread), 2);
    EXPECT_TRUE(g.sounds().empty());
    EXPECT_TRUE(g.redrawn());

    w.pshoji(Stick) = 1;
    for (int i = 0; i < 16; ++i) w.pfukuro(i, BagItem) = 0;
    g.act(100 + Stick, 0, 4);  // equipment is only looked at here
    EXPECT_EQ(w.pfukuro(0, BagItem), 0);
    EXPECT_EQ(w.pshoji(Stick), 1);
    EXPECT_TRUE(g.redrawn());
}

// The four cases show the page going from 1 to 0 only when the taken line is at key position 4 and
// no line is registered at position 5. The stored count, 1 or 3, does not change that outcome.
TEST(ControllerStorage, ThePagesOnlyLineTakenGoesBackAPage) {
    struct Case { int count; bool secondLine; int keyPos; int page; };
    for (const Case c : {Case{1, false, 4, 0}, Case{3, false, 4, 0}, Case{3, true, 4, 1}, Case{1, false, 5, 1}}) {
        Screen g(ScreenStorage);
        Window1& w = g.game();
        w.verd(SubPage) = 1;
        w.pshoji(Bread) = c.count;
        mlcls(w, 0);
        const int row = g.region(100 + Bread, 0, c.keyPos);
        if (c.secondLine) g.region(100 + 302, 0, 5);
        g.actRow(row);
        EXPECT_EQ(w.verd(SubPage), c.page) << c.count << c.secondLine << c.keyPos;
    }
}

// The bag holds 301, 302 and 303 with 1, 2 and 3 uses spent. Code 20 sends slot 0 back as one
// whole item and moves the later slots up with their spent uses. The second try hits the 99 of
// item 302, is refused with sound 123, and keeps the focus key position 50.
TEST(ControllerStorage, BagItemsReturnWholeAndTheBagCloses) {
    Screen g(ScreenStorage);
    Window1& w = g.game();
    for (int i = 0; i < 3; ++i) {
        w.pfukuro(i, BagItem) = 301 + i;
        w.pfukuro(i, UsesSpent) = 1 + i;
    }
    w.pshoji(302) = 99;
    w.pshoji(301) = 0;
    g.act(20);
    EXPECT_EQ(w.pshoji(301), 1);
    EXPECT_EQ(w.pfukuro(0, BagItem), 302);
    EXPECT_EQ(w.pfukuro(0, UsesSpent), 2);
    EXPECT_EQ(w.pfukuro(1, BagItem), 303);
    EXPECT_EQ(w.pfukuro(2, BagItem), 0);
    mlcls(w, 0);
    w.sysd(FocusRow) = g.region(20, 0, 50);
    g.actRow(w.sysd(FocusRow));  // a full count takes nothing: the item stays in the bag
    EXPECT_EQ(w.pshoji(302), 99);
    EXPECT_EQ(w.pfukuro(0, BagItem), 302);
    EXPECT_EQ(w.pfukuro(0, UsesSpent), 2);
    EXPECT_EQ(w.pfukuro(1, BagItem), 303);
    EXPECT_EQ(w.ddd(FocusKeyPos), 50);
    EXPECT_EQ(g.sounds(), (std::vector<int>{139, 123}));
}

// The tab is registered at key 302, but afterwards the focus key position is 2 and the page is
// reset to 0. A page button keeps its own key position of 107.
TEST(ControllerStorage, TabsAndPagesKeepTheFocusPlace) {
    Screen g(ScreenStorage);
    Window1& w = g.game();
    w.verd(SubPage) = 2;
    mlcls(w, 0);
    const int tab = g.region(4, 0, 302);  // the tab two to the right of the selected one
    w.sysd(FocusRow) = tab;
    g.actRow(tab);
    EXPECT_EQ(w.verd(SubTab), 2);
    EXPECT_EQ(w.verd(SubPage), 0);
    EXPECT_EQ(w.ddd(FocusKeyPos), 2);

    mlcls(w, 0);
    const int page = g.region(51, 0, 107);
    w.sysd(FocusRow) = page;
    g.actRow(page);
    EXPECT_EQ(w.verd(SubPage), 1);
    EXPECT_EQ(w.ddd(FocusKeyPos), 107);

    // With no focus row and a key position of -1, a tab change leaves the key position at -1.
    w.ddd(FocusKeyPos) = -1;
    w.sysd(FocusRow) = -1;  // no focus: nothing to keep
    g.act(3);
    EXPECT_EQ(w.verd(SubTab), 1);
    EXPECT_EQ(w.ddd(FocusKeyPos), -1);
    g.act(1);
    EXPECT_EQ(w.ver(ScreenCode), ScreenTown);
}

// 5 + 40 spends all 45 gold, and each purchase plays sound 27.
TEST(ControllerShop, BuyingPaysIntoTheStorageAndCountsPurchases) {
    Screen g(ScreenShop);
    Window1& w = g.game();
    w.ptd(PartyGold) = 45;
    g.act(100 + Bread);
    g.act(100 + Stick);
    EXPECT_EQ(w.ptd(PartyGold), 0);
    EXPECT_EQ(w.pshoji(Bread), 1);
    EXPECT_EQ(w.pshoji(Stick), 1);
    EXPECT_EQ(g.sounds(), (std::vector<int>{27, 27}));

    w.pshoji(Bread) = 99;
    w.ptd(PartyGold) = 5;
    mlcls(w, 0);
    w.sysd(FocusRow) = g.region(100 + Bread, 0, 4);
    g.actRow(w.sysd(FocusRow));  // a full count refuses the purchase: the gold stays
    EXPECT_EQ(w.ptd(PartyGold), 5);
    EXPECT_EQ(w.pshoji(Bread), 99);
    // The progress is 2, the two earlier purchases, so the refused one is not counted.
    EXPECT_EQ(w.pabflagd(36, AchievementProgress), 2);
    EXPECT_EQ(w.ddd(FocusKeyPos), 4);
    EXPECT_EQ(g.sounds(), std::vector<int>{123});
    w.pshoji(Bread) = 0;

    // The thirtieth purchase earns the shop's achievement.
    w.ptd(PartyGold) = 1000;
    // i runs from 2 to 29, which is 28 more purchases, taking the progress from 2 to 30. They cost
    // 140 of the 1000 gold.
    for (int i = 2; i < 30; ++i) g.act(100 + Bread);
    EXPECT_EQ(w.pabflagd(36, AchievementEarned), 1);
    EXPECT_EQ(w.pjisseki, std::string(1, static_cast<char>(36)));
    // A purchase past the thirtieth does not append achievement 36 to pjisseki a second time.
    g.act(100 + Bread);
    EXPECT_EQ(w.pjisseki, std::string(1, static_cast<char>(36)));

    g.act(4);
    EXPECT_EQ(w.verd(SubTab), 2);
    EXPECT_EQ(w.ddd(FocusKeyPos), 2);
}

// Code 117 is a line that does nothing visible, so no redraw is requested. Leaving with code 1
// also puts SubTab back to 0.
TEST(ControllerAchievements, PagesAndQuietLines) {
    Screen g(ScreenAchievements);
    Window1& w = g.game();
    g.act(4);
    EXPECT_EQ(w.verd(SubTab), 2);
    EXPECT_EQ(w.ddd(FocusKeyPos), 2);
    g.act(117);
    EXPECT_FALSE(g.redrawn());
    g.act(1);
    EXPECT_EQ(w.ver(ScreenCode), ScreenTown);
    EXPECT_EQ(w.verd(SubTab), 0);
}

}  // namespace
}  // namespace cw
