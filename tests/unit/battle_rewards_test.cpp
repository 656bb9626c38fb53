// The party's flight, the victory with its experience, levels and gold, and
// the opening messages.
#include "battle_fixture.h"

#include "battle/executor.h"
#include "battle/turn_order.h"
#include "data/stats.h"

namespace cw::test {
namespace {

TEST(BattleRewards, FlightSucceedsSeventyInAHundred) {
    BattleFixture f;
    f.put(0, {});
    f.put(10, {});
    f.draws({0.69});
    f.runOnly(SystemActor, SysFlight, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 1, 5, 5, 0, 0}, {1, 5, 2, 0, 0, 0}}));
    f.draws({0.7});
    f.runOnly(SystemActor, SysFlight, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 1, 5, 5, 0, 0}, {2, 1, 6, 0, 0, 0}}));
    f.draws({0.7});
    f.runOnly(SystemActor, SysFlight, 1);  // unaware monsters: the draw is made, the flight cannot fail
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 1, 5, 5, 0, 0}, {1, 5, 2, 0, 0, 0}}));
    EXPECT_EQ(f.random.remaining(), 0u);
}

TEST(BattleRewards, OpeningMessages) {
    BattleFixture f;
    f.runOnly(SystemActor, SysAmbushMessage, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 1, 13, 83, 0, 0}}));
    f.runOnly(SystemActor, SysUnawareMessage, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 1, 14, 0, 0, 0}}));
}

struct Member {
    int slot, row, level, exp;
    bool fallen;
    int moreExp, moreGold;
};

void addMember(BattleFixture& f, const Member& m) {
    Window1& w = f.put(m.slot, {});
    w.ptd(PartySlot0 + m.slot) = m.row;
    w.pchad(m.row, RosterJob) = 1;
    w.pchad(m.row, RosterLevel) = m.level;
    w.pchad(m.row, RosterExperience) = m.exp;
    if (m.fallen) w.pbcsta(m.slot, HP) = 0;
    w.pbcab(m.slot, 9) = m.moreExp;
    w.pbcab(m.slot, 10) = m.moreGold;
}

TEST(BattleRewards, VictoryPaysExperienceLevelsAndGold) {
    ASSERT_EQ(datlvup(1), 40);
    ASSERT_EQ(datlvup(2), 124);
    ASSERT_EQ(datlvup(3), 304);
    BattleFixture f;
    Window1& w = f.game();
    addMember(f, {0, 3, 1, 0, false, 0, 1});
    addMember(f, {1, 5, 1, 100, false, 1, 0});  // two levels at once: one row
    addMember(f, {2, 7, 1, 0, true, 1, 0});     // fallen: counts for the bonus, gains nothing
    w.pgekiha(SpoilsExp) = 47;
    w.pgekiha(SpoilsGold) = 50;
    w.ptd(PartyGold) = 10;
    f.runOnly(SystemActor, SysVictory, 0);
    // E = Int(47 x 140 / 100) = 65; G = Int(50 x 130 / 100) = 65.
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 1, 4, 16, 0, 0}, {2, 2, 5, 0, 65, 0}, {3, 1, -1, 0, 0, 0},
                                         {3, 2, 4, 68, 0, 2}, {3, 2, 4, 68, 1, 3}, {3, 7, 0, 35, 65, 0},
                                         {1, 5, 0, 0, 0, 0}}));
    EXPECT_EQ(w.pchad(3, RosterExperience), 65);
    EXPECT_EQ(w.pchad(3, RosterLevel), 2);
    EXPECT_EQ(w.pchad(5, RosterExperience), 165);
    EXPECT_EQ(w.pchad(5, RosterLevel), 3);
    EXPECT_EQ(w.pchad(7, RosterExperience), 0);
    EXPECT_EQ(w.pchad(7, RosterLevel), 1);
    EXPECT_EQ(w.ptd(PartyGold), 10);  // paid by the playback
    EXPECT_EQ(w.pgekiha(SpoilsExp), 47);
}

TEST(BattleRewards, NoLevelUpNoBlankLineAndTopLevelStays) {
    BattleFixture f;
    Window1& w = f.game();
    addMember(f, {0, 0, 20, 999999, false, 3, 0});
    addMember(f, {1, 1, 1, 0, false, 3, 0});
    addMember(f, {2, 2, 1, 0, false, 3, 0});
    w.pgekiha(SpoilsExp) = 10;  // E = Int(10 x 280 / 100) = 28, below level 2
    f.runOnly(SystemActor, SysVictory, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 1, 4, 16, 0, 0}, {2, 2, 5, 0, 28, 0}, {3, 7, 0, 35, 0, 0},
                                         {1, 5, 0, 0, 0, 0}}));
    EXPECT_EQ(w.pchad(0, RosterExperience), 999999 + 28);
    EXPECT_EQ(w.pchad(0, RosterLevel), 20);
}

// Bonus abilities at the top of Int32 (a damaged save; two of them pass it
// together) pay experience and gold at the top.
TEST(BattleRewards, BonusAbilitiesAtTheTopOfInt32PayAtTheTop) {
    BattleFixture f;
    Window1& w = f.game();
    addMember(f, {0, 0, 20, 0, false, INT32_MAX, INT32_MAX});
    addMember(f, {1, 1, 20, 0, false, INT32_MAX, INT32_MAX});
    w.pgekiha(SpoilsExp) = 47;
    w.pgekiha(SpoilsGold) = 50;
    f.runOnly(SystemActor, SysVictory, 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 1, 4, 16, 0, 0}, {2, 2, 5, 0, INT32_MAX, 0},
                                         {3, 7, 0, 35, INT32_MAX, 0}, {1, 5, 0, 0, 0, 0}}));
    EXPECT_EQ(w.pchad(0, RosterExperience), INT32_MAX);
}

TEST(BattleRewards, LevelBelowOneFromADamagedSaveClimbsAtOnce) {
    // Levels below 1 need no experience to leave; the climb through them is one step.
    struct Case { int level, exp; int levelAfter; std::vector<Row> levelRows; };
    const Case cases[] = {
        {INT32_MIN, 100, 2, {{3, 1, -1, 0, 0, 0}, {3, 2, 4, 68, 0, 2}}},
        {-3, 0, 1, {{3, 1, -1, 0, 0, 0}, {3, 2, 4, 68, 0, 1}}},
        {-3, -50, -3, {}},  // a negative experience leaves the level alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        BattleFixture f;
        Window1& w = f.game();
        addMember(f, {0, 0, c.level, c.exp, false, 0, 0});
        w.pgekiha(SpoilsExp) = 0;
        f.runOnly(SystemActor, SysVictory, 0);
        std::vector<Row> rows = f.rows();
        EXPECT_EQ(std::vector<Row>(rows.begin() + 2, rows.end() - 2), c.levelRows);
        EXPECT_EQ(w.pchad(0, RosterLevel), c.levelAfter);
    }
}

TEST(BattleRewards, VictoryChecksTheFloorAchievements) {
    BattleFixture f;
    Window1& w = f.game();
    addMember(f, {0, 0, 1, 0, false, 0, 0});
    w.mxy(Floor) = 0;
    w.ddd(TurnCounter) = 0;
    w.ver(ScreenCode) = ScreenBattle;
    f.runOnly(SystemActor, SysVictory, 0);
    EXPECT_EQ(w.pabflagd(9, AchievementEarned), 1);   // won before the first turn on B1
    EXPECT_EQ(w.pabflagd(13, AchievementEarned), 1);  // with a party of one on B1
    EXPECT_EQ(w.pabflagd(42, AchievementEarned), 0);
}

}  // namespace
}  // namespace cw::test
