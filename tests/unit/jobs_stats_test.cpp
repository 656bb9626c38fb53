/*
 * Checks job records, the growth formula, the experience curve and the character statistics built
 * from them. datjob(field, job) returns text chosen by field range, datsset(level, grade) and
 * datlvup(level) compute numbers, and datsta(window, stat, row) combines a roster row's job,
 * level, equipment and abilities held in the fixture's game window. Each CharacterStats test
 * writes roster columns through pchad and pchaab, then reads datsta, so every result reflects the
 * row as last written.
 */
#include "data/items.h"
#include "data/jobs.h"
#include "data/stats.h"
#include "fixture.h"
#include "shell/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace cw {
namespace {

TEST(Jobs, FieldsByRange) {
    struct Case { int field; int job; std::string text; };
    // 0 and negatives other than -1 give the name, -1 the description, 1 to 8 the stat record, and
    // 100 to 133 one permission character per category. 300 to 329 give the ability list padded
    // with "-01". Fields between or beyond these ranges, and jobs 0, 6 and -1, give "".
    const Case cases[] = {
        // names and descriptions
        {0, 1, "戦士"}, {0, 3, "魔導士"}, {0, 5, "暗殺者"}, {-2, 2, "騎士"}, {INT_MIN, 4, "僧侶"},
        {-1, 5, "攻撃に特化した職業"}, {-1, 4, "回復と補助でがんばる職業"},
        // the stat record
        {1, 1, "008"}, {6, 1, "006"}, {7, 1, "003"}, {8, 1, "005"}, {9, 1, ""}, {99, 1, ""},
        {1, 5, "001"}, {7, 3, "005"}, {7, 5, "002"}, {5, 3, "009"},
        // the permission string
        {100, 1, "0"}, {101, 1, "1"}, {103, 1, "0"}, {111, 1, "1"}, {133, 1, "1"},
        {134, 1, ""}, {139, 1, ""}, {299, 1, ""},
        {101, 3, "0"}, {104, 3, "1"}, {130, 3, "1"}, {131, 4, "1"},
        // the ability list
        {300, 1, "000"}, {313, 1, "013"}, {314, 1, "015"}, {320, 1, "024"}, {321, 1, "027"},
        {322, 1, "-01"}, {329, 1, "-01"}, {330, 1, ""}, {INT_MAX, 1, ""},
        {320, 4, "027"}, {321, 4, "-01"}, {314, 3, "014"}, {321, 5, "027"},
        // jobs without an entry
        {0, 0, ""}, {7, 6, ""}, {-1, -1, ""}, {300, 6, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(datjob(c.field, c.job), c.text) << "datjob(" << c.field << ", " << c.job << ")";
}

// Each ability list holds the general abilities, then exactly the equip
// abilities of the categories the job may not wear, then ability 27.
TEST(Jobs, AbilityListsMatchPermissions) {
    const int categories[] = {1, 3, 4, 11, 12, 13, 21, 22, 23, 30, 31, 32, 33};
    for (int job = 1; job <= 5; ++job) {
        std::vector<int> want;
        for (int a = 0; a <= 13; ++a) want.push_back(a);
        // Category k is ability 14 + k, added only when the job's permission character is "0". Job
        // 1 may wear category 1, so position 14 holds 15.
        for (int k = 0; k < 13; ++k)
            if (datjob(100 + categories[k], job) == "0") want.push_back(14 + k);
        want.push_back(27);
        while (want.size() < 30) want.push_back(-1);
        std::vector<int> got;
        for (int k = 0; k < 30; ++k) got.push_back(ival(datjob(300 + k, job)));
        EXPECT_EQ(got, want) << "job " << job;
    }
}

TEST(Growth, FormulaTable) {
    struct Case { int level; int grade; int value; };
    const Case cases[] = {
        {1, 0, 8}, {2, 0, 9}, {5, 0, 12}, {10, 0, 17}, {15, 0, 23}, {19, 0, 29}, {20, 0, 30},
        {1, 1, 10}, {2, 1, 11}, {5, 1, 14}, {10, 1, 21}, {15, 1, 28}, {19, 1, 35}, {20, 1, 37},
        {1, 4, 13}, {2, 4, 15}, {5, 4, 21}, {10, 4, 32}, {15, 4, 44}, {19, 4, 54}, {20, 4, 57},
        {1, 7, 17}, {2, 7, 20}, {5, 7, 29}, {10, 7, 44}, {15, 7, 60}, {19, 7, 74}, {20, 7, 77},
        {1, 9, 20}, {2, 9, 23}, {5, 9, 33}, {10, 9, 51}, {15, 9, 71}, {19, 9, 87}, {20, 9, 91},
        {0, 0, 8}, {0, 9, 17}, {0, 85, 93}, {18, 85, 550},
    };
    for (const Case& c : cases) EXPECT_EQ(datsset(c.level, c.grade), c.value) << "datsset(" << c.level << ", " << c.grade << ")";
}

// The order of operations matters: the truncation comes once, at the end, and
// must match the exact rational value for every grade 0..99 and level 0..100.
TEST(Growth, MatchesExactArithmetic) {
    for (int g = 0; g <= 99; ++g) {
        for (int l = 0; l <= 100; ++l) {
            // g + 8 + l (572 g + 42 l + 1430) / 2000, in integers
            const long long num = static_cast<long long>(l) * (572LL * g + 42LL * l + 1430);
            const long long exact = g + 8 + num / 2000;
            // ASSERT stops at the first mismatch rather than reporting up to 10100 failures.
            ASSERT_EQ(datsset(l, g), exact) << "level " << l << " grade " << g;
        }
    }
}

TEST(Growth, ExperienceCurve) {
    EXPECT_EQ(datlvup(0), 0);
    EXPECT_EQ(datlvup(-3), 0);
    EXPECT_EQ(datlvup(1), 40);
    EXPECT_EQ(datlvup(2), 124);
    EXPECT_EQ(datlvup(3), 304);
    EXPECT_EQ(datlvup(4), 656);
    EXPECT_EQ(datlvup(19), 151696);
    // From level 20 on the curve returns -1, and levels 0 and below return 0. The loop checks that
    // it rises strictly from 0 through 19.
    EXPECT_EQ(datlvup(20), -1);
    EXPECT_EQ(datlvup(99), -1);
    EXPECT_EQ(datlvup(INT_MAX), -1);
    for (int n = 1; n < 20; ++n) EXPECT_LT(datlvup(n - 1), datlvup(n)) << n;
}

struct CharacterStats : ::testing::Test {
    // f is declared before w, so the fixture is built before w binds to its game; swapping the two
    // members would bind w to an unbuilt fixture.
    test::GameFixture f;
    Window1& w = f.game();
    // Writes only job and level; equipment and abilities keep whatever the row already holds.
    void adventurer(int row, int job, int level) {
        w.pchad(row, RosterJob) = job;
        w.pchad(row, RosterLevel) = level;
    }
};

TEST_F(CharacterStats, BaseStatisticsByJobAndLevel) {
    struct Case { int job; int level; int hp, mp, atk, def, mag, spd; };
    const Case cases[] = {
        {1, 1, 28, 12, 17, 16, 12, 16},
        {1, 20, 126, 50, 77, 71, 50, 71},
        {2, 1, 30, 17, 16, 20, 13, 12},
        {3, 10, 48, 51, 24, 32, 51, 24},
        {4, 20, 115, 84, 57, 84, 77, 84},
        {5, 1, 15, 13, 19, 10, 19, 17},
    };
    for (const Case& c : cases) {
        adventurer(0, c.job, c.level);
        const int want[] = {c.hp, c.mp, c.atk, c.def, c.mag, c.spd};
        for (int s = 0; s < 6; ++s) {
            // Stats 10 to 15 are base values and 0 to 5 totals with equipment, in the order HP,
            // MP, attack, defence, magic, speed.
            EXPECT_EQ(datsta(w, 10 + s, 0), want[s]) << "job " << c.job << " level " << c.level << " stat " << s;
            EXPECT_EQ(datsta(w, s, 0), want[s]) << "no equipment, stat " << s;
        }
    }
}

TEST_F(CharacterStats, SpellSlotsByJob) {
    const int spellSlots[] = {3, 3, 5, 4, 2};
    for (int job = 1; job <= 5; ++job) {
        adventurer(2, job, 1);
        // Stat 7 equals field 7 of the job record, for example 003 for job 1 and 005 for job 3.
        EXPECT_EQ(datsta(w, 7, 2), spellSlots[job - 1]);
    }
}

TEST_F(CharacterStats, EquipmentAddsItsBonuses) {
    adventurer(1, 1, 1);  // 戦士: 28 12 17 16 12 16
    w.pchad(1, EquipSlot0) = 1;      // 木の棒: attack +7
    // Attack total is 17 + 7 = 24, while base stat 12 stays at 17.
    EXPECT_EQ(datsta(w, 2, 1), 24);
    EXPECT_EQ(datsta(w, 12, 1), 17);

    w.pchad(1, EquipSlot0 + 1) = 277;  // つぎはぎプレート: HP +20, defence +38, speed -5
    w.pchad(1, EquipSlot0 + 2) = 162;  // 模造輪: magic +6
    // 28 + 20 = 48, 16 + 38 = 54, 12 + 6 = 18 and 16 - 5 = 11; MP and attack carry over unchanged.
    const int want[] = {48, 12, 24, 54, 18, 11};
    for (int s = 0; s < 6; ++s) EXPECT_EQ(datsta(w, s, 1), want[s]) << "stat " << s;

    // spell books and column 19 add nothing; nor does an empty slot
    for (int c = SpellSlot0; c <= 19; ++c) w.pchad(1, c) = 194;
    w.pchad(1, EquipSlot0) = 0;
    // Clearing slot 0 drops the 7 attack. Magic stays 18 because 162 remains in slot 2 and the
    // books add nothing.
    EXPECT_EQ(datsta(w, 2, 1), 17);
    EXPECT_EQ(datsta(w, 4, 1), 18);
}

TEST_F(CharacterStats, PermissionsFollowJobAndAbilities) {
    adventurer(0, 1, 1);  // 戦士
    adventurer(1, 3, 1);  // 魔導士
    EXPECT_EQ(datsta(w, 101, 0), 1);
    EXPECT_EQ(datsta(w, 101, 1), 0);
    w.pchaab(1, 14) = 1;  // 剣装備可能
    EXPECT_EQ(datsta(w, 101, 1), 1);
    w.pchaab(1, 14) = 0;
    EXPECT_EQ(datsta(w, 101, 1), 0);

    // each equip ability opens exactly its category
    const int categories[] = {1, 3, 4, 11, 12, 13, 21, 22, 23, 30, 31, 32, 33};
    for (int k = 0; k < 13; ++k) {
        for (int job = 1; job <= 5; ++job) {
            adventurer(3, job, 1);
            for (int a = 0; a < 50; ++a) w.pchaab(3, a) = 0;
            // Clearing every ability first leaves the job's permission character as the only
            // source. Setting the category's ability to 2 then opens it, just as 1 does above.
            const int byJob = datjob(100 + categories[k], job) == "1" ? 1 : 0;
            EXPECT_EQ(datsta(w, 100 + categories[k], 3), byJob);
            w.pchaab(3, 14 + k) = 2;
            EXPECT_EQ(datsta(w, 100 + categories[k], 3), 1) << "job " << job << " category " << categories[k];
        }
    }

    // categories no item uses are never permitted
    for (int a = 0; a < 50; ++a) w.pchaab(3, a) = 3;
    for (int job = 1; job <= 5; ++job) {
        adventurer(3, job, 1);
        // These categories stay closed even with every ability set to 3.
        for (int c : {0, 2, 10, 20, 34, 35, 39}) EXPECT_EQ(datsta(w, 100 + c, 3), 0) << "category " << c;
    }
}

}  // namespace
}  // namespace cw
