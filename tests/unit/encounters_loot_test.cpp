// Chest and battle loot: the number of items, the tier of each item by its
// roll, the pools by grade and floor, and the drops after a battle's items.

#include "data/catalogue.h"
#include "encounters/encounters.h"
#include "fixture.h"
#include "shell/text.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

inline constexpr double Last = 0.9999999999999999;  // picks the last field of a pool

// The first and the last item number of a pool of one or two treasure lists.
int firstOf(int code) { return field(dattakara2(code), 1); }
int lastOf(int code) {
    const std::string s = dattakara2(code);
    return field(s, lenB(s) / 4);
}

struct EncountersLoot : ::testing::Test {
    test::GameFixture f;
    Window1& w = f.game();

    void fill(int kind, int floor, std::initializer_list<double> draws) {
        w.mxy(Floor) = floor;
        f.random.push(draws);
        dsettakara(w, kind);
        EXPECT_EQ(f.random.remaining(), 0u) << "fewer draws than scripted";
    }
    int item(int i) { return w.ptakara(i, FoundItem); }
    int filled() {
        int n = 0;
        for (int i = 0; i <= 29; ++i) n += item(i) != 0;
        return n;
    }
};

struct TierCase {
    int kind;
    int floor;
    double roll;      // the tier roll's draw
    double pick;      // the field pick's draw
    int expectedCode; // the treasure list the item comes from
    bool last;        // the item is the last (else the first) of that list
};

TEST_F(EncountersLoot, EachRollChoosesItsTierAndPool) {
    const TierCase cases[] = {
        // Grade 1: no top pool; below 30 the middle (11 + 12), else the base (1 + 2).
        {1, 0, 0.00, 0.0, 11, false},
        {1, 0, 0.04, Last, 12, true},
        {1, 0, 0.29, 0.0, 11, false},
        {1, 0, 0.30, 0.0, 1, false},
        {1, 0, 0.99, Last, 2, true},
        // Grade 2 on B2: top below 15, middle below 65.
        {2, 1, 0.14, 0.0, 121, false},
        {2, 1, 0.14, Last, 122, true},
        {2, 1, 0.15, 0.0, 111, false},
        {2, 1, 0.65, Last, 102, true},
        // Grade 3 on B3 draws from the floor below.
        {3, 2, 0.19, 0.0, 321, false},
        {3, 2, 0.20, Last, 312, true},
        {3, 2, 0.70, 0.0, 301, false},
        // Grade 3 elsewhere: middle is list F+1 alone, base F+0 alone.
        {3, 0, 0.49, Last, 1, true},
        {3, 0, 0.50, 0.0, 0, false},
        // Battle loot on B1: top below 5, middle below 30.
        {11, 0, 0.04, Last, 22, true},
        {11, 0, 0.05, 0.0, 11, false},
        {11, 0, 0.30, Last, 2, true},
        // Strong battle loot on B2 uses B3's pools.
        {12, 1, 0.04, 0.0, 221, false},
        {12, 1, 0.29, Last, 212, true},
        {12, 1, 0.30, 0.0, 201, false},
    };
    for (const TierCase& c : cases) {
        const bool battle = c.kind >= 11;
        // The least number of items: one for battle loot (no bonus), two or more for chests.
        std::vector<double> draws{0.0};
        if (battle) draws.push_back(0.5);
        draws.push_back(c.roll);
        draws.push_back(c.pick);
        for (int extra = 1; extra < (c.kind == 2 ? 3 : c.kind == 3 && c.floor == 2 ? 6 : battle ? 1 : 2); ++extra) {
            draws.push_back(0.99);
            draws.push_back(0.0);
        }
        w.mxy(Floor) = c.floor;
        for (double d : draws) f.random.push(d);
        dsettakara(w, c.kind);
        EXPECT_EQ(f.random.remaining(), 0u) << "kind " << c.kind << " roll " << c.roll;
        const int want = c.last ? lastOf(c.expectedCode) : firstOf(c.expectedCode);
        EXPECT_EQ(item(0), want) << "kind " << c.kind << " floor " << c.floor << " roll " << c.roll;
        EXPECT_EQ(w.ptakara(0, FoundUsesSpent), 0);
    }
}

TEST_F(EncountersLoot, NumberOfItemsPerKind) {
    struct Count {
        int kind, floor;
        double countDraw;
        int items;
    };
    const Count counts[] = {{1, 0, 0.0, 2}, {1, 0, 0.99, 5}, {2, 0, 0.0, 3}, {2, 0, 0.99, 6},
                            {3, 2, 0.0, 6}, {3, 2, 0.99, 7}, {3, 0, 0.0, 2}, {3, 0, 0.99, 3}};
    for (const Count& c : counts) {
        w.mxy(Floor) = c.floor;
        f.random.push(c.countDraw);
        for (int i = 0; i < c.items; ++i) f.random.push({0.99, 0.0});  // base pool, first item
        dsettakara(w, c.kind);
        EXPECT_EQ(f.random.remaining(), 0u) << "kind " << c.kind;
        EXPECT_EQ(filled(), c.items) << "kind " << c.kind;
    }
}

TEST_F(EncountersLoot, BattleDropsFollowTheDrawnItemsInSpoilOrder) {
    w.pgekiha(3) = 741;
    w.pgekiha(7) = 801;
    w.pgekiha(9) = 301;
    w.pgekiha(SpoilsExp) = 50;  // experience and gold are not items
    w.pgekiha(SpoilsGold) = 9;
    // Two items (Int(1 + 0.5 x 3)); no bonus; both from the base pool.
    fill(11, 0, {0.5, 0.5, 0.99, 0.0, 0.99, Last});
    EXPECT_EQ(item(0), 301);
    EXPECT_EQ(item(1), 801);
    EXPECT_EQ(item(2), 741);
    EXPECT_EQ(item(3), 801);
    EXPECT_EQ(item(4), 301);
    EXPECT_EQ(filled(), 5);
}

TEST_F(EncountersLoot, BonusDrawAddsFiveItems) {
    // Strong loot: Int(1 + 0 x 2) = 1 item, plus 5 (0.05 x 10 < 1).
    std::vector<double> draws{0.0, 0.05};
    for (int i = 0; i < 6; ++i) draws.insert(draws.end(), {0.99, 0.0});
    w.mxy(Floor) = 0;
    for (double d : draws) f.random.push(d);
    dsettakara(w, 12);
    EXPECT_EQ(f.random.remaining(), 0u);
    EXPECT_EQ(filled(), 6);
    EXPECT_EQ(item(5), firstOf(101));
}

TEST_F(EncountersLoot, FloorsWithoutListsGiveEmptySlotsButStillDrops) {
    w.pgekiha(2) = 708;
    fill(11, 4, {0.0, 0.5, 0.0, 0.0});  // one item from B5: no lists
    EXPECT_EQ(item(0), 0);
    EXPECT_EQ(item(1), 708);  // the drop comes after the empty drawn slot
    EXPECT_EQ(filled(), 1);

    fill(3, 1, {0.0, 0.99, 0.0, 0.99, 0.0});  // grade 3 on B2: base list 100 does not exist
    EXPECT_EQ(filled(), 0);
}

TEST_F(EncountersLoot, LeftoversOfAnEarlierPanelAreCleared) {
    for (int i = 0; i <= 29; ++i) {
        w.ptakara(i, FoundItem) = 500 + i;
        w.ptakara(i, FoundUsesSpent) = 3;
    }
    w.pgekiha(4) = 741;  // a chest ignores battle drops
    fill(1, 0, {0.0, 0.99, 0.0, 0.99, 0.0});
    EXPECT_EQ(filled(), 2);
    EXPECT_EQ(w.ptakara(0, FoundUsesSpent), 0);
    EXPECT_EQ(w.ptakara(1, FoundUsesSpent), 0);
    for (int i = 2; i <= 29; ++i) EXPECT_EQ(item(i), 0) << i;
}

// The last index comes from the saved party values; a damaged one must not
// reach past the list.
TEST_F(EncountersLoot, LastIndexBeyondTheListIsBounded) {
    w.ptd(LootLastIndex) = 400;
    EXPECT_NO_THROW(fill(1, 0, {0.0, 0.99, 0.0, 0.99, 0.0}));
    EXPECT_EQ(filled(), 2);
}

}  // namespace
}  // namespace cw
