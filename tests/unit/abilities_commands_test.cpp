#include "data/abilities.h"
#include "data/commands.h"
#include "data/items.h"
#include "fixture.h"
#include "shell/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace cw {
namespace {

struct Abilities : ::testing::Test {
    test::GameFixture f;
    Window1& w = f.game();
};

TEST_F(Abilities, FieldsByAbility) {
    struct Case { int field; int ability; int level; std::string text; };
    const Case cases[] = {
        // names, with the level for levelled abilities
        {0, 0, 2, "攻撃強化 LV2"}, {0, 0, 1, "攻撃強化 LV1"}, {0, 9, 3, "経験値増加 LV3"},
        {0, 5, 1, "異常耐性"}, {0, 5, 3, "異常耐性"}, {0, 27, 0, "道具効果強化"},
        {-1, 4, 2, "速度強化"}, {-1, 0, 1, "攻撃強化"}, {5, 0, 1, "攻撃強化"}, {INT_MIN, 11, 1, "必殺率上昇"},
        // prices
        {1, 0, 1, "200"}, {1, 0, 2, "400"}, {1, 0, 3, "800"}, {1, 6, 3, "1200"}, {1, 6, 1, "300"},
        {1, 10, 1, "150"}, {1, 10, 3, "600"}, {1, 27, 2, "500"}, {1, 5, 1, "600"}, {1, 7, 1, "150"},
        {1, 8, 3, "200"}, {1, 12, 1, "300"}, {1, 14, 1, "400"}, {1, 0, 0, "0"}, {1, 0, 4, "0"},
        // description lines
        {3, 0, 0, "物理攻撃で与えるダメージを"}, {4, 0, 0, "増加します"},
        {3, 1, 0, "魔法の数値的効果を増加します"}, {4, 1, 1, ""}, {4, 10, 0, ""}, {4, 11, 0, ""},
        {4, 6, 0, "の回数を増やします(重複不可)"}, {3, 23, 0, "攻撃魔法が装備出来るように"},
        {4, 27, 0, "増幅します(重複不可)"},
        // numbers without an ability
        {0, 28, 1, ""}, {1, 28, 1, ""}, {2, 28, 1, ""}, {-1, 99, 0, ""}, {0, -1, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(datability(w, c.field, c.ability, c.level), c.text)
            << "datability(" << c.field << ", " << c.ability << ", " << c.level << ")";
}

TEST_F(Abilities, UnlockCountReadsTheEarnedFlagsNow) {
    EXPECT_EQ(datability(w, 2, 9, 1), "0");
    w.pabflagd(33, AchievementEarned) = 1;
    EXPECT_EQ(datability(w, 2, 9, 1), "1");
    w.pabflagd(34, AchievementEarned) = 1;
    EXPECT_EQ(datability(w, 2, 9, 1), "2");
    EXPECT_EQ(datability(w, 2, 14, 1), "0");
    w.pabflagd(19, AchievementEarned) = 1;
    EXPECT_EQ(datability(w, 2, 14, 1), "1");
    // progress columns do not count
    w.pabflagd(3, 1) = 5;
    EXPECT_EQ(datability(w, 2, 0, 1), "0");
    for (int a : {3, 4, 5}) w.pabflagd(a, AchievementEarned) = 1;
    EXPECT_EQ(datability(w, 2, 0, 1), "3");
}

// Every achievement 0..43 unlocks exactly one ability.
TEST_F(Abilities, GroupsCoverEveryAchievementOnce) {
    for (int ach = 0; ach < 44; ++ach) {
        for (int r = 0; r < 50; ++r) w.pabflagd(r, AchievementEarned) = 0;
        w.pabflagd(ach, AchievementEarned) = 1;
        int unlocked = 0;
        for (int a = 0; a < 28; ++a) unlocked += datability(w, 2, a, 1) == "1" ? 1 : 0;
        EXPECT_EQ(unlocked, 1) << "achievement " << ach;
    }
}

TEST_F(Abilities, LearnedAbilitiesInListOrder) {
    w.pchad(4, RosterJob) = 1;  // 戦士
    // bought in another order than the list's
    w.pchaab(4, 27) = 1;
    w.pchaab(4, 15) = 1;
    w.pchaab(4, 3) = 2;
    w.pchaab(4, 14) = 1;  // 剣 is the 戦士's own category: not on the list
    EXPECT_EQ(datchask(w, 4, 1), 3);
    EXPECT_EQ(datchask(w, 4, 2), 15);
    EXPECT_EQ(datchask(w, 4, 3), 27);
    EXPECT_EQ(datchask(w, 4, 4), -1);
    EXPECT_EQ(datchask(w, 4, 0), -1);
    EXPECT_EQ(datchask(w, 4, -1), -1);

    // only the first AbilityCapacity learned abilities are counted
    for (int a = 0; a <= 13; ++a) w.pchaab(4, a) = 1;
    EXPECT_EQ(w.ddd(AbilityCapacity), 6);
    EXPECT_EQ(datchask(w, 4, 6), 5);
    EXPECT_EQ(datchask(w, 4, 7), -1);
    w.ddd(AbilityCapacity) = 8;
    EXPECT_EQ(datchask(w, 4, 8), 7);
}

TEST(Commands, FieldsByCommand) {
    struct Case { int field; int cmd; std::string text; };
    const Case cases[] = {
        {0, 1, "攻撃"}, {1, 1, "001"}, {3, 1, "200"}, {6, 1, "031"}, {7, 1, ""}, {-1, 1, ""}, {-2, 1, "の攻撃"},
        {-3, 1, "攻撃"}, {INT_MIN, 2, "防御"}, {INT_MAX, 1, ""},
        {2, 2, "001"}, {3, 2, "800"}, {6, 2, "155"}, {-2, 2, "は防御している"},
        {6, 3, "000"}, {7, 3, ""}, {-2, 3, "は様子をみている…"},
        {4, 4, "004"}, {5, 4, "001"}, {-1, 4, "攻撃：単体【炎】"}, {-2, 4, "はヒボルトを唱えた！"},
        {-1, 7, "攻撃：単体(強)【炎】"}, {4, 13, "024"}, {-1, 19, "異常回復＋強化：全体"},
        {6, 16, "099"}, {4, 16, "003"}, {1, 14, "007"},
        {0, 21, "ネムレミナ"}, {0, 24, "ジュソニミナ"},
        {6, 34, "111"}, {1, 32, "008"}, {-2, 32, "インフェルノを唱えた！"}, {-2, 31, "周囲が白く凍り出す！！"},
        {-1, 36, "敵単体を眠らせる"}, {4, 36, "002"},
        {0, 998, "逃げる(魔物専用)"}, {6, 998, "005"},
        {0, 999, "欠番"}, {1, 999, ""}, {2, 999, ""}, {-1, 999, ""}, {-2, 999, ""},
        {0, 1000, "逃げる"}, {3, 1000, "000"}, {4, 1000, ""}, {6, 1000, ""}, {-2, 1000, ""},
        // numbers without an entry
        {0, 20, ""}, {1, 20, ""}, {-2, 20, ""}, {0, 37, ""}, {0, 0, ""}, {0, 997, ""}, {0, 1001, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(datcom(c.field, c.cmd), c.text) << "datcom(" << c.field << ", " << c.cmd << ")";
}

// The spell books' commands are exactly the spells: a spell flag, an MP cost,
// a description, and the book's name as the command's name.
TEST(Commands, SpellsAreFlaggedAndCosted) {
    for (int cmd = 1; cmd <= 1000; ++cmd) {
        if (datcom(0, cmd).empty()) continue;
        const bool spell = datcom(5, cmd) == "001";
        EXPECT_EQ(spell, !datcom(-1, cmd).empty()) << cmd;
        if (spell) {
            EXPECT_NE(datcom(4, cmd), "000") << cmd;
        }
    }
    for (int book = 181; book <= 200; ++book) {
        const int cmd = ival(datitem(10, book));
        EXPECT_EQ(datcom(0, cmd), datitem(0, book)) << "book " << book;
        EXPECT_EQ(datcom(5, cmd), "001") << "book " << book;
    }
}

struct SpellCost : ::testing::Test {
    test::GameFixture f;
    Window1& w = f.game();
};

TEST_F(SpellCost, SlotFormAppliesTheEquipmentPercent) {
    struct Case { int bonus; int cmd; int cost; };
    const Case cases[] = {
        {0, 12, 15},    // a monster or a plain member pays the base
        {0, 1, 0},      // the attack is free: no minimum of 1
        {-70, 1, 0},
        {-70, 13, 7},   // 24 x 30 / 100 = 7.2
        {-70, 18, 1},   // 2 x 30 / 100 = 0.6, raised to 1
        {-100, 13, 1},
        {-150, 4, 1},
        {-40, 5, 3},    // 6 x 60 / 100 = 3.6
        {-15, 11, 8},   // 10 x 85 / 100 = 8.5
        {20, 4, 4},     // 4 x 120 / 100 = 4.8
        {0, 999, 0}, {-70, 1000, 0}, {0, 20, 0},
    };
    for (const Case& c : cases) {
        w.pbcskill(2, 7) = c.bonus;
        EXPECT_EQ(datmagicMP(w, 2, c.cmd), c.cost) << "bonus " << c.bonus << " command " << c.cmd;
    }
    w.pbcskill(12, 7) = -100;  // the guardian's bonus
    EXPECT_EQ(datmagicMP(w, 12, 24), 1);
}

TEST_F(SpellCost, RosterFormScansEveryItemColumn) {
    const int row = 5;
    EXPECT_EQ(datmagicMP(w, 100 + row, 13), 24);
    w.pchad(row, EquipSlot0 + 1) = 109;  // robe, -40
    EXPECT_EQ(datmagicMP(w, 100 + row, 13), 14);  // 24 x 60 / 100 = 14.4
    w.pchad(row, EquipSlot0 + 2) = 173;  // ring, -30
    EXPECT_EQ(datmagicMP(w, 100 + row, 13), 7);
    EXPECT_EQ(datmagicMP(w, 100 + row, 18), 1);
    EXPECT_EQ(datmagicMP(w, 100 + row, 1), 0);
    // items of other effects change nothing; spell-slot columns and column 19 count
    w.pchad(row, EquipSlot0) = 6;
    w.pchad(row, SpellSlot0) = 188;
    EXPECT_EQ(datmagicMP(w, 100 + row, 13), 7);
    w.pchad(row, 19) = 107;  // robe, -15: percent 15
    EXPECT_EQ(datmagicMP(w, 100 + row, 13), 3);  // 24 x 15 / 100 = 3.6

    // the slot form agrees once the battle record carries the same sum
    w.pbcskill(0, 7) = -85;
    EXPECT_EQ(datmagicMP(w, 0, 13), datmagicMP(w, 100 + row, 13));
}

}  // namespace
}  // namespace cw
