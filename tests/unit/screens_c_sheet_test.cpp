// The character sheet dialog and its lists: card, member regions, keys,
// candidate pages, the learnable abilities and the forget view.
#include "screens_c_test_support.h"

#include "data/catalogue.h"
#include "screens/dialogs.h"
#include "screens/screens.h"
#include "shell/text.h"

namespace cw {
namespace {

using screens_c_test::bindings;
using screens_c_test::liveRegions;
using screens_c_test::Region;
using screens_c_test::textAt;

constexpr int Knight = 2;

struct ScreensCSheet : screens_c_test::PanelTest {
    const int r = 1;  // the adventurer shown

    ScreensCSheet() {
        adventurer(0, 1, 5, "アレン");
        adventurer(r, Knight, 12, "ガルド", 4);
        w.pchad(r, RosterExperience) = 2000;
        w.ptd(0) = 0;
        w.ptd(1) = r;
        w.ptd(2) = -1;
        w.ptd(PartyGold) = 0;
        w.verd(SheetRow) = r;
        show(0, 0, 0);
    }
    void show(int tab, int slot, int scroll) {
        w.verd(SheetTab) = tab;
        w.verd(SheetSlot) = slot;
        w.verd(SheetScroll) = scroll;
        mlcls(w, 0);
        knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
        w.ver(DialogId) = DlgCharacterSheet;
        gf2wri(w);
    }
    const Region region(int id) {
        const int row = mlmigi(w, id);
        EXPECT_GE(row, 0) << id;
        if (row < 0) return {};
        return {id, w.mln(row, 1), w.mln(row, 2), w.mln(row, 3), w.mln(row, 4), w.mln(row, 5), w.mln(row, 6)};
    }
    // Weapons in list order that the knight may wear.
    std::vector<int> knightWeapons() {
        std::vector<int> out;
        for (int n = 0; n <= 250; ++n) {
            const int item = datiNo(n, 2);
            if (item <= 0) continue;
            const int category = ival(datitem(2, item));
            if (ival(datitem(1, item)) == 1 && category / 10 == 0 && datsta(w, 100 + category, r) == 1)
                out.push_back(item);
        }
        return out;
    }
    // The achievement that unlocks ability a (-1 if none).
    int unlockerOf(int a) {
        for (int n = 0; n < 44; ++n)
            if (ival(datjisseki(w, 1, n)) == a) return n;
        return -1;
    }
};

TEST_F(ScreensCSheet, CardCloseAndKeys) {
    EXPECT_EQ(region(10), (Region{10, 1, 421, 130, 89, 26, 53}));
    EXPECT_EQ(region(11), (Region{11, 134, 421, 130, 89, 26, 153}));
    EXPECT_EQ(mlmigi(w, 12), -1);
    EXPECT_EQ(region(1), (Region{1, 284, 360, 112, 20, 1, 2000}));
    EXPECT_EQ(region(60), (Region{60, 4, 237, 192, 20, 9, 0}));
    const std::string slot0 = "r" + std::to_string(mlmigi(w, 60));
    EXPECT_EQ(bindings(w), "101 121 141 161 100 r" + std::to_string(mlmigi(w, 1)) + " " + slot0 + " " + slot0 +
                               " | r" + std::to_string(mlmigi(w, 1)));

    EXPECT_TRUE(textAt(w, "ガルド", 16, 125));
    EXPECT_TRUE(textAt(w, "【騎士】", 16, 145));
    EXPECT_TRUE(textAt(w, "ＬＶ：12", 16, 165));
    EXPECT_TRUE(textAt(w, "NEXT", 16, 185));
    EXPECT_TRUE(textAt(w, std::to_string(datlvup(12) - 2000), 16, 205));
    EXPECT_TRUE(textAt(w, "ＨＰ：" + std::to_string(datsta(w, 0, r)), 100, 25));
    EXPECT_TRUE(textAt(w, "速度：" + std::to_string(datsta(w, 5, r)), 100, 125));
    EXPECT_TRUE(textAt(w, "閉じる", 305, 374));
    EXPECT_TRUE(textAt(w, ">>", 17, 250));

    w.pchad(r, RosterLevel) = 20;
    show(0, 2, 0);
    EXPECT_TRUE(textAt(w, "LV MAX", 16, 205));
    EXPECT_TRUE(textAt(w, ">>", 17, 290));

    EXPECT_EQ(w.skhen(9, 0), FocusReset);
    EXPECT_EQ(w.skhen(21, 89), FocusReset);
    EXPECT_EQ(w.skhen(19, 94), FocusSnap);
    EXPECT_EQ(w.skhen(10, 96), FocusSnap);
}

TEST_F(ScreensCSheet, MemberRegionsOnlyForFilledPartySlots) {
    w.ptd(1) = -1;
    w.ptd(2) = r;
    show(0, 0, 0);
    EXPECT_EQ(region(10), (Region{10, 1, 421, 130, 89, 26, 53}));
    EXPECT_EQ(region(11), (Region{11, 267, 421, 130, 89, 26, 253}));
    w.pchad(0, RosterJob) = 0;  // a party slot pointing at a free row
    show(0, 0, 0);
    EXPECT_EQ(mlmigi(w, 10), -1);
}

TEST_F(ScreensCSheet, KeyboardRunsAcrossTheSheet) {
    w.pshoji(knightWeapons()[0]) = 1;
    show(0, 0, 0);
    tap(Key::Right);
    EXPECT_EQ(focusedId(), 60);  // no focus: slot 0
    tap(Key::Right);
    EXPECT_EQ(focusedId(), 70);  // the first list line
    tap(Key::Right);
    EXPECT_EQ(focusedId(), 1);   // "閉じる"
    tap(Key::Right);
    EXPECT_EQ(focusedId(), 60);  // round to slot 0
    tap(Key::Up);
    EXPECT_EQ(focusedKey(), 98);  // up from slot 0: the current tab
    tap(Key::Right);
    EXPECT_EQ(focusedId(), 41);
    tap(Key::Down);
    EXPECT_EQ(focusedKey(), 0);  // the tab row's barrier sends the walk to column 0
    tap(Key::Left);
    EXPECT_EQ(focusedId(), 1);   // left from slot 0 wraps to "閉じる"
}

// ---- candidate list ---------------------------------------------------------------

TEST_F(ScreensCSheet, UnequipLineFollowsTheSlot) {
    EXPECT_EQ(region(70), (Region{70, 204, 56, 192, 20, 101, 1000}));
    EXPECT_TRUE(textAt(w, "装備を外す", 225, 70, 3));
    w.pchad(r, EquipSlot0) = knightWeapons()[0];
    show(0, 0, 0);
    EXPECT_EQ(region(70), (Region{70, 204, 56, 192, 20, 11, 1000}));
    EXPECT_TRUE(textAt(w, "装備を外す", 225, 70));
}

TEST_F(ScreensCSheet, CandidatesAreStoredEquipmentTheAdventurerMayWear) {
    const std::vector<int> swords = knightWeapons();
    ASSERT_GE(swords.size(), 2u);
    w.pshoji(swords[0]) = 3;  // listed once however many there are
    w.pshoji(swords[1]) = 0;  // none in storage
    w.pshoji(61) = 1;         // armour: another slot kind
    w.pshoji(47) = 1;         // a wand: the knight may not use it yet
    show(0, 0, 0);
    EXPECT_EQ(region(100 + swords[0]), (Region{100 + swords[0], 204, 76, 192, 20, 8, 1001}));
    for (int item : {swords[1], 61, 47}) EXPECT_EQ(mlmigi(w, 100 + item), -1) << item;
    EXPECT_TRUE(textAt(w, datitem(0, swords[0]), 242, 90));
    EXPECT_TRUE(textAt(w, "x03", 350, 90));

    // The ability that opens wands makes the wand a candidate.
    w.pchaab(r, ival(datstr(w, 8, 4))) = 1;
    show(0, 0, 0);
    EXPECT_GE(mlmigi(w, 147), 0);

    // The spell tab lists spell books the job may cast.
    w.pshoji(187) = 1;  // チユ, 神術: a knight may
    w.pshoji(181) = 1;  // ヒボルト, 魔術: not
    show(1, 0, 0);
    EXPECT_EQ(region(287), (Region{287, 204, 76, 192, 20, 8, 1001}));
    EXPECT_EQ(mlmigi(w, 281), -1);
}

TEST_F(ScreensCSheet, FifteenCandidatesMakeASecondPage) {
    // Enough swords and hammers for the knight: fill the storage with all of them.
    std::vector<int> wearable = knightWeapons();
    ASSERT_GE(wearable.size(), 15u);
    wearable.resize(15);
    for (int i = 0; i < 14; ++i) w.pshoji(wearable[i]) = 1;
    show(0, 0, 0);
    EXPECT_EQ(region(50), (Region{50, 200, 31, 55, 22, 14, 1095}));
    EXPECT_EQ(mlmigi(w, 51), -1);
    EXPECT_EQ(region(100 + wearable[13]).y, 36 + 20 * 15);

    w.pshoji(wearable[14]) = 1;
    show(0, 0, 0);
    EXPECT_EQ(region(51), (Region{51, 260, 31, 55, 22, 14, 1195}));
    EXPECT_EQ(mlmigi(w, 100 + wearable[14]), -1);

    show(0, 0, 1);
    EXPECT_EQ(mlmigi(w, 70), -1);  // no unequip line after the first page
    EXPECT_EQ(region(100 + wearable[14]), (Region{100 + wearable[14], 204, 56, 192, 20, 8, 1000}));
    EXPECT_EQ(region(50).keyPos, 1895);
    EXPECT_EQ(region(51).keyPos, 1095);
    EXPECT_TRUE(textAt(w, "2", 276, 47));
}

// ---- abilities --------------------------------------------------------------------

TEST_F(ScreensCSheet, LearnableAbilities) {
    const int a = ival(datjob(300, Knight));  // the first entry of the knight's list
    const int unlocker = unlockerOf(a);
    ASSERT_GE(unlocker, 0);

    show(2, 0, 0);
    EXPECT_EQ(region(104), (Region{104, 204, 56, 192, 20, 101, 1000}));  // nothing unlocked: ?????
    EXPECT_TRUE(textAt(w, "?????", 225, 70, 3));

    w.pabflagd(unlocker, AchievementEarned) = 1;
    const int price = ival(datability(w, 1, a, 1));
    struct Case { int gold, learned, otherHeld, style; std::string name, side; int sideX, sideStyle; };
    const Case cases[] = {
        {price - 1, 0, 0, 107, datability(w, 0, a, 1), std::to_string(price) + "G", 350, 0},  // too dear
        {price, 0, 0, 7, datability(w, 0, a, 1), std::to_string(price) + "G", 350, 0},
        {price, 0, 6, 107, datability(w, 0, a, 1), std::to_string(price) + "G", 350, 0},  // a seventh
        {price, 1, 0, 107, datability(w, 0, a, 1), "《習得済み》", 320, 3},                 // all learned
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 50; ++k) w.pchaab(r, k) = 0;
        w.pchaab(r, a) = c.learned;
        for (int k = 0, n = 0; n < c.otherHeld; ++k)
            if (k != a) w.pchaab(r, k) = 1, ++n;
        w.ptd(PartyGold) = c.gold;
        show(2, 0, 0);
        EXPECT_EQ(region(101 + a), (Region{101 + a, 204, 56, 192, 20, c.style, 1000})) << c.name;
        EXPECT_TRUE(textAt(w, c.name, 225, 70, c.style >= 100 ? 3 : 0)) << c.name;
        EXPECT_TRUE(textAt(w, c.side, c.sideX, 70, c.sideStyle)) << c.side;
    }
    // Two pages always; the knight's list ends early on page 2.
    EXPECT_GE(mlmigi(w, 51), 0);
    show(2, 0, 1);
    int lines = 0;
    for (const Region& x : liveRegions(w)) lines += x.keyPos >= 1000 && x.keyPos <= 1014;
    EXPECT_EQ(lines, 22 - 15);
}

TEST_F(ScreensCSheet, ForgetViewOfALearnedAbility) {
    show(2, 1, 0);
    EXPECT_EQ(region(71), (Region{71, 204, 237, 192, 20, 1, 1000}));
    EXPECT_EQ(mlmigi(w, 50), -1);  // no page tabs
    EXPECT_TRUE(textAt(w, "選択中の技能を忘却する", 225, 251));
    EXPECT_TRUE(textAt(w, "再習得は有料になります。", 226, 315));
    EXPECT_TRUE(textAt(w, "スキル忘却後、装備不可に", 226, 330));
    EXPECT_TRUE(textAt(w, "なった装備品は外れます", 226, 345));
}

}  // namespace
}  // namespace cw
