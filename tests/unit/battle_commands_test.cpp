// The effects of the combat commands: attacks and their follow-ups, spells,
// revivals, marks and the monsters' skills.
#include "battle_fixture.h"

#include "battle/executor.h"
#include "battle/turn_order.h"

namespace cw::test {
namespace {

// A blow of attack 40 on defence 20 at 100 %: 15 damage. Draws: critical,
// spread, hit, block.
constexpr std::initializer_list<double> Blow15 = {0.9, 0.5, 0.0, 0.99};

// One row of the follow-up table. `entry` and `value` set that bonus entry in the attacker's skill
// table (slot 0). `critical` picks the opening draws. `followDraws` are queued after the blow's
// draws, and `followRows` are appended after the blow's rows.
struct FollowUpCase {
    const char* what;
    int entry, value;
    bool critical;
    std::initializer_list<double> followDraws;
    std::vector<Row> followRows;
};

// Each case sets one bonus entry. Entry 1 also gets entry 4 set, yet only the fire row follows,
// and no draw is left over, so a later bonus neither acts nor draws.
TEST(BattleCommands, AttackFollowUpsTakeTheFirstBonusOnly) {
    // Fire follow-up: P = 30 + 20 = 50; 25 - 5 = 20; x 50 % x 100 = 100000 -> 5.
    const FollowUpCase cases[] = {
        {"second attack", 0, 1, false, {0.9, 0.5, 0.0, 0.99}, {{2, 3, 0, 1, 10, 15}}},
        {"fire follow-up", 1, 20, false, {0.5, 0.0, 0.99}, {{3, 3, 0, 104, 10, 5}}},
        {"fire follow-up after a critical", 1, 20, true, {0.5, 0.0, 0.99}, {{4, 3, 0, 104, 10, 5}}},
        {"sleep on the target", 4, 3, false, {0.59}, {{3, 9, 2, 109, 10, 1}}},
        {"sleep on the target fails quietly", 4, 3, false, {0.6}, {}},
        {"curse on the wearer", 5, 2, false, {0.29}, {{3, 9, 1, 57, 0, 1}}},
    };
    for (const FollowUpCase& c : cases) {
        SCOPED_TRACE(c.what);
        BattleFixture f;
        Window1& w = f.put(0, {.attack = 40, .magic = 30});
        f.put(10, {.hp = 200, .defence = 20, .magic = 20});
        w.pbcskill(0, c.entry) = c.value;
        if (c.entry == 1) w.pbcskill(0, 4) = 3;  // a later bonus that is not taken
        // The first draw is the critical roll. 0.0 scores a critical, while Blow15's 0.9 does not;
        // the spread, hit and block draws are the same in both.
        if (c.critical) f.draws({0.0, 0.5, 0.0, 0.99});
        else f.draws(Blow15);
        // The fire follow-up takes spread, hit and block draws but no critical roll. Sleep and
        // curse take a single roll each, and a failed sleep roll writes no row.
        f.draws(c.followDraws);
        f.runOnly(0, 1, 10);
        std::vector<Row> expected{{1, 8, 1, 31, 0, 0}};
        if (c.critical) {
            // P = 52, D = 10: 47 x 100 x 100 -> 23
            expected.push_back({2, 1, 12, 18, 0, 0});
            expected.push_back({3, 3, 0, 1, 10, 23});
        } else {
            expected.push_back({2, 3, 0, 1, 10, 15});
        }
        expected.insert(expected.end(), c.followRows.begin(), c.followRows.end());
        EXPECT_EQ(f.rows(), expected);
        // Every queued draw must be consumed, so an extra or a skipped draw in the command shows
        // up here.
        EXPECT_EQ(f.random.remaining(), 0u);
    }
}

TEST(BattleCommands, NoFollowUpAfterAMissOrAFall) {
    BattleFixture f;
    Window1& w = f.put(0, {.attack = 40});
    f.put(10, {.hp = 15, .defence = 20});
    w.pbcskill(0, 0) = 1;
    f.draws(Blow15);  // fells the target exactly
    f.runOnly(0, 1, 10);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 1, 31, 0, 0}, {2, 3, 0, 1, 10, 15}, {3, 4, 0, 0, 10, 0}}));
    // The second run's expected rows hold only its own lines, so each runOnly starts a new log; HP
    // is raised so the target stands again.
    w.pbcsta(10, HP) = 100;
    // A miss takes only critical, spread and hit draws; the block draw is never made.
    f.draws({0.9, 0.5, 0.99});  // misses
    f.runOnly(0, 1, 10);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 1, 31, 0, 0}, {2, 1, 2, 0, 0, 0}}));
    EXPECT_EQ(f.random.remaining(), 0u);
}

TEST(BattleCommands, HitBonusRaisesTheHitChance) {
    BattleFixture f;
    Window1& w = f.put(0, {.attack = 40});
    f.put(10, {.defence = 20});
    w.pbcskill(0, 11) = 2;
    // Without a bonus a hit draw of 0.98 already misses (see MissBlockAndMinimum), so entry 11 at
    // 2 is what lets 0.995 hit.
    f.draws({0.9, 0.5, 0.995, 0.99});  // 99.5 < 100: a hit
    f.runOnly(0, 1, 10);
    EXPECT_EQ(f.rows().back(), (Row{2, 3, 0, 1, 10, 15}));
}

TEST(BattleCommands, RevivalOfTheFallenAndOfTheStanding) {
    BattleFixture f;
    Window1& w = f.put(0, {.mp = 50, .magic = 30});
    f.put(1, {.hp = 80});
    f.put(10, {});
    w.pbcsta(1, HP) = 0;
    // Heal: P = 30 + 20 = 50; 25 x 100 x 100 = 250000 -> 12.
    f.draws({0.5, 0.0});
    f.runOnly(0, 14, 1);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 14, 100, 0, 0}, {2, 10, 0, 124, 1, 0}, {3, 3, 1, 118, 1, 12}}));
    // The shadow HP is 1 after the revival; the 12 healed is not added to it.
    EXPECT_EQ(w.pbcsen(1, ShadowHP), 1);
    w.pbcsta(1, HP) = 40;
    f.draws({0.5, 0.0});
    f.runOnly(0, 15, 1);  // P = 30 + 50 = 80: 40 x 100 x 100 -> 20, on line 2
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 15, 100, 0, 0}, {2, 3, 1, 118, 1, 20}}));
}

TEST(BattleCommands, SmokeMarksTheCombatantItLeftStanding) {
    BattleFixture f;
    Window1& w = f.put(10, {.attack = 40});
    f.put(0, {.hp = 100, .defence = 20});
    // 30 x 50 % x 100 -> 7; then the sleep roll on slot 0 (chance 100 x 100 %).
    f.draws({0.5, 0.0, 0.99, 0.5});
    f.runOnly(10, 30, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 30, 106, 10, 0}, {2, 3, 0, 1, 0, 7}, {3, 9, 2, 109, 0, 1}}));
    EXPECT_EQ(w.ddd(MarkedTarget), 1);
    // A miss takes only the spread and hit draws.
    f.draws({0.5, 0.99});  // a miss clears the mark
    f.runOnly(10, 30, 0);
    EXPECT_EQ(w.ddd(MarkedTarget), 0);
}

// Target 100 makes command 31 strike each standing party slot in turn. Each slot takes its own
// spread, hit and block draws, followed by a seal roll.
TEST(BattleCommands, FrostSealsTheStandingAndMarksTwentyOne) {
    BattleFixture f;
    Window1& w = f.put(10, {.magic = 40});
    f.put(0, {.hp = 100, .magic = 20});
    f.put(1, {.hp = 5, .magic = 20});
    // P = 40: 20 - 5 = 15 x 40 % x 100 = 60000 -> 3 each.
    f.draws({0.5, 0.0, 0.99, 0.79,   // slot 0: hit, then the seal takes (80 %)
             0.5, 0.0, 0.99});       // slot 1: 3 of 5, then the seal fails quietly
    // The seal roll for slot 1: 0.8 is not below the 80 % chance, so no row is written.
    f.draws({0.8});
    f.runOnly(10, 31, 100);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 31, 59, 10, 0}, {2, 3, 0, 103, 0, 3}, {3, 9, 3, 65, 0, 1},
                                         {2, 3, 0, 103, 1, 3}}));
    EXPECT_EQ(w.ddd(MarkedTarget), 21);
    // No standing opponent: the command line alone, the mark all the same.
    w.ddd(MarkedTarget) = 0;
    w.pbcsta(0, HP) = 0;
    w.pbcsta(1, HP) = 0;
    // With every party member fallen, no draw is queued and none is taken; only the command line
    // is written.
    f.runOnly(10, 31, 100);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 31, 59, 10, 0}}));
    EXPECT_EQ(w.ddd(MarkedTarget), 21);
}

// Target 101 makes command 34 revive and heal the fallen slots 11 and 13 and pass over the
// standing slot 12. Each revived slot takes two of the four draws.
TEST(BattleCommands, MassRevivalRaisesEveryFallenMonster) {
    BattleFixture f;
    Window1& w = f.put(10, {.magic = 10});
    f.put(11, {.hp = 500});
    f.put(12, {.hp = 500});
    f.put(13, {.hp = 500});
    w.pbcsta(11, HP) = 0;
    w.pbcsta(13, HP) = 0;
    // P = 10 + 150 = 160: 80 x 150 % x 100 = 1200000 -> 60.
    f.draws({0.0, 0.0, 0.0, 0.0});
    f.runOnly(10, 34, 101);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 34, 111, 10, 0}, {2, 10, 0, 124, 11, 0}, {3, 3, 1, 118, 11, 60},
                                         {2, 10, 0, 124, 13, 0}, {3, 3, 1, 118, 13, 60}}));
    w.pbcsta(11, HP) = 60;
    w.pbcsta(13, HP) = 60;
    // With no fallen monster and nothing queued, only the command line is written.
    f.runOnly(10, 34, 101);
    EXPECT_EQ(f.rows().size(), 1u);
}

// Command 19 on target 100 writes every cure row for the party before any morale row. Slot 0 has
// nothing to cure (code 13), while slot 1's seal is lifted. MP falls from 10 to 6.
TEST(BattleCommands, CureRowsComeBeforeMoraleRows) {
    BattleFixture f;
    Window1& w = f.put(0, {.mp = 10});
    f.put(1, {});
    f.put(10, {});
    w.pbcijo(1, Sealed) = 1;
    f.draws({0.5, 0.5, 0.5, 0.5});
    f.runOnly(0, 19, 100);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 19, 99, 0, 0}, {2, 2, 13, 0, 0, 0}, {2, 11, 0, 0, 1, 0},
                                         {2, 9, 0, 43, 0, 1}, {2, 9, 0, 43, 1, 1}}));
    EXPECT_EQ(w.pbcsta(0, MP), 6);
}

// Command 6 aimed at the fallen kind-7 slot 10 strikes the standing kind-8 slots 11 and 12
// instead. A leading draw comes before each target's spread, hit and block triple.
TEST(BattleCommands, GroupSpellOnAFallenReferenceStrikesAStandingGroup) {
    BattleFixture f;
    Window1& w = f.put(0, {.mp = 20, .magic = 30});
    f.put(10, {.kind = 7});
    f.put(11, {.kind = 8, .magic = 20});
    f.put(12, {.kind = 8, .magic = 20});
    w.pbcsta(10, HP) = 0;
    // Thunder: P = 55: 22.5 x 115 % x 100 = 258750 -> 12 each.
    f.draws({0.0, 0.5, 0.0, 0.99, 0.5, 0.0, 0.99});
    f.runOnly(0, 6, 10);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 6, 11, 0, 0}, {2, 3, 0, 102, 11, 12}, {2, 3, 0, 102, 12, 12}}));
}

// Command 26 deals 120 % damage, then takes a fourth draw for a morale row of 3 on the actor
// itself (slot 10).
TEST(BattleCommands, RampageRaisesItsOwnMorale) {
    BattleFixture f;
    f.put(10, {.attack = 40});
    f.put(0, {.hp = 100, .defence = 20});
    // 30 x 120 % x 100 -> 18; morale of the actor itself.
    f.draws({0.5, 0.0, 0.99, 0.5});
    f.runOnly(10, 26, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 26, 51, 10, 0}, {2, 3, 0, 1, 0, 18}, {2, 9, 0, 43, 10, 3}}));
}

// Command 998 flees on a draw of 0.79 (row type 4 on slot 10). A draw of 0.8 fails with a type-1
// row of code 6, so flight needs a draw below 0.8.
TEST(BattleCommands, MonsterFlight) {
    BattleFixture f;
    f.put(0, {});
    f.put(10, {});
    f.draws({0.79});
    f.runOnly(10, 998, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 998, 5, 10, 0}, {2, 4, 1, 0, 10, 0}}));
    f.draws({0.8});
    f.runOnly(10, 998, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 998, 5, 10, 0}, {2, 1, 6, 0, 0, 0}}));
}

TEST(BattleCommands, CommandsWithoutAnEffectWriteTheirLineOnly) {
    // Commands 2, 3 and 20 take no draws, since none are queued, and write just the command line.
    for (int command : {2, 3, 20}) {
        BattleFixture f;
        f.put(0, {});
        f.put(10, {});
        f.runOnly(0, command, 10);
        EXPECT_EQ(f.rows().size(), 1u) << command;
    }
}

}  // namespace
}  // namespace cw::test
