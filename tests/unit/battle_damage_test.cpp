// The damage and healing formula and the ailment rules, with hand-checked rows.
#include "battle_fixture.h"

#include "battle/executor.h"
#include "battle/targets.h"

namespace cw::test {
namespace {

struct DamageCase {
    const char* what;
    int actorAttack, actorMagic, actorMorale, actorAbility;  // ability 0 (physical) or 1 (others)
    int targetDefence, targetMagic, targetAbility, element;  // ability 2 or 3; ElementDamage %
    int guard, betterGuard;
    int powerBonus, spread, kind;
    double spreadDraw;
    int expected;
};

// Every amount worked out by hand from the formula:
//   physical  R = Int((P - D/2) x (spread + 90 + 20r) x element)
//   spell     R = Int((P/2 - D/4) x (spread + 90 + 20r) x element)
//   heal      R = Int(P/2 x (spread + 90 + 20r) x 100)
//   A = Int(R/20000 x (120+M)/120) or Int(R/20000 x 120/(120-M)), then guard.
const DamageCase kDamage[] = {
    // 30 x 100 x 100 = 300000 -> 15
    {"plain blow", 40, 0, 0, 0, 20, 0, 0, 100, 0, 0, 0, 0, 0, 0.5, 15},
    {"blow on a guard", 40, 0, 0, 0, 20, 0, 0, 100, 1, 0, 0, 0, 0, 0.5, 7},
    {"blow on a better guard", 40, 0, 0, 0, 20, 0, 0, 100, 1, 1, 0, 0, 0, 0.5, 3},
    // M = +60 (attack ability 2): 15 x 180 / 120 = 22.5
    {"attack ability 2", 40, 0, 0, 2, 20, 0, 0, 100, 0, 0, 0, 0, 0, 0.5, 22},
    // M = -60 (target's physical guard 2): 15 x 120 / 180 = 10
    {"physical guard 2", 40, 0, 0, 0, 20, 0, 2, 100, 0, 0, 0, 0, 0, 0.5, 10},
    // M = -80 (cursed 2): 15 x 120 / 200 = 9
    {"cursed attacker", 40, 0, 2, 0, 20, 0, 0, 100, 0, 0, 0, 0, 0, 0.5, 9},
    // M = +120 (morale 3): 15 x 240 / 120 = 30
    {"morale at its highest", 40, 0, -3, 0, 20, 0, 0, 100, 0, 0, 0, 0, 0, 0.5, 30},
    // spread 0 with r = 0 -> 90 %: 30 x 90 x 100 = 270000 -> 13.5
    {"low end of the spread", 40, 0, 0, 0, 20, 0, 0, 100, 0, 0, 0, 0, 0, 0.0, 13},
    // element 0 % (immune): R = 0 -> 0
    {"immune element", 40, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0},
    // fire: P = 30 + 25 = 55; 27.5 - 5 = 22.5; x 140 x 100 = 315000 -> 15.75
    {"fire spell", 0, 30, 0, 0, 0, 20, 0, 100, 0, 0, 25, 40, DmgFire, 0.5, 15},
    // weak to fire 150 %: 472500 -> 23.625
    {"fire on the weak", 0, 30, 0, 0, 0, 20, 0, 150, 0, 0, 25, 40, DmgFire, 0.5, 23},
    // magic ability 1: M = +30: 15.75 x 150 / 120 = 19.6875
    {"magic ability 1", 0, 30, 0, 1, 0, 20, 0, 100, 0, 0, 25, 40, DmgFire, 0.5, 19},
    // magic guard 1 on the target: M = -30: 15.75 x 120 / 150 = 12.6
    {"magic guard 1", 0, 30, 0, 0, 0, 20, 1, 100, 0, 0, 25, 40, DmgFire, 0.5, 12},
    // spell on a guard: Int(15 / 2)
    {"spell on a guard", 0, 30, 0, 0, 0, 20, 0, 100, 1, 0, 25, 40, DmgFire, 0.5, 7},
    // MP damage: P 40, D 40: 20 - 10 = 10; x 100 x 100 = 100000 -> 5 (element ignored)
    {"MP damage", 0, 40, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, DmgMP, 0.5, 5},
    // heal: P = 30 + 20 = 50; 25 x 140 x 100 = 350000 -> 17.5; a guard changes nothing
    {"heal", 0, 30, 0, 0, 0, 0, 0, 100, 1, 1, 20, 50, DmgHeal, 0.0, 17},
    // heal with the target's magic guard: no target term -> still 17
    {"heal ignores the target's guard", 0, 30, 0, 0, 0, 0, 3, 100, 0, 0, 20, 50, DmgHeal, 0.0, 17},
    // Ability levels from a damaged save: M = -30 x (2^31 - 1) and 30 x -2^31 leave nothing
    {"physical guard at the top of Int32", 40, 0, 0, 0, 20, 0, INT32_MAX, 100, 0, 0, 0, 0, 0, 0.5, 0},
    {"magic ability at the bottom of Int32", 0, 30, 0, INT32_MIN, 0, 20, 0, 100, 0, 0, 25, 40, DmgFire, 0.5, 0},
};

TEST(BattleDamage, AmountsFollowTheFormula) {
    for (const DamageCase& c : kDamage) {
        SCOPED_TRACE(c.what);
        BattleFixture f;
        Window1& w = f.put(0, {.hp = 500, .attack = c.actorAttack, .magic = c.actorMagic});
        f.put(10, {.hp = 500, .defence = c.targetDefence, .magic = c.targetMagic});
        w.pbcijo(0, MoraleCurse) = c.actorMorale;
        w.pbcab(0, c.kind == DmgPhysical ? 0 : 1) = c.actorAbility;
        w.pbcab(10, c.kind == DmgPhysical ? 2 : 3) = c.targetAbility;
        w.pbcztai(10, c.kind <= 3 ? c.kind : 0) = c.element;
        w.pbcsen(10, GuardFlag) = c.guard;
        w.pbcskill(10, 9) = c.betterGuard;
        f.freshLog();
        // spread, (minimum when below 1: 0.9 keeps it), hit, (block for damage)
        f.draws({c.spreadDraw});
        if (c.expected < 1) f.draws({0.9});
        f.draws({0.0});
        if (c.expected >= 1 && c.kind <= 3) f.draws({0.99});
        const std::string hit = btfnak(w, 0, 10, 2, c.powerBonus, c.spread, c.kind, 999, -1, 0);
        ASSERT_EQ(f.random.remaining(), 0u);
        const auto rows = f.rows();
        ASSERT_EQ(rows.size(), 1u);
        if (c.expected < 1) {
            EXPECT_EQ(rows[0], (Row{2, 2, 11, 0, 10, 0}));
            continue;
        }
        const int code = c.kind == DmgHeal ? 1 : c.kind == DmgMP ? 2 : 0;
        const int sound = c.kind == DmgPhysical ? 1 : c.kind == DmgFire ? 104 : c.kind == DmgMP ? 119 : 118;
        EXPECT_EQ(rows[0], (Row{2, 3, code, sound, 10, c.expected}));
        if (c.kind <= 3) {
            EXPECT_EQ(w.pbcsen(10, ShadowHP), 500 - c.expected);
            EXPECT_EQ(hit, std::string({char(10), char(0)}));
        } else {
            EXPECT_EQ(w.pbcsen(10, ShadowHP), 500);  // heals and MP damage wait for the playback
            EXPECT_EQ(hit, "");
        }
    }
}

TEST(BattleDamage, CriticalHitStrikesHarderOneLineLower) {
    BattleFixture f;
    Window1& w = f.put(0, {.attack = 40});
    f.put(10, {.hp = 30, .defence = 20});
    w.pbcskill(0, 10) = 20;  // critical bonus: 5 + 20 = 25 %
    f.freshLog();
    // critical 0.24 (< 25 %), spread 0.5, hit, block
    f.draws({0.24, 0.5, 0.0, 0.99});
    // P = Int(40 x 1.3) = 52, D = 10: 47 x 100 x 100 = 470000 -> 23.5
    EXPECT_EQ(btfnak(w, 0, 10, 2, 0, 0, DmgPhysical, 98, 5, 0), std::string({char(10), char(1)}));
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 1, 12, 18, 0, 0}, {3, 3, 0, 1, 10, 23}}));

    // The same blow fells a target with 23 HP: the fall two lines lower, no hit result.
    w.pbcsta(10, HP) = 23;
    f.freshLog();
    f.draws({0.24, 0.5, 0.0, 0.99});
    EXPECT_EQ(btfnak(w, 0, 10, 2, 0, 0, DmgPhysical, 98, 5, 0), "");
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 1, 12, 18, 0, 0}, {3, 3, 0, 1, 10, 23}, {4, 4, 0, 0, 10, 0}}));
    EXPECT_EQ(w.pbcsen(10, ShadowHP), 0);
}

// An ability level and a critical bonus at the top of Int32 (a damaged save):
// the blow is critical whatever the draw, and its amount stops at the top.
TEST(BattleDamage, LevelsAndBonusesAtTheTopOfInt32Saturate) {
    BattleFixture f;
    Window1& w = f.put(0, {.attack = 40});
    f.put(10, {.hp = 500, .defence = 20});
    w.pbcab(0, 0) = INT32_MAX;
    w.pbcskill(0, 10) = INT32_MAX;
    f.freshLog();
    f.draws({0.99, 0.5, 0.0, 0.99});  // critical, spread, hit, block
    EXPECT_EQ(btfnak(w, 0, 10, 2, 0, 0, DmgPhysical, 98, 5, 0), "");
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 1, 12, 18, 0, 0}, {3, 3, 0, 1, 10, INT32_MAX}, {4, 4, 0, 0, 10, 0}}));
    EXPECT_EQ(w.pbcsen(10, ShadowHP), 0);
}

TEST(BattleDamage, MonsterDefaultCriticalBonusNeverScores) {
    BattleFixture f;
    Window1& w = f.put(10, {.attack = 40});
    f.put(0, {.defence = 20});
    w.pbcskill(10, 10) = -5;
    f.freshLog();
    f.draws({0.0, 0.5, 0.0, 0.99});  // even a critical draw of 0 misses 5 - 5 = 0 %
    btfnak(w, 10, 0, 2, 0, 0, DmgPhysical, 98, 5, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 3, 0, 1, 0, 15}}));
}

TEST(BattleDamage, MissBlockAndMinimum) {
    BattleFixture f;
    Window1& w = f.put(0, {.attack = 40});
    f.put(10, {.defence = 20});

    // A miss still draws the spread before the hit.
    f.freshLog();
    f.draws({0.5, 0.98});
    EXPECT_EQ(btfnak(w, 0, 10, 2, 0, 0, DmgPhysical, 98, -1, 0), "");
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 1, 2, 0, 0, 0}}));

    // A block leaves the target untouched.
    w.pbcskill(10, 8) = 50;
    f.freshLog();
    f.draws({0.5, 0.0, 0.49});
    EXPECT_EQ(btfnak(w, 0, 10, 2, 0, 0, DmgPhysical, 98, -1, 0), "");
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 2, 10, 33, 10, 0}}));
    EXPECT_EQ(w.pbcsen(10, ShadowHP), 100);
    w.pbcskill(10, 8) = 0;

    // A negative amount becomes 1 on half of the draws.
    w.pbcsta(0, Attack) = 5;
    f.freshLog();
    f.draws({0.5, 0.49, 0.0, 0.99});
    EXPECT_EQ(btfnak(w, 0, 10, 2, 0, 0, DmgPhysical, 98, -1, 0), std::string({char(10), char(0)}));
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 3, 0, 1, 10, 1}}));
    f.freshLog();
    f.draws({0.5, 0.5, 0.0});
    btfnak(w, 0, 10, 2, 0, 0, DmgPhysical, 98, -1, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 2, 11, 0, 10, 0}}));
}

TEST(BattleDamage, ItemWithoutActorUsesOnlyThePowerAndTheTargetGuard) {
    BattleFixture f;
    Window1& w = f.put(10, {.magic = 20});
    w.pbcab(10, 3) = 1;  // magic guard: M = -30
    f.freshLog();
    f.draws({0.5, 0.0, 0.99});
    // P = 80: 40 - 5 = 35; x 140 x 100 = 490000 -> 24.5 x 120 / 150 = 19.6
    btfnak(w, -1, 10, 2, 80, 40, DmgFire, 999, -1, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 3, 0, 104, 10, 19}}));
}

TEST(BattleDamage, EachTargetHasItsOwnDrawsAndTheLastStandingIsTheResult) {
    BattleFixture f;
    Window1& w = f.put(0, {.attack = 40});
    f.put(10, {.hp = 100, .defence = 20});
    f.put(11, {.hp = 100, .defence = 20});
    f.put(12, {.hp = 10, .defence = 20});
    f.freshLog();
    f.draws({0.5, 0.0, 0.99,    // slot 10: 15
             0.0, 0.0, 0.99,    // slot 11: 13
             0.5, 0.0, 0.99});  // slot 12: 15, falls
    EXPECT_EQ(btfnak(w, 0, 101, 2, 0, 0, DmgPhysical, 98, -1, 0), std::string({char(11), char(0)}));
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 3, 0, 1, 10, 15}, {2, 3, 0, 1, 11, 13},
                                         {2, 3, 0, 1, 12, 15}, {3, 4, 0, 0, 12, 0}}));
}

// ---- ailments -------------------------------------------------------------

TEST(BattleAilments, ChanceScaledByResistanceAndAbility) {
    BattleFixture f;
    Window1& w = f.put(0, {});
    w.pbcitai(0, 1) = 90;
    w.pbcab(0, 5) = 1;  // c = Int(90 x 90 / 100) = 81, halved to 40
    f.freshLog();
    f.draws({0.40});
    btijo(w, 2, 0, StatusSleep, 1, 90, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 9, 2, 0, 0, 0}}));  // resisted
    f.freshLog();
    f.draws({0.399});
    btijo(w, 2, 0, StatusSleep, 1, 90, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 9, 2, 109, 0, 1}}));
}

TEST(BattleAilments, ImmuneTargetReportedOnlyWhenNotSilent) {
    BattleFixture f;
    Window1& w = f.put(10, {});
    w.pbcitai(10, 1) = 0;
    f.freshLog();
    f.draws({0.0});
    btijo(w, 2, 10, StatusSleep, 1, 100, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 9, 2, 0, 10, 0}}));
    f.freshLog();
    f.draws({0.0});
    btijo(w, 3, 10, StatusSleep, 1, 100, 1);
    EXPECT_TRUE(f.rows().empty());
    EXPECT_EQ(f.random.remaining(), 0u);
}

struct LimitCase {
    const char* what;
    int morale, asleep, sealed;
    int status, amount;
    double draw;
    Row expected;
};

TEST(BattleAilments, LimitsAndSuccessRows) {
    const LimitCase cases[] = {
        {"morale raised", 0, 0, 0, StatusMorale, 1, 0.89, {2, 9, 0, 43, 10, 1}},
        {"morale at its highest", -3, 0, 0, StatusMorale, 4, 0.0, {2, 2, 6, 0, 10, 0}},
        {"curse 2 on level 2", 2, 0, 0, StatusCurse, 2, 0.0, {2, 9, 1, 57, 10, 2}},
        {"curse at its limit, roll failed", 3, 0, 0, StatusCurse, 1, 0.99, {2, 2, 7, 0, 10, 0}},
        {"already asleep", 0, 1, 0, StatusSleep, 1, 0.0, {2, 2, 8, 109, 10, 0}},
        {"already sealed", 0, 0, 1, StatusSeal, 1, 0.0, {2, 2, 9, 65, 10, 0}},
        {"sealed", 0, 0, 0, StatusSeal, 1, 0.0, {2, 9, 3, 65, 10, 1}},
        {"cure of a sleeper", 0, 1, 0, StatusCure, 0, 0.5, {2, 11, 0, 0, 10, 0}},
        {"cure of raised morale only", -2, 0, 0, StatusCure, 0, 0.5, {2, 2, 13, 0, 10, 0}},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        BattleFixture f;
        Window1& w = f.put(10, {});
        w.pbcijo(10, MoraleCurse) = c.morale;
        w.pbcijo(10, Asleep) = c.asleep;
        w.pbcijo(10, Sealed) = c.sealed;
        f.freshLog();
        f.draws({c.draw});
        btijo(w, 2, 10, c.status, c.amount, c.status == StatusCure ? 0 : 90, 0);
        EXPECT_EQ(f.rows(), (std::vector<Row>{c.expected}));
        EXPECT_EQ(w.pbcijo(10, MoraleCurse), c.morale);  // nothing changes before the playback
        EXPECT_EQ(f.random.remaining(), 0u);
    }
}

TEST(BattleAilments, FallenSingleTargetIsReplacedByAStandingOne) {
    BattleFixture f;
    Window1& w = f.put(10, {});
    f.put(11, {});
    w.pbcsta(10, HP) = 0;
    f.freshLog();
    f.draws({0.0, 0.0});  // the redraw among the standing (only 11), then the roll
    btijo(w, 2, 10, StatusCurse, 1, 100, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 9, 1, 57, 11, 1}}));
}

}  // namespace
}  // namespace cw::test
