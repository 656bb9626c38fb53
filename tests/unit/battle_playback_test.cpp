// The playback of an action log: texts, page pauses, the change of every row,
// the end of a battle, and its pacing in ticks.
#include "battle_fixture.h"

#include "battle/battle.h"
#include "battle/battle_log.h"
#include "battle/turn_order.h"
#include "game/tick.h"

namespace cw::test {
namespace {

// Starts in the middle of a battle playback: the message dialog is open, AutoPhase is 2 (running;
// the tests set it back to 2 to stand for a click after it drops to 0), ActionCursor is 0, the log
// is empty and the ten message lines are blank.
struct PlaybackFixture : BattleFixture {
    PlaybackFixture() {
        Window1& w = game();
        w.ver(ScreenCode) = ScreenBattle;
        w.ver(DialogId) = DlgMessage;
        w.anhs(AutoPhase) = 2;
        w.ddd(ActionCursor) = 0;
        clearBattleLog(w);
        for (int i = 0; i < 10; ++i) w.mess(i).clear();
    }
    void log(std::initializer_list<Row> rows) {
        for (const Row& r : rows) btkekkadai(game(), r.line, r.cls, r.code, r.effect, r.subject, r.value, 0);
    }
    // Lets the running effect finish, then runs one playback step.
    void step() {
        Window1& w = game();
        while (w.anhs(EffectKind) > 0) btefani(w);
        btmain(w);
    }
    // Shows and applies one row: its text step and its effect step.
    void row() {
        step();
        step();
    }
    std::vector<std::string> lines(int n = 5) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(game().mess(i));
        return out;
    }
};

// Builds the experience message (code 5), whose amount sits in the subject field. Rows differ only
// by their line and amount, which makes page behaviour easy to read.
Row exp(int line, int amount) { return {line, LogSubjectLine, 5, 0, amount, 0}; }

TEST(BattlePlayback, PagesPauseAndNewPagesClearFromTheirLine) {
    PlaybackFixture f;
    Window1& w = f.game();
    f.log({exp(1, 1), exp(2, 2), exp(3, 3), exp(2, 4), exp(3, 5)});
    // The first step only starts the text wipe (EffectKind 3) and counts one tick. The next step
    // finishes the first row, and each row() call handles one more.
    f.step();
    EXPECT_EQ(w.anhs(EffectKind), 3);  // the text is wiped in
    EXPECT_EQ(w.ddd(PlaybackTicks), 1);
    f.step();
    f.row();
    f.row();
    EXPECT_EQ(f.lines(), (std::vector<std::string>{"経験値1Ｐ獲得", "経験値2Ｐ獲得", "経験値3Ｐ獲得", "", ""}));
    EXPECT_EQ(w.anhs(AutoPhase), 0);  // the next row opens a new page
    EXPECT_EQ(w.ver(DialogId), DlgMessage);
    // While paused, btmain leaves PlaybackCursor at 3.
    btmain(w);  // paused: nothing happens
    EXPECT_EQ(w.ddd(PlaybackCursor), 3);

    w.anhs(AutoPhase) = 2;  // the player clicks the panel
    f.row();
    EXPECT_EQ(f.lines(), (std::vector<std::string>{"経験値1Ｐ獲得", "経験値4Ｐ獲得", "", "", ""}));
    f.row();
    EXPECT_EQ(w.anhs(AutoPhase), 0);  // the end of the log pauses too

    w.anhs(AutoPhase) = 2;
    // With the log used up, btmain asks for the next action. Every queue row has actor −1, so the
    // dialog closes, AutoPhase drops to 0 and a redraw is requested.
    f.step();  // asks for the next action: the queue is used up
    EXPECT_EQ(w.anhs(AutoPhase), 0);
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(w.ddd(RedrawRequest), 1);
}

// Slot 10 has a maximum of 100 HP and 40 MP. HP is kept in 0 to 100 (50 − 80 → 0, 50 + 80 → 100,
// 90 + 30 → 100), and MP in 0 to 40 (20 − 30 → 0, 20 + 99 → 40). Every amount row starts effect 4,
// with the row's effect field as its parameter, the subject as its target and the code as its
// code.
TEST(BattlePlayback, AmountRowsChangeHpAndMpWithinRange) {
    struct Case { int hp, mp, code, value, hpAfter, mpAfter; };
    const Case cases[] = {
        {50, 20, 0, 30, 20, 20},
        {50, 20, 0, 80, 0, 20},
        {50, 20, 1, 80, 100, 20},
        {50, 20, 2, 30, 50, 0},
        {50, 20, 3, 99, 50, 40},
        {0, 20, 2, 30, 0, -10},    // HP below 1 is the rule that applies: MP is left unchecked
        {90, 20, 1, 30, 100, 20},
    };
    for (const Case& c : cases) {
        PlaybackFixture f;
        Window1& w = f.put(10, {.hp = 100, .mp = 40});
        f.put(0, {});
        w.pbcsta(10, HP) = c.hp;
        w.pbcsta(10, MP) = c.mp;
        f.log({{2, LogAmount, c.code, 104, 10, c.value}});
        f.row();
        EXPECT_EQ(w.pbcsta(10, HP), c.hpAfter) << c.code << "/" << c.value;
        EXPECT_EQ(w.pbcsta(10, MP), c.mpAfter) << c.code << "/" << c.value;
        EXPECT_EQ(w.anhs(EffectKind), 4);
        EXPECT_EQ(w.anhs(EffectParam), 104);
        EXPECT_EQ(w.anhs(EffectTarget), 10);
        EXPECT_EQ(w.anhs(EffectCode), c.code);
    }
}

// Ailment rows add their value to the status within its limits, as the inline comments trace. A
// cure row zeroes both the curse and the seal of its subject.
TEST(BattlePlayback, AilmentCureAndRevivalRows) {
    PlaybackFixture f;
    Window1& w = f.put(0, {});
    f.put(10, {});
    w.pbcijo(0, MoraleCurse) = -2;
    w.pbcijo(10, MoraleCurse) = 2;
    w.pbcijo(10, Sealed) = 1;
    w.pbcsta(0, HP) = 0;
    f.log({{2, LogAilment, 0, 43, 0, 4},   // morale -2 - 4 -> -3
           {3, LogAilment, 1, 57, 10, 2},  // curse 2 + 2 -> 3
           {4, LogAilment, 3, 65, 10, 1},  // sealed 1 + 1 -> 1
           {5, LogCured, 0, 0, 10, 0},
           {1, LogRevived, 0, 124, 0, 0},
           {2, LogCured, 0, 0, 0, 0}});
    f.row();
    EXPECT_EQ(w.pbcijo(0, MoraleCurse), -3);
    EXPECT_EQ(w.anhs(EffectKind), 5);
    f.row();
    EXPECT_EQ(w.pbcijo(10, MoraleCurse), 3);
    f.row();
    EXPECT_EQ(w.pbcijo(10, Sealed), 1);
    f.row();
    EXPECT_EQ(w.anhs(EffectKind), 0);    // a cure starts no effect of its own
    EXPECT_EQ(w.pbcijo(10, MoraleCurse), 0);
    EXPECT_EQ(w.pbcijo(10, Sealed), 0);
    w.anhs(AutoPhase) = 2;
    f.row();
    EXPECT_EQ(w.pbcsta(0, HP), 1);
    f.row();
    EXPECT_EQ(w.pbcijo(0, MoraleCurse), -3);  // raised morale survives a cure
}

// A LogItemUsed row names the item in its subject and the bag slot in its value. Item 303 in slot
// 0 still has uses left, so UsesSpent only rises from 7 to 8. Item 301 in slot 1 is used up, so
// slots 2 to 15 move up by one: 311 keeps its 4 uses in slot 1, 304 moves to slot 14, and slot 15
// empties. BagLastIndex bounds the shift.
TEST(BattlePlayback, UsedUpBagItemLeavesAndTheRestMoveUp) {
    PlaybackFixture f;
    Window1& w = f.game();
    w.ptd(BagLastIndex) = 15;
    for (int i = 0; i < 16; ++i) w.pfukuro(i, BagItem) = w.pfukuro(i, UsesSpent) = 0;
    w.pfukuro(0, BagItem) = 303;  // 9 uses
    w.pfukuro(0, UsesSpent) = 7;
    w.pfukuro(1, BagItem) = 301;  // 1 use
    w.pfukuro(2, BagItem) = 311;
    w.pfukuro(2, UsesSpent) = 4;
    w.pfukuro(15, BagItem) = 304;
    f.log({{1, LogItemUsed, 0, 75, 303, 0}, {1, LogItemUsed, 0, 75, 301, 1}});
    f.row();
    EXPECT_EQ(w.pfukuro(0, BagItem), 303);
    EXPECT_EQ(w.pfukuro(0, UsesSpent), 8);
    w.anhs(AutoPhase) = 2;
    f.row();
    EXPECT_EQ(w.pfukuro(1, BagItem), 311);
    EXPECT_EQ(w.pfukuro(1, UsesSpent), 4);
    EXPECT_EQ(w.pfukuro(14, BagItem), 304);
    EXPECT_EQ(w.pfukuro(15, BagItem), 0);
}

TEST(BattlePlayback, GoldRowPaysTheParty) {
    PlaybackFixture f;
    Window1& w = f.game();
    w.ptd(PartyGold) = 100;
    f.log({{3, LogGold, 0, 35, 65, 0}});
    f.row();
    EXPECT_EQ(w.ptd(PartyGold), 165);
    EXPECT_EQ(f.lines()[2], "65ゴールド手に入れた！");
}

// Statistics from a damaged save can put HP and MP at the top of Int32, and the
// saved gold too: healing and payment stop there instead of wrapping round.
TEST(BattlePlayback, RowsAtTheTopOfInt32Saturate) {
    // Each row is at least as large as its limit already allows: HP + 50 and MP + 30 stay at
    // INT32_MAX, and gold INT32_MAX − 10 + 65 stops at INT32_MAX instead of going negative.
    PlaybackFixture f;
    Window1& w = f.put(0, {.hp = INT32_MAX, .mp = INT32_MAX});
    f.put(10, {});
    w.ptd(PartyGold) = INT32_MAX - 10;
    f.log({{2, LogAmount, 1, 118, 0, 50}, {3, LogAmount, 3, 118, 0, 30}, {4, LogGold, 0, 35, 65, 0}});
    f.row();
    f.row();
    f.row();
    EXPECT_EQ(w.pbcsta(0, HP), INT32_MAX);
    EXPECT_EQ(w.pbcsta(0, MP), INT32_MAX);
    EXPECT_EQ(w.ptd(PartyGold), INT32_MAX);
}

// Slot 11 is already down, so slot 10's defeat leaves no monster standing. Processing it adds
// experience (5 + 12 = 17) and gold, rolls the drop, zeroes the table, lifts the seal and starts
// effect 6. It also jumps PlaybackCursor to 100, past the pending amount row, and queues
// SysVictory at row 3, the ActionCursor.
TEST(BattlePlayback, LastMonsterFallingCutsTheLogAndQueuesTheVictory) {
    PlaybackFixture f;
    Window1& w = f.put(0, {});
    f.put(10, {});
    f.put(11, {});
    w.pbcsta(11, HP) = 0;  // fell earlier
    w.pbcsta(10, HP) = 0;  // its amount row has been applied
    w.pbcijo(10, Sealed) = 1;
    w.pbcori(10, RewardExp) = 12;
    w.pbcori(10, RewardGold) = 7;
    w.pbct(10, DropTable) = "030-000/050-362/100-301";
    w.pgekiha(SpoilsExp) = 5;
    w.ddd(ActionCursor) = 3;
    f.log({{3, LogDefeat, 0, 0, 10, 0}, {2, LogAmount, 0, 1, 0, 5}});
    f.step();
    EXPECT_EQ(f.lines()[2], "S10を倒した！");
    // Drop roll 40: the first pair's item is 0, the second's threshold 50 is above 40.
    f.draws({0.4, 0.99});  // ... placed at Int(2 + 0.99 x 8) = 9
    // The drop roll and its place each take one scripted draw here.
    f.step();
    EXPECT_EQ(w.pgekiha(SpoilsExp), 17);
    EXPECT_EQ(w.pgekiha(SpoilsGold), 7);
    EXPECT_EQ(w.pgekiha(9), 362);
    EXPECT_EQ(w.pbct(10, DropTable), "000-000/000-000/000-000");
    EXPECT_EQ(w.pbcijo(10, Sealed), 0);
    EXPECT_EQ(w.anhs(EffectKind), 6);
    EXPECT_EQ(w.anhs(AutoPhase), 0);
    EXPECT_EQ(w.ddd(PlaybackCursor), 100);
    EXPECT_EQ(w.pcom(3, QueueActor), SystemActor);
    EXPECT_EQ(w.pcom(3, QueueCommand), SysVictory);
    // After the click the victory runs at once, without showing the rest of the old log.
    w.anhs(AutoPhase) = 2;
    // Member 0 still has 100 HP, which shows that the skipped row, 5 damage to slot 0, never
    // played.
    f.step();
    EXPECT_EQ(f.lines()[0], "戦闘に勝利した！");
    EXPECT_EQ(w.pbcsta(0, HP), 100);
}

struct DropCase {
    const char* what;
    const char* table;
    std::initializer_list<double> draws;  // the roll, then the place when something drops
    int place, item;                      // place 0: nothing dropped
};

TEST(BattlePlayback, DropRollTakesTheFirstPairAboveTheRoll) {
    const DropCase cases[] = {
        {"threshold equal to the roll drops nothing", "040-301/000-000/000-000", {0.4}, 0, 0},
        {"first pair above the roll wins", "050-301/090-302/100-303", {0.3, 0.0}, 2, 301},
        {"a pair without an item is passed over", "090-000/095-302/000-000", {0.9, 0.5}, 6, 302},
        {"an emptied table rolls once and drops nothing", "000-000/000-000/000-000", {0.0}, 0, 0},
        {"a short table reads as zeros", "", {0.0}, 0, 0},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlaybackFixture f;
        Window1& w = f.put(0, {});
        f.put(10, {});
        f.put(11, {});
        w.pbcsta(10, HP) = 0;
        w.pbct(10, DropTable) = c.table;
        for (int p = 2; p <= 9; ++p) w.pgekiha(p) = 0;
        f.log({{2, LogDefeat, 0, 0, 10, 0}});
        f.step();
        f.draws(c.draws);
        f.step();
        EXPECT_EQ(f.random.remaining(), 0u);
        for (int p = 2; p <= 9; ++p) EXPECT_EQ(w.pgekiha(p), p == c.place ? c.item : 0) << "place " << p;
        EXPECT_EQ(w.pbct(10, DropTable), "000-000/000-000/000-000");
    }
}

// Slot 12 keeps standing, so neither defeat ends the battle and both rows play. Both place draws
// are 0.5, so both land on place 6 and the second item is the one kept.
TEST(BattlePlayback, LaterDropOnTheSamePlaceReplacesTheEarlier) {
    PlaybackFixture f;
    Window1& w = f.put(0, {});
    f.put(10, {});
    f.put(11, {});
    f.put(12, {});
    w.pbcsta(10, HP) = 0;
    w.pbcsta(11, HP) = 0;
    w.pbct(10, DropTable) = "100-301/000-000/000-000";
    w.pbct(11, DropTable) = "100-302/000-000/000-000";
    f.log({{2, LogDefeat, 0, 0, 10, 0}, {3, LogDefeat, 0, 0, 11, 0}});
    f.step();
    f.draws({0.0, 0.5});  // place 6
    f.step();
    f.step();
    f.draws({0.0, 0.5});  // place 6 again
    f.step();
    EXPECT_EQ(w.pgekiha(6), 302);
}

// Defeat code 1 removes the monster by setting its kind to 0. It gives no experience, writes no
// text, and stops the cursor at 1. Slot 11 still stands, so queue row 0 stays empty and no victory
// is queued.
TEST(BattlePlayback, MonsterThatFleesLeavesWithoutSpoilsAndIsNoVictoryWhileOthersStand) {
    PlaybackFixture f;
    Window1& w = f.put(0, {});
    f.put(10, {});
    f.put(11, {});
    w.pbcori(10, RewardExp) = 12;
    f.log({{2, LogDefeat, 1, 0, 10, 0}, {1, LogCommandLine, 3, 0, 11, 0}});
    f.row();
    EXPECT_EQ(w.pbcsta(10, CombatantKind), 0);
    EXPECT_EQ(w.pgekiha(SpoilsExp), 0);
    EXPECT_EQ(f.lines()[1], "");
    EXPECT_EQ(w.ddd(PlaybackCursor), 1);
    EXPECT_EQ(w.pcom(0, QueueActor), -1);
}

// Member 1 is already down when member 0's defeat plays. After that row, the log is rewritten: the
// defeat row stays, two new rows follow, and the amount row behind it is gone. Then come two
// pauses, one for the wipe-out text and one before the return to town. The return puts the party
// on floor 0 at (0, 14) facing 1, empties the bag, keeps the gold and clears the expedition's
// flags.
TEST(BattlePlayback, WipeOutSendsThePartyHomeWithAnEmptyBag) {
    PlaybackFixture f;
    Window1& w = f.put(0, {});
    f.put(1, {});
    f.put(10, {});
    w.pbcsta(1, HP) = 0;
    w.pbcsta(0, HP) = 0;
    w.ptd(PartyGold) = 321;
    w.ptd(BagLastIndex) = 15;
    w.pfukuro(0, BagItem) = 301;
    w.pfukuro(4, BagItem) = 302;
    w.mxy(Floor) = 2;
    w.mxy(PosX) = 7;
    w.pabflagd(10, AchievementProgress) = 3;  // wins on B1 in this expedition
    w.pabflagd(3, CornerFlag1) = 1;
    f.log({{2, LogDefeat, 0, 0, 0, 0}, {3, LogAmount, 0, 1, 10, 5}});
    f.row();
    EXPECT_EQ(f.lines()[1], "S0はやられた！");
    EXPECT_EQ(w.anhs(AutoPhase), 0);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{2, 4, 0, 0, 0, 0}, {1, 1, 3, 17, 0, 0}, {1, 5, 1, 0, 0, 0}}));
    w.anhs(AutoPhase) = 2;
    f.row();
    EXPECT_EQ(f.lines()[0], "全滅した…");
    EXPECT_EQ(f.lines()[1], "");
    EXPECT_EQ(w.anhs(AutoPhase), 0);
    w.anhs(AutoPhase) = 2;
    f.random.allowFallback(3);  // the expedition reset rolls every cell anew
    f.row();
    EXPECT_EQ(w.ver(ScreenCode), ScreenTown);
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(w.anhs(AutoPhase), 0);
    EXPECT_EQ(w.anhs(EffectKind), 7);
    EXPECT_EQ(w.mxy(Floor), 0);
    EXPECT_EQ(w.mxy(PosX), 0);
    EXPECT_EQ(w.mxy(PosY), 14);
    EXPECT_EQ(w.mxy(Facing), 1);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(w.pfukuro(i, BagItem), 0);
    EXPECT_EQ(w.ptd(PartyGold), 321);
    // The lost expedition's progress is gone, as after a return.
    EXPECT_EQ(w.pabflagd(10, AchievementProgress), 0);
    EXPECT_EQ(w.pabflagd(3, CornerFlag1), 0);
}

// The 99 filler rows and the defeat fill all LogRows rows, and the cursor points at the defeat.
// The wipe-out row the playback then adds must still be shown on the next page.
TEST(BattlePlayback, WipeOutOnTheLastRowsOfTheLogStillFits) {
    PlaybackFixture f;
    Window1& w = f.put(0, {});
    f.put(10, {});
    w.pbcsta(0, HP) = 0;
    for (int i = 0; i < 99; ++i) btkekkadai(w, 1, LogSubjectLine, 12, 0, 0, 0, 0);
    btkekkadai(w, 2, LogDefeat, 0, 0, 0, 0, 0);
    w.ddd(PlaybackCursor) = 99;
    f.row();
    EXPECT_EQ(w.anhs(AutoPhase), 0);
    w.anhs(AutoPhase) = 2;
    f.step();
    EXPECT_EQ(f.lines()[0], "全滅した…");
}

// Each case gives the event in the cell here and the cell behind, the draw for loot, and the event
// states and dialog expected afterwards.
struct EndCase {
    const char* what;
    int cellHere, cellBehind;
    double lootDraw;
    int stateHere, stateBehind, dialog;
};

// The victory end returns to the cave and starts effect 7. Depending on the events in the two
// cells, it marks the cell here, marks the cell behind, or marks neither. The loot draw opens
// DlgFoundItems only in the first case, and allowFallback there supplies the further draws that
// filling the found items takes.
TEST(BattlePlayback, VictoryEndMarksTheCaveAndMayOfferLoot) {
    const EndCase cases[] = {
        {"monster room cleared, loot", 10, 10, 0.29, 2, 0, DlgFoundItems},
        {"guardian beaten, no loot", 4, 0, 0.3, 2, 0, 0},
        {"room behind calmed", 0, 10, 0.9, 0, 1, 0},
        {"nothing to mark", 0, 1, 0.9, 0, 0, 0},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlaybackFixture f;
        Window1& w = f.put(0, {});
        w.mxy(Floor) = 1;
        w.mxy(PosX) = 5;
        w.mxy(PosY) = 0;
        w.mxy(Facing) = 3;  // facing south: the cell behind is y - 1 = 14
        w.mdat2(1, PlaneCellEvent, 5, 0) = c.cellHere;
        w.mdat2(1, PlaneCellEventState, 5, 0) = 0;
        w.mdat2(1, PlaneCellEvent, 5, 14) = c.cellBehind;
        w.mdat2(1, PlaneCellEventState, 5, 14) = 0;
        w.ptd(StrongEncounterFlag) = 0;
        f.log({{1, LogBattleEnd, EndVictory, 0, 0, 0}});
        f.step();
        f.draws({c.lootDraw});
        if (c.dialog == DlgFoundItems) f.random.allowFallback(5);
        f.step();
        EXPECT_EQ(w.ver(ScreenCode), ScreenCave);
        EXPECT_EQ(w.ver(DialogId), c.dialog);
        EXPECT_EQ(w.anhs(AutoPhase), 0);
        EXPECT_EQ(w.anhs(EffectKind), 7);
        EXPECT_EQ(w.mdat2(1, PlaneCellEventState, 5, 0), c.stateHere);
        EXPECT_EQ(w.mdat2(1, PlaneCellEventState, 5, 14), c.stateBehind);
        if (c.dialog == DlgFoundItems) { EXPECT_GT(w.ptakara(0, FoundItem), 0); }
    }
}

// The party faces 0, so an escape steps back one cell along x: from 0 it wraps to 14. Facing and
// PosY stay as they were, and the screen goes back to the cave with no dialog.
TEST(BattlePlayback, EscapeStepsBackAndWraps) {
    PlaybackFixture f;
    Window1& w = f.put(0, {});
    w.mxy(Floor) = 0;
    w.mxy(PosX) = 0;
    w.mxy(PosY) = 6;
    w.mxy(Facing) = 0;
    f.log({{1, LogBattleEnd, EndEscaped, 0, 0, 0}});
    f.row();
    EXPECT_EQ(w.mxy(PosX), 14);
    EXPECT_EQ(w.mxy(PosY), 6);
    EXPECT_EQ(w.mxy(Facing), 0);
    EXPECT_EQ(w.ver(ScreenCode), ScreenCave);
    EXPECT_EQ(w.ver(DialogId), 0);
}

// The rhythm in ticks: a row with an effect takes 15 ticks, one without 6.
TEST(BattlePlayback, PacingInTicks) {
    PlaybackFixture f;
    f.linkContent();
    Window1& w = f.put(0, {});
    f.put(10, {});
    w.ptd(PartyGold) = 0;
    f.log({{1, LogGold, 0, 35, 10, 0}, exp(2, 3)});
    f.soundsPlayed();
    for (int t = 1; t <= 20; ++t) {
        timer1Action(w);
        if (t == 5) { EXPECT_TRUE(f.soundsPlayed().empty()); }
        if (t == 6) { EXPECT_EQ(f.soundsPlayed(), std::vector<int>{35}); }
        if (t == 15) { EXPECT_EQ(w.ddd(PlaybackCursor), 1); }
        if (t == 16) { EXPECT_EQ(f.lines()[1], "経験値3Ｐ獲得"); }
    }
    EXPECT_EQ(w.anhs(AutoPhase), 2);
    timer1Action(w);
    EXPECT_EQ(w.anhs(AutoPhase), 0);
    EXPECT_EQ(w.ptd(PartyGold), 10);
}

}  // namespace
}  // namespace cw::test
