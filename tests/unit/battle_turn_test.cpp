// The turn: monsters' choices, the speed order, and the executor's shared path.
#include "battle_fixture.h"

#include "battle/executor.h"
#include "battle/turn_order.h"

namespace cw::test {
namespace {

// One action-queue row. The defaulted == and the << below let EXPECT_EQ compare whole queues and
// print them on failure.
struct QueueRow {
    int actor, command, target;
    bool operator==(const QueueRow&) const = default;
};
std::ostream& operator<<(std::ostream& os, const QueueRow& r) {
    return os << "(" << r.actor << ", " << r.command << ", " << r.target << ")";
}

// Reads the queue up to the first negative actor, which ends it, or up to 20 rows.
std::vector<QueueRow> queue(Window1& w) {
    std::vector<QueueRow> out;
    for (int r = 0; r < 20 && w.pcom(r, QueueActor) >= 0; ++r)
        out.push_back({w.pcom(r, QueueActor), w.pcom(r, QueueCommand), w.pcom(r, QueueTarget)});
    return out;
}

// Sets what slot s chose for this turn. The target defaults to 0 for commands that take none.
void choose(Window1& w, int s, int command, int target = 0) {
    w.pbcsen(s, ChosenCommand) = command;
    w.pbcsen(s, ChosenTarget) = target;
}

TEST(BattleTurn, SpeedOrderWithTiesGuardAndSleep) {
    BattleFixture f;
    Window1& w = f.put(0, {.speed = 10});
    f.put(1, {.speed = 20});
    f.put(2, {.speed = 15});
    f.put(11, {.speed = 10});
    f.put(12, {.speed = 0});
    f.put(13, {.speed = 3});
    w.pbcijo(2, Asleep) = 1;
    w.pbcab(13, 4) = 2;  // speed ability: +14
    choose(w, 0, 3);
    choose(w, 1, 3);
    choose(w, 2, 999);
    choose(w, 11, 3);
    choose(w, 12, 2);
    choose(w, 13, 3);
    // Keeping the monsters' commands means btfcom draws nothing for their choices, so every queued
    // draw below is a speed draw.
    w.ddd(MonstersUnaware) = 1;  // the monsters keep the commands given here
    w.ddd(TurnCounter) = 4;
    w.ddd(MarkedTarget) = 5;
    w.ddd(ItemsUsedThisTurn) = 2;
    w.ver(DialogId) = DlgMessage;
    // One speed draw per slot with an action, in slot order:
    //   0: 10 + 10 + 200 = 220   1: 20 + 18 + 200 = 238   2: 15 + 10 + 0 = 25
    //  11: 10 + 10 + 200 = 220  12: 0 + 0 + 800 = 800    13: 3 + 3 + 200 + 14 = 220
    f.draws({0.5, 0.9, 0.5, 0.5, 0.0, 0.15});
    btfcom(w);
    // Highest total first: 800, then 238, then the three ties at 220 in slot order (0, 11, 13).
    // The sleeper, slot 2 at 25, comes last with its command 999.
    EXPECT_EQ(queue(w), (std::vector<QueueRow>{{12, 2, 0}, {1, 3, 0}, {0, 3, 0}, {11, 3, 0}, {13, 3, 0}, {2, 999, 0}}));
    // Only slot 12, whose command is 2, gets the guard flag.
    EXPECT_EQ(w.pbcsen(12, GuardFlag), 1);
    EXPECT_EQ(w.pbcsen(0, GuardFlag), 0);
    // A new turn raises TurnCounter from 4 to 5. It clears the mark, the item count and the
    // unaware flag.
    EXPECT_EQ(w.ddd(TurnCounter), 5);
    EXPECT_EQ(w.ddd(MarkedTarget), 0);
    EXPECT_EQ(w.ddd(ItemsUsedThisTurn), 0);
    EXPECT_EQ(w.ddd(MonstersUnaware), 0);
    EXPECT_EQ(w.ddd(CommandCursor), 0);
    EXPECT_EQ(w.anhs(AutoPhase), 2);
    // The first action is computed at once: the guard's command line.
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 2, 155, 12, 0}}));
    EXPECT_EQ(w.ddd(ActionCursor), 1);
}

// A speed ability level at the top of Int32 (a damaged save) puts its holder first.
TEST(BattleTurn, SpeedAbilityAtTheTopOfInt32LeadsTheQueue) {
    BattleFixture f;
    Window1& w = f.put(0, {.speed = 10});
    f.put(10, {.speed = 100});
    // Slot 0 has speed 10 and slot 10 has speed 100, yet slot 0 still leads. The maximal ability
    // level does not push its total below slot 10's.
    w.pbcab(0, 4) = INT32_MAX;
    choose(w, 0, 2);
    choose(w, 10, 2);
    w.ddd(MonstersUnaware) = 1;
    f.draws({0.5, 0.5});
    btfcom(w);
    EXPECT_EQ(queue(w), (std::vector<QueueRow>{{0, 2, 0}, {10, 2, 0}}));
}

TEST(BattleTurn, FlightAgainstUnawareMonstersLeadsTheQueueAlone) {
    BattleFixture f;
    Window1& w = f.put(0, {});
    f.put(10, {});
    w.ddd(MonstersUnaware) = 1;
    // The single 0.99 draw is the flight roll; no speed draws follow because only the flight row
    // is queued.
    w.ddd(CommandCursor) = CursorFlightChosen;
    f.draws({0.99});  // the flight roll fails, but unaware monsters let the party go
    btfcom(w);
    // The queue holds the flight row alone: no combatant is queued, and two log rows are written.
    EXPECT_EQ(queue(w), (std::vector<QueueRow>{{20, 1000, 1}}));
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 1, 5, 5, 0, 0}, {1, 5, 2, 0, 0, 0}}));
}

// marked goes to MarkedTarget, morale to the MoraleCurse of slot 10, and fallenCompanion adds a
// fallen slot 11. companionDraw is the draw that decides the fallen-companion condition.
struct ConditionCase {
    const char* what;
    int marked, morale;
    bool fallenCompanion;
    double companionDraw;
    int expectedCommand;
};

TEST(BattleTurn, MonsterConditionsChooseTheActionList) {
    const ConditionCase cases[] = {
        {"a mark on a standing combatant", 1, 0, true, 0.0, 3},
        {"the frost mark", 21, 0, true, 0.0, 2},
        {"raised morale", 0, -1, true, 0.0, 998},
        {"a fallen companion, 15 %", 0, 0, true, 0.149, 20},
        {"a fallen companion, the draw fails", 0, 0, true, 0.15, -1},
        {"nothing holds", 0, 0, false, 0.0, -1},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.what);
        BattleFixture f;
        Window1& w = f.put(0, {.speed = 0});
        f.put(10, {.speed = 5});
        if (c.fallenCompanion) {
            f.put(11, {});
            w.pbcsta(11, HP) = 0;
        }
        // Conditions 7 to 10 pair in order with ConditionalActions0 to +3. The first case that
        // holds picks its list. The empty default list gives command -1, and the monster is then
        // not queued.
        w.pbct(10, ConditionList) = "007/008/009/010/";
        w.pbct(10, ConditionalActions0) = "003/";
        w.pbct(10, ConditionalActions0 + 1) = "002/";
        w.pbct(10, ConditionalActions0 + 2) = "998/";
        w.pbct(10, ConditionalActions0 + 3) = "020/";
        w.pbct(10, DefaultActions) = "";
        w.ddd(MarkedTarget) = c.marked;
        w.pbcijo(10, MoraleCurse) = c.morale;
        choose(w, 0, 2);
        // The companion draw happens only when neither a mark nor the morale curse has already
        // chosen a list.
        const bool drawsCompanion = c.marked == 0 && c.morale == 0 && c.fallenCompanion;
        if (drawsCompanion) f.draws({c.companionDraw});
        // A pick draw and a speed draw for slot 10 are made only when the chosen list holds a
        // command.
        if (c.expectedCommand > 0) f.draws({0.0});  // the pick from the chosen list
        f.draws({0.0});                               // slot 0's speed
        if (c.expectedCommand > 0) f.draws({0.0});  // slot 10's speed
        btfcom(w);
        EXPECT_EQ(w.pbcsen(10, ChosenCommand), c.expectedCommand);
        EXPECT_EQ(f.random.remaining(), 0u);
        const auto q = queue(w);
        EXPECT_EQ(q.size(), c.expectedCommand > 0 ? 2u : 1u);
        // Every case leaves MarkedTarget at 0.
        EXPECT_EQ(w.ddd(MarkedTarget), 0);
    }
}

TEST(BattleTurn, MpConditionReadsTheBaseCostOfItsOwnList) {
    for (int mp : {3, 4}) {
        BattleFixture f;
        Window1& w = f.put(0, {.speed = 0});
        f.put(10, {.mp = mp, .speed = 0});
        // Command 4 uses exactly 4 MP (see the executor cases). With 3 MP, condition 3 fails
        // despite the discount, and the default "003/" is used.
        w.pbcskill(10, 7) = -50;  // a discount plays no part
        w.pbct(10, ConditionList) = "003/";
        w.pbct(10, ConditionalActions0) = "004/";
        w.pbct(10, DefaultActions) = "003/";
        choose(w, 0, 2);
        // Command 4 also draws a target among the party, so mp 4 needs one draw more than mp 3.
        if (mp == 4) f.draws({0.0, 0.0});  // pick, then the target among the party
        else f.draws({0.0});
        f.draws({0.0, 0.0});
        btfcom(w);
        EXPECT_EQ(w.pbcsen(10, ChosenCommand), mp == 4 ? 4 : 3) << mp;
    }
}

TEST(BattleTurn, MonsterTargetsByTargetKind) {
    struct Case { const char* list; std::initializer_list<double> pick; int target; };
    const Case cases[] = {
        {"010/", {0.0, 0.4, 0.5}, 11},   // one ally: half the time any alive monster
        {"010/", {0.0, 0.5, 0.0}, 12},   // otherwise the most injured (only slot 12)
        {"029/", {0.0}, 100},            // all opponents
        {"012/", {0.0}, 101},            // all allies
        {"032/", {0.0}, 6},              // the marked combatant: mark 7 -> slot 6
        {"000/", {0.0, 0.0}, 0},         // 0 becomes an attack on a party member
        {"003/", {0.0}, 77},             // no target: the previous one stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        BattleFixture f;
        Window1& w = f.put(0, {.speed = 0});
        f.put(10, {});
        f.put(11, {});
        f.put(12, {.hp = 100});
        // Slot 12 is the only injured monster, 40 below its maximum, so it is the most injured.
        w.pbcsta(12, HP) = 60;
        w.pbct(10, DefaultActions) = c.list;
        // A target of 77 shows which target kinds leave the previous target in place.
        w.pbcsen(10, ChosenTarget) = 77;
        w.ddd(MarkedTarget) = 7;
        w.ddd(MonstersUnaware) = 0;
        // Empty lists keep slots 11 and 12 from choosing and drawing.
        for (int s : {11, 12}) w.pbct(s, DefaultActions) = "";
        choose(w, 0, 2);
        f.draws(c.pick);
        f.draws({0.0, 0.0});  // speeds of slots 0 and 10
        btfcom(w);
        EXPECT_EQ(w.pbcsen(10, ChosenTarget), c.target);
    }
}

TEST(BattleTurn, AmbushTurnQueuesItsMessageAndTheMonstersOnly) {
    BattleFixture f;
    Window1& w = f.put(0, {});
    f.put(10, {});
    w.pbct(10, DefaultActions) = "003/";
    // CursorAmbushTurn queues the ambush message and the monsters only. The party's slot 0 gets no
    // row, and the cursor returns to 0.
    w.ddd(CommandCursor) = CursorAmbushTurn;
    f.draws({0.0, 0.0});  // pick, speed of slot 10
    btfcom(w);
    EXPECT_EQ(queue(w), (std::vector<QueueRow>{{20, 1002, 0}, {10, 3, 0}}));
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 1, 13, 83, 0, 0}}));
    EXPECT_EQ(w.ddd(CommandCursor), 0);
}

TEST(BattleTurn, AsleepMonsterIsQueuedWithoutAChoice) {
    BattleFixture f;
    Window1& w = f.put(0, {.speed = 0});
    f.put(10, {.speed = 300});
    w.pbcijo(10, Asleep) = 1;
    w.pbcsen(10, ChosenTarget) = 2;
    choose(w, 0, 3);
    f.draws({0.0, 0.0});  // speeds only: 200 for slot 0, 300 for the sleeper
    f.draws({0.5});       // the sleeper acts first and wakes
    btfcom(w);
    // The sleeper keeps its earlier target 2 under command 999. Its speed of 300 puts it ahead of
    // slot 0's 200.
    EXPECT_EQ(queue(w), (std::vector<QueueRow>{{10, 999, 2}, {0, 3, 0}}));
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 2, 1, 0, 10, 0}}));
    EXPECT_EQ(w.pbcijo(10, Asleep), 0);
}

// ---- the executor --------------------------------------------------------

TEST(BattleExecutor, SleepSealAndMp) {
    // The cases show a sleeper staying asleep on a 0.19 draw and waking on 0.2. Command 4 needs 4
    // MP and spends all 4. A seal stops spell 4 without spending MP but not attack 1, and command
    // 3 draws nothing.
    struct Case {
        const char* what;
        int asleep, sealed, mp, command;
        std::initializer_list<double> draws;
        std::vector<Row> rows;
        int mpAfter;
    };
    const Case cases[] = {
        {"sleeps on", 1, 0, 10, 1, {0.19}, {{1, 2, 0, 109, 0, 0}}, 10},
        {"wakes and does nothing", 1, 0, 10, 1, {0.2}, {{1, 2, 1, 0, 0, 0}}, 10},
        {"sealed spell", 0, 1, 10, 4, {}, {{1, 8, 4, 0, 0, 0}, {2, 1, 10, 65, 0, 0}}, 10},
        {"too little MP", 0, 0, 3, 4, {}, {{1, 8, 4, 0, 0, 0}, {2, 1, 11, 0, 0, 0}}, 3},
        {"exactly enough MP", 0, 0, 4, 4, {0.5, 0.0, 0.99}, {{1, 8, 4, 11, 0, 0}, {2, 3, 0, 104, 10, 15}}, 0},
        {"sealed attacker attacks", 0, 1, 10, 1, {0.9, 0.5, 0.0, 0.99}, {{1, 8, 1, 31, 0, 0}, {2, 3, 0, 1, 10, 15}}, 10},
        {"watching", 0, 0, 10, 3, {}, {{1, 8, 3, 0, 0, 0}}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleFixture f;
        Window1& w = f.put(0, {.mp = 10, .attack = 40, .magic = 30});
        f.put(10, {.defence = 20, .magic = 20});
        w.pbcsta(0, MP) = c.mp;
        w.pbcijo(0, Asleep) = c.asleep;
        w.pbcijo(0, Sealed) = c.sealed;
        f.queueRow(0, 0, c.command);
        f.draws(c.draws);
        btfms(w);
        EXPECT_EQ(f.rows(), c.rows);
        EXPECT_EQ(w.pbcsta(0, MP), c.mpAfter);
        // Whatever happens, the action cursor moves past the one row.
        EXPECT_EQ(w.ddd(ActionCursor), 1);
        // Each case uses exactly the draws it queued.
        EXPECT_EQ(f.random.remaining(), 0u);
    }
}

TEST(BattleExecutor, RowSearchPassesOverFallenAbsentAndAwakeNoActionRows) {
    BattleFixture f;
    Window1& w = f.put(0, {});
    f.put(1, {});
    f.put(10, {});
    w.pbcsta(1, HP) = 0;
    f.queueRow(0, 1, 3);   // fallen
    f.queueRow(1, 5, 3);   // absent
    f.queueRow(2, 0, 999); // awake, nothing to do
    f.queueRow(3, 10, 3);
    // Rows 0 to 2 are passed over and row 3 acts, so the cursor stops just past it at 4.
    btfms(w);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 3, 0, 10, 0}}));
    EXPECT_EQ(w.ddd(ActionCursor), 4);
    // Nothing left: no row, the cursor rests on the end of the queue.
    w.pbcsta(10, HP) = 0;
    btfms(w);
    EXPECT_TRUE(f.rows().empty());
    EXPECT_EQ(w.ddd(ActionCursor), 4);
    // The shadow copy is taken at every call.
    EXPECT_EQ(w.pbcsen(0, ShadowHP), w.pbcsta(0, HP));
}

TEST(BattleExecutor, QueueRowsOfAFallenQueueEndAtOnce) {
    BattleFixture f;
    Window1& w = f.put(0, {});
    f.put(10, {});
    w.pbcsta(10, HP) = 0;
    // A row whose actor has fallen writes nothing and still moves the cursor from 0 to 1.
    f.queueRow(0, 10, 1, 0);
    btfms(w);
    EXPECT_TRUE(f.rows().empty());
    EXPECT_EQ(w.ddd(ActionCursor), 1);
}

}  // namespace
}  // namespace cw::test
