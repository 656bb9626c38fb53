// The achievements screen: the hint budget across the pages, the page tabs,
// the extra line of the second scenario, the information frame and the keys.
#include "screens_a_support.h"

#include "data/achievements.h"
#include "data/item_lists.h"
#include "screens/achievements_screen.h"

#include <gtest/gtest.h>
#include <vector>

namespace cw {
namespace {

using test::Region;

const std::string Hidden = "？？？？？？？？？";

std::vector<Region> entryRegions(Window1& w) {
    std::vector<Region> out;
    for (const Region& r : test::liveRegions(w))
        if (r.id >= 100 && r.id < 200) out.push_back(r);
    return out;
}

TEST(ScreensBAchievements, FourHintsRunThroughThePagesInDisplayOrder) {
    test::ScreenGame g;
    auto entries = achievementEntries(g.w);
    ASSERT_EQ(entries.size(), 50u);
    const std::vector<int> firstSix = {10, 36, 0, 32, 3, 35};
    for (int i = 0; i < 6; ++i) ASSERT_EQ(entries[i].achievement, firstSix[i]);
    // Nothing earned: the first four are grey hints, every later one hidden.
    for (int i = 0; i < 44; ++i) {
        const auto& e = entries[i];
        EXPECT_EQ(e.style, 101) << i;
        EXPECT_EQ(e.text, i < 4 ? datjisseki(g.w, 0, e.achievement) : Hidden) << i;
    }
    for (int i = 44; i < 50; ++i) EXPECT_EQ(entries[i].achievement, -1) << i;

    // 10 and 36 earned: white, and the budget moves on to the next four.
    g.w.pabflagd(10, AchievementEarned) = 1;
    g.w.pabflagd(36, AchievementEarned) = 1;
    entries = achievementEntries(g.w);
    EXPECT_EQ(entries[0].style, 6);
    EXPECT_EQ(entries[1].style, 6);
    EXPECT_EQ(entries[1].text, datjisseki(g.w, 0, 36));
    for (int i = 2; i < 6; ++i) EXPECT_EQ(entries[i].text, datjisseki(g.w, 0, entries[i].achievement)) << i;
    EXPECT_EQ(entries[6].text, Hidden);

    // An earned achievement late in the order is shown and spends no hint.
    const int late = entries[40].achievement;
    g.w.pabflagd(late, AchievementEarned) = 1;
    entries = achievementEntries(g.w);
    EXPECT_EQ(entries[40].text, datjisseki(g.w, 0, late));
    EXPECT_EQ(entries[40].style, 6);
    EXPECT_EQ(entries[5].text, datjisseki(g.w, 0, 35));
    EXPECT_EQ(entries[6].text, Hidden);
}

TEST(ScreensBAchievements, PagesOfSixteenLines) {
    for (int page = 0; page < 3; ++page) {
        test::ScreenGame g;
        g.show(ScreenAchievements);
        g.w.verd(SubTab) = page;
        g.redraw();
        const auto lines = entryRegions(g.w);
        ASSERT_EQ(lines.size(), page < 2 ? 16u : 12u) << "page " << page;
        for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
            const int i = 16 * page + n;
            EXPECT_EQ(lines[n], (Region{0, 100 + datiNo(i, 20), 4, 76 + 20 * n, 392, 20, 101, 4 + n}));
        }
        // Page tabs: ids 2..4, the selected one in key column 0.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(*test::theRegion(g.w, 2 + k), (Region{0, 2 + k, 60 * k, 51, 55, 22, 14, 100 * ((k - page + 20) % 20) + 2}));
    }
}

TEST(ScreensBAchievements, ExtraLineOnlyOnPageThreeOnceUnlocked) {
    // The extra line's frame at (5, 365) is the only sign of it among the regions.
    const auto hasExtra = [](Window1& w) {
        for (const Region& r : test::liveRegions(w))
            if (r.id == FrameRegionId && r.x == 5 && r.y == 365) return true;
        return false;
    };
    struct Case {
        int unlocked, page;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{0, 2, false}, {1, 2, true}, {1, 1, false}, {1, 0, false}}) {
        test::ScreenGame g;
        g.w.setd(SecondQuestUnlocked) = c.unlocked;
        g.show(ScreenAchievements);
        g.w.verd(SubTab) = c.page;
        g.redraw();
        EXPECT_EQ(hasExtra(g.w), c.shown) << "unlocked " << c.unlocked << " page " << c.page;
        // Page 3 has twelve lines; the extra line itself has no region.
        if (c.shown)
            for (const Region& r : test::liveRegions(g.w))
                if (r.id != FrameRegionId) EXPECT_FALSE(r.y >= 360 && r.y < 400) << r;
    }
}

TEST(ScreensBAchievements, InformationFrameAndKeys) {
    test::ScreenGame g;
    g.show(ScreenAchievements);
    const int info = g.w.sysd(InfoFrameRow);
    EXPECT_EQ(g.w.mln(info, RegionId), FrameRegionId);
    EXPECT_EQ(g.w.mln(info, RegionX), 0);
    EXPECT_EQ(g.w.mln(info, RegionY), 400);
    EXPECT_EQ(g.w.mln(info, RegionWidth), 340);
    EXPECT_EQ(test::theRegion(g.w, 1), (Region{0, 1, 154, 6, 142, 20, 1, 0}));
    const int back = mlmigi(g.w, 1);
    const std::vector<int> keys = {101, 121, 141, 161, 100, back, back, back};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(g.w.keycont(k), keys[k]) << "key binding " << k;

    // Every move key focuses "戻る" first; down walks to the tab and the entries,
    // and below the last entry wraps round to "戻る".
    g.tap(Key::Left);
    EXPECT_EQ(g.focusedId(), 1);
    g.tap(Key::Down);
    EXPECT_EQ(g.focusedId(), 2);
    g.tap(Key::Down);
    EXPECT_EQ(g.focusedId(), 100 + datiNo(0, 20));
    for (int n = 1; n < 16; ++n) g.tap(Key::Down);
    EXPECT_EQ(g.focusedId(), 100 + datiNo(15, 20));
    g.tap(Key::Down);
    EXPECT_EQ(g.focusedId(), 1);
    // Left and right on the tabs wrap round the three pages.
    g.tap(Key::Down);
    g.tap(Key::Left);
    EXPECT_EQ(g.focusedId(), 4);
    g.tap(Key::Right);
    EXPECT_EQ(g.focusedId(), 2);
    EXPECT_TRUE(g.activated.empty());
    g.tap(Key::Escape);
    ASSERT_EQ(g.activated.size(), 1u);
    EXPECT_EQ(g.activated[0], back);
}

}  // namespace
}  // namespace cw
