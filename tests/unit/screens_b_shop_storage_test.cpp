// The shop and the storage: the regions and keys they register, the tab strip,
// the pages of the storage and how its focus survives a line that has gone.
#include "screens_a_support.h"

#include "data/item_lists.h"
#include "data/items.h"
#include "screens/shop.h"
#include "screens/storage.h"
#include "shell/text.h"

#include <gtest/gtest.h>
#include <vector>

namespace cw {
namespace {

using test::Region;
using test::ScreenGame;

int price(int item) { return ival(datitem(-1, item)); }

// The tab regions of a five-tab strip at x 20 with tab `s` selected.
std::vector<Region> goodsTabs(int s) {
    std::vector<Region> tabs;
    for (int k = 0; k < 5; ++k) tabs.push_back({0, 2 + k, 20 + 60 * k, 31, 55, 22, 14, 100 * ((k - s + 20) % 20) + 2});
    return tabs;
}

std::vector<Region> withoutFrames(const std::vector<Region>& all, int maxId) {
    std::vector<Region> out;
    for (const Region& r : all)
        if (r.id != FrameRegionId && r.id < maxId) out.push_back(r);
    return out;
}

TEST(ScreensBShop, RegionsOfTheConsumablesTab) {
    ScreenGame g;
    // The dearest good costs exactly the gold: still affordable; the second one
    // costs one gold more than the party has.
    const int first = datiNo(0, 10), second = datiNo(1, 10);
    ASSERT_GT(price(second), 1);
    g.w.ptd(PartyGold) = price(second) - 1;
    ASSERT_LE(price(first), g.w.ptd(PartyGold));
    g.w.sysd(InfoFrameRow) = 42;
    g.show(ScreenShop);

    std::vector<Region> expected = {{0, 1, 154, 6, 122, 20, 1, 0}};
    for (int i = 0; i < 10; ++i) {
        const int item = datiNo(i, 10);
        if (item <= 0) continue;
        const int style = price(item) <= g.w.ptd(PartyGold) ? 13 : 113;
        expected.push_back({0, 100 + item, 24, 56 + 20 * i, 372, 20, style, 4 + i});
    }
    for (const Region& r : goodsTabs(0)) expected.push_back(r);
    EXPECT_EQ(withoutFrames(test::liveRegions(g.w), 1000), expected);
    EXPECT_EQ(test::theRegion(g.w, 100 + second)->style, 113);
    // No who-can-equip box on the consumables tab: the information frame stays.
    EXPECT_EQ(g.w.sysd(InfoFrameRow), 42);

    const int back = mlmigi(g.w, 1);
    EXPECT_EQ(g.w.sysd(CancelRow), back);
    const std::vector<int> keys = {101, 121, 141, 161, 100, back, back, back};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(g.w.keycont(k), keys[k]) << "key binding " << k;
    for (int c : {0, 37, 99})
        for (int r : {1, 3, 49}) EXPECT_EQ(g.w.skhen(c, r), 101) << c << "," << r;
}

TEST(ScreensBShop, AuxiliaryTabHasTwoGoodsAndTheWhoCanEquipBox) {
    ScreenGame g;
    g.w.ptd(PartyGold) = 100000;
    g.show(ScreenShop);
    g.w.verd(SubTab) = 3;
    g.redraw();
    int lines = 0;
    for (const Region& r : test::liveRegions(g.w)) lines += r.id > 100 && r.id < 1000;
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(test::theRegion(g.w, 5)->keyPos, 2);     // the selected tab is key column 0
    EXPECT_EQ(test::theRegion(g.w, 6)->keyPos, 102);
    EXPECT_EQ(test::theRegion(g.w, 2)->keyPos, 1702);  // to its left: 17, 18, 19
    // The box's frame is the information frame.
    const int info = g.w.sysd(InfoFrameRow);
    EXPECT_EQ(g.w.mln(info, RegionX), 50);
    EXPECT_EQ(g.w.mln(info, RegionY), 280);
}

TEST(ScreensBShop, KeyboardWalksBackTabsAndGoods) {
    ScreenGame g;
    g.w.ptd(PartyGold) = 100000;
    g.show(ScreenShop);
    g.tap(Key::Down);
    EXPECT_EQ(g.focusedId(), 1);
    g.tap(Key::Down);
    EXPECT_EQ(g.focusedId(), 2);
    g.tap(Key::Down);
    EXPECT_EQ(g.focusedId(), 100 + datiNo(0, 10));
    g.tap(Key::Up);
    EXPECT_EQ(g.focusedId(), 2);
    g.tap(Key::Left);  // wraps from the first tab to the last
    EXPECT_EQ(g.focusedId(), 6);
    g.tap(Key::Right);
    EXPECT_EQ(g.focusedId(), 2);
    g.tap(Key::Up);
    EXPECT_EQ(g.focusedId(), 1);
    g.tap(Key::Z);
    ASSERT_EQ(g.activated.size(), 1u);
    EXPECT_EQ(g.w.mln(g.activated[0], RegionId), 1);
}

// Fills the first n items of storage tab `tab` with one of each.
void store(Window1& w, int tab, int n) {
    for (int i = 0; i < n; ++i) w.pshoji(datiNo(i, tab + 1)) = 1;
}

std::vector<Region> listLines(Window1& w) {
    std::vector<Region> out;
    for (const Region& r : test::liveRegions(w))
        if (r.id >= 100 && r.id < 1000) out.push_back(r);
    return out;
}

std::vector<Region> pageTabs(Window1& w) {
    std::vector<Region> out;
    for (const Region& r : test::liveRegions(w))
        if (r.id >= 50 && r.id < 60) out.push_back(r);
    return out;
}

bool hasTipsBox(Window1& w) {
    for (const Region& r : test::liveRegions(w))
        if (r.id == FrameRegionId && r.x == 40 && r.y == 280 && r.width == 340 && r.height == 70) return true;
    return false;
}

TEST(ScreensBStorage, PagesAndTheTipsBoxFollowTheStoredKinds) {
    struct Case {
        int tab, kinds, page;
        int lines, pages;
        bool tips;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0, 1, true},   {0, 10, 0, 10, 1, true}, {0, 11, 0, 11, 1, false},
        {0, 15, 0, 15, 1, false}, {0, 16, 0, 15, 2, false}, {0, 16, 1, 1, 2, false},
        {1, 11, 0, 10, 2, false}, {1, 11, 1, 1, 2, false}, {3, 46, 4, 6, 5, false},
        {2, 3, 5, 0, 1, false},  // a page past the last: an empty list
    };
    for (const Case& c : cases) {
        ScreenGame g;
        store(g.w, c.tab, c.kinds);
        g.show(ScreenStorage);
        g.w.verd(SubTab) = c.tab;
        g.w.verd(SubPage) = c.page;
        g.redraw();
        const auto lines = listLines(g.w);
        const auto tabs = pageTabs(g.w);
        EXPECT_EQ(lines.size(), static_cast<size_t>(c.lines)) << "tab " << c.tab << " kinds " << c.kinds;
        ASSERT_EQ(tabs.size(), static_cast<size_t>(c.pages)) << "tab " << c.tab << " kinds " << c.kinds;
        EXPECT_EQ(hasTipsBox(g.w), c.tips) << "tab " << c.tab << " kinds " << c.kinds;
        // Page tabs are drawn last page first, each 60 pixels below the one before.
        for (const Region& t : tabs)
            EXPECT_EQ(t, (Region{0, t.id, 1, 70 + 60 * (t.id - 50), 22, 55, 14, -1}));
        // Lines fill the page from the top, keyed from row 4.
        for (size_t p = 0; p < lines.size(); ++p) {
            EXPECT_EQ(lines[p].y, 56 + 20 * static_cast<int>(p));
            EXPECT_EQ(lines[p].keyPos, 4 + static_cast<int>(p));
            EXPECT_EQ(lines[p].style, 13);
        }
        if (!lines.empty()) {
            // The first line of the page is the list's (page x page size)-th stored item.
            EXPECT_EQ(lines[0].id, 100 + datiNo(c.page * storagePageSize(c.tab), c.tab + 1));
        }
    }
}

TEST(ScreensBStorage, ItemsNotInStorageTakeNoPlace) {
    ScreenGame g;
    g.w.pshoji(datiNo(0, 1)) = 0;
    g.w.pshoji(datiNo(1, 1)) = 4;
    g.w.pshoji(datiNo(5, 1)) = 99;
    g.show(ScreenStorage);
    const auto lines = listLines(g.w);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].id, 100 + datiNo(1, 1));
    EXPECT_EQ(lines[1].id, 100 + datiNo(5, 1));
    EXPECT_EQ(lines[1].y, 76);
}

TEST(ScreensBStorage, PageFlipCellsAndBindings) {
    ScreenGame g;
    store(g.w, 2, 25);  // three pages
    g.show(ScreenStorage);
    g.w.verd(SubTab) = 2;
    g.w.verd(SubPage) = 0;
    g.redraw();
    for (int r = 4; r <= 23; ++r) {
        EXPECT_EQ(g.w.skhen(99, r), 250 + 2) << "previous page, row " << r;
        EXPECT_EQ(g.w.skhen(1, r), 250 + 1) << "next page, row " << r;
    }
    EXPECT_EQ(g.w.skhen(99, 24), -1);
    for (int c : {0, 50, 99}) {
        EXPECT_EQ(g.w.skhen(c, 1), 101);
        EXPECT_EQ(g.w.skhen(c, 3), 101);
    }
    const int back = mlmigi(g.w, 1);
    EXPECT_EQ(g.w.sysd(CancelRow), back);
    const std::vector<int> keys = {101, 121, 141, 161, 100, back, back, back};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(g.w.keycont(k), keys[k]) << "key binding " << k;

    // From the last page, right turns to page 1; left from page 1 to the last.
    g.w.verd(SubPage) = 2;
    g.redraw();
    EXPECT_EQ(g.w.skhen(1, 4), 250);
    EXPECT_EQ(g.w.skhen(99, 4), 251);
}

TEST(ScreensBStorage, LeftAndRightOnALineActivateThePageTabs) {
    ScreenGame g;
    store(g.w, 1, 12);
    g.show(ScreenStorage);
    g.w.verd(SubTab) = 1;
    g.w.sysd(KeyFocusMode) = 1;
    g.w.ddd(FocusKeyPos) = 5;  // the second line
    g.redraw();
    ASSERT_EQ(g.focusedKeyPos(), 5);
    g.tap(Key::Right);
    g.tap(Key::Left);
    ASSERT_EQ(g.activated.size(), 2u);
    EXPECT_EQ(g.w.mln(g.activated[0], RegionId), 51);
    EXPECT_EQ(g.w.mln(g.activated[1], RegionId), 51);  // two pages: the previous one is page 2 too
    EXPECT_EQ(g.focusedKeyPos(), 5);
}

TEST(ScreensBStorage, FocusMovesToTheNearestLineOrSlotWhenItsOwnHasGone) {
    struct Case {
        int kinds, page, asked, bag, lands;
    };
    // bag: how many leading bag slots hold an item.
    const std::vector<Case> cases = {
        {3, 0, 6, 0, 6},      // the line is still there
        {3, 0, 7, 0, 6},      // the last line has gone: the line above
        {0, 0, 4, 0, 0},      // the only line of page 1 has gone: "戻る"
        {11, 1, 5, 0, 0},     // nothing on the page at all: "戻る"
        {3, 0, 451, 2, 151},  // an emptied bag slot: the nearest occupied on its left
        {3, 0, 51, 0, 0},     // bag slot 0 emptied, none left of it: "戻る"
        {3, 0, 30, 0, 30},    // rows 24..50 are left as they are
    };
    for (const Case& c : cases) {
        ScreenGame g;
        store(g.w, 0, c.kinds);
        for (int i = 0; i < c.bag; ++i) g.w.pfukuro(i, BagItem) = 301;
        g.show(ScreenStorage);
        g.w.verd(SubPage) = c.page;
        g.w.sysd(KeyFocusMode) = 1;
        g.w.ddd(FocusKeyPos) = c.asked;
        mlcls(g.w, 0);
        gf0wri(g.w);  // the painter alone, before the redraw would consume the request
        EXPECT_EQ(g.w.ddd(FocusKeyPos), c.lands) << "asked " << c.asked;
    }
}

}  // namespace
}  // namespace cw
