// The encounter set-up: which monsters a fight gets, by floor and the strong
// roll, their slots and letters, and the random values it consumes.

#include "encounters/encounters.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cw {
namespace {

struct Placed {
    int kind;
    std::string name;
};

// The monster slots that are present, in slot order from 10.
std::vector<Placed> present(Window1& w) {
    std::vector<Placed> out;
    for (int s = 10; s <= 19; ++s)
        if (w.pbcsta(s, CombatantKind) > 0) out.push_back({w.pbcsta(s, CombatantKind), w.pbct(s, CombatantName)});
    return out;
}

// A draw that lands on position p (1-based) of a string of n characters.
double at(int p, int n) { return (p - 0.5) / n; }

struct EncountersGroups : ::testing::Test {
    test::GameFixture f;
    Window1& w = f.game();

    void run(int floor, int mode, std::initializer_list<double> draws) {
        w.mxy(Floor) = floor;
        f.random.push(draws);
        dsetmpt(w, mode);
        EXPECT_EQ(f.random.remaining(), 0u) << "fewer draws than scripted";
    }
    void expectLineUp(const std::vector<std::pair<int, std::string>>& want) {
        const auto got = present(w);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].kind, want[i].first) << "slot " << 10 + i;
            EXPECT_EQ(got[i].name, want[i].second) << "slot " << 10 + i;
        }
        // The present slots are the first ones.
        for (std::size_t s = 10 + want.size(); s <= 19; ++s) EXPECT_EQ(w.pbcsta(s, CombatantKind), 0);
    }
};

TEST_F(EncountersGroups, FirstFloorGroupsAreLetteredInSlotOrder) {
    // Flag 0; digit 2 (position 1 of 17); "11122223" -> 2; "0001" -> 1.
    run(0, 0, {0.0, at(1, 17), at(5, 8), at(4, 4)});
    EXPECT_EQ(w.ptd(StrongEncounterFlag), 0);
    expectLineUp({{1, "ネコマダケA"}, {1, "ネコマダケB"}, {5, "アタッチヘッド"}});
}

TEST_F(EncountersGroups, StrongRollOnFirstFloorUsesTheSecondFloorsStrongTable) {
    // Flag 1 (the last of ten); level 1's strong string "00011123456", digit 0;
    // 大ムカデ "112" -> 2; ムカデ戦士 "1" is drawn too.
    run(0, 0, {at(10, 10), at(2, 11), at(3, 3), 0.5});
    EXPECT_EQ(w.ptd(StrongEncounterFlag), 1);
    expectLineUp({{3, "大ムカデA"}, {3, "大ムカデB"}, {13, "ムカデ戦士"}});
}

TEST_F(EncountersGroups, LargestLineUpFillsFiveSlots) {
    // B2, flag 0, digit 2 of "2223334445556667788"; 3 ボトルブリザード, 2 ボトルフレイム.
    run(1, 0, {0.0, at(2, 19), at(5, 5), at(6, 6)});
    expectLineUp({{11, "ボトルブリザードA"}, {11, "ボトルブリザードB"}, {11, "ボトルブリザードC"},
                  {4, "ボトルフレイムA"}, {4, "ボトルフレイムB"}});
}

TEST_F(EncountersGroups, GroupsDrawnEmptyTakeNoSlot) {
    // B3, flag 0, digit 6 (positions 11..13 of "22234445556667788"); counts "01" -> 0,
    // "0111" -> 0; アルファヘッド has a fixed count, so no draw.
    run(2, 0, {0.0, at(12, 17), at(1, 2), at(1, 4)});
    expectLineUp({{23, "アルファヘッド"}});
}

TEST_F(EncountersGroups, GuardianLineUpIsFixedAndStrong) {
    // Only the strong roll is drawn, and then overridden.
    run(0, GuardianMode, {0.0});
    EXPECT_EQ(w.ptd(StrongEncounterFlag), 1);
    expectLineUp({{100, "封印魔導士"}, {35, "ムカデ武侠改"}, {35, "ムカデ武侠改"}});
}

TEST_F(EncountersGroups, DeepFloorsMeetTheFallbackMonsterAlone) {
    run(3, 0, {0.0, 0.5});  // B4, flag 0: digit 9 is drawn and has no row
    expectLineUp({{255, "最果ての大車輪"}});

    run(3, 0, {0.95});  // B4, flag 1: level 4, no draw for a formation
    expectLineUp({{255, "最果ての大車輪"}});
    EXPECT_EQ(w.ptd(StrongEncounterFlag), 1);
}

TEST_F(EncountersGroups, BelowFourthFloorOnlyTheStrongRollIsDrawn) {
    run(6, 0, {0.0});
    expectLineUp({{255, "最果ての大車輪"}});
}

TEST_F(EncountersGroups, ClearsSpoilsAndEarlierMonsters) {
    for (int i = 0; i <= 29; ++i) w.pgekiha(i) = 7;
    for (int s = 10; s <= 19; ++s) w.pbcsta(s, CombatantKind) = 12;
    run(0, GuardianMode, {0.3});
    for (int i = 0; i <= 29; ++i) EXPECT_EQ(w.pgekiha(i), 0) << i;
    expectLineUp({{100, "封印魔導士"}, {35, "ムカデ武侠改"}, {35, "ムカデ武侠改"}});
}

// Every formation row, with every count at its largest, stays within the five
// cells of the monster sprite sheet.
TEST_F(EncountersGroups, NoFormationExceedsFiveMonsters) {
    struct Table {
        int floor;
        bool strong;
        const char* picks;
    };
    const Table tables[] = {{0, false, "22233344455567788"}, {1, false, "2223334445556667788"},
                            {0, true, "00011123456"},        {2, false, "22234445556667788"},
                            {1, true, "00011123456"},        {2, true, "0011223"}};
    for (const Table& t : tables) {
        const int n = static_cast<int>(std::string(t.picks).size());
        for (int p = 1; p <= n; ++p) {
            w.mxy(Floor) = t.floor;
            f.random.push(t.strong ? 0.95 : 0.0);
            f.random.push(at(p, n));
            for (int i = 0; i < 3; ++i) f.random.push(0.9999999999999999);
            dsetmpt(w, 0);
            const auto got = present(w);
            EXPECT_GE(got.size(), 1u);
            EXPECT_LE(got.size(), 5u) << t.picks << " position " << p;
            while (f.random.remaining() > 0) f.random.next();
        }
    }
}

}  // namespace
}  // namespace cw
