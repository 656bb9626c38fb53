// Target codes, retargeting and the random choice of a combatant.
#include "battle_fixture.h"

#include "battle/targets.h"

namespace cw::test {
namespace {

std::string slotList(std::initializer_list<int> s) {
    std::string out;
    for (int v : s) out.push_back(static_cast<char>(v));
    return out;
}

TEST(BattleTargets, CodesResolveToStandingCombatants) {
    BattleFixture f;
    Window1& w = f.put(0, {.kind = 1});
    f.put(1, {.kind = 3});
    f.put(2, {.kind = 1});
    f.put(10, {.kind = 7});
    f.put(11, {.kind = 8});
    f.put(12, {.kind = 7});
    f.put(13, {.kind = 7});
    w.pbcsta(13, HP) = 0;  // fallen
    f.shadow();
    const int before = f.random.draws();
    EXPECT_EQ(btftage(w, 11, 0), slotList({11}));
    EXPECT_EQ(btftage(w, 30, 0), slotList({10, 12}));      // group of slot 10's kind
    EXPECT_EQ(btftage(w, 20, 1), slotList({0, 2}));       // party members of one job
    EXPECT_EQ(btftage(w, 100, 0), slotList({0, 1, 2}));
    EXPECT_EQ(btftage(w, 101, 0), slotList({10, 11, 12}));
    for (int code : {-1, 40, 99, 102, 1000}) EXPECT_EQ(btftage(w, code, 0), "") << code;
    // A combatant felled earlier in the same action is no longer a target.
    w.pbcsen(11, ShadowHP) = -4;
    EXPECT_EQ(btftage(w, 101, 0), slotList({10, 12}));
    EXPECT_EQ(w.pbcsen(11, ShadowHP), 0);
    EXPECT_EQ(f.random.draws(), before);
}

TEST(BattleTargets, FallenTargetIsReplacedUnlessKept) {
    BattleFixture f;
    Window1& w = f.put(10, {.kind = 7});
    f.put(11, {.kind = 8});
    f.put(12, {.kind = 8});
    w.pbcsta(10, HP) = 0;
    f.shadow();
    EXPECT_EQ(btftage(w, 10, 1), "");
    f.draws({0.99});  // bag "\x0b\x0c": the second
    EXPECT_EQ(btftage(w, 10, 0), slotList({12}));
    // A fallen group reference: the group of a random standing combatant's kind.
    f.draws({0.0});
    EXPECT_EQ(btftage(w, 30, 0), slotList({11, 12}));
    // With keep the reference is still drawn, but the list is empty.
    f.draws({0.0});
    EXPECT_EQ(btftage(w, 30, 1), "");
    EXPECT_EQ(f.random.remaining(), 0u);
}

TEST(BattleTargets, ShieldAbilityWeighsThePartyDrawFourfold) {
    BattleFixture f;
    Window1& w = f.put(0, {});
    f.put(1, {});
    f.put(2, {});
    w.pbcab(1, 7) = 2;
    w.pbcsta(2, HP) = 0;
    w.pbcijo(0, Asleep) = 1;  // asleep members are targets too
    f.shadow();
    // Bag: 0, 1, 1, 1, 1 (slot 2 fallen). Positions Int(r x 5 + 1).
    const std::pair<double, int> picks[] = {{0.0, 0}, {0.19, 0}, {0.2, 1}, {0.99, 1}};
    for (auto [r, slot] : picks) {
        f.draws({r});
        EXPECT_EQ(btfsel(w, 0, 0), slot) << r;
    }
    // The monsters' side gives no weight.
    w.pbcab(11, 7) = 3;
    f.put(10, {});
    f.put(11, {});
    f.draws({0.49});
    EXPECT_EQ(btfsel(w, 15, 0), 10);
}

TEST(BattleTargets, MostInjuredDrawSharesTiesAndIncludesTheHealthy) {
    BattleFixture f;
    Window1& w = f.put(10, {.hp = 100});
    f.put(11, {.hp = 100});
    f.put(12, {.hp = 100});
    w.pbcsta(10, HP) = 70;
    w.pbcsta(11, HP) = 90;
    w.pbcsta(12, HP) = 70;
    f.draws({0.49});
    EXPECT_EQ(btfsel(w, 10, -1), 10);
    f.draws({0.5});
    EXPECT_EQ(btfsel(w, 10, -1), 12);
    // Nobody hurt: every alive monster ties at 0.
    for (int s = 10; s < 13; ++s) w.pbcsta(s, HP) = 100;
    f.draws({0.7});
    EXPECT_EQ(btfsel(w, 10, -1), 12);
    // An empty side draws nothing.
    EXPECT_EQ(btfsel(w, 0, -1), -1);
    EXPECT_EQ(btfsel(w, 0, 2), -1);
    EXPECT_EQ(f.random.remaining(), 0u);
}

}  // namespace
}  // namespace cw::test
