// Walking in the cave: steps and walls, wrap-around, cell events, the
// encounter rolls and the cave's question panels.
#include "controller_fixture.h"

#include "cave/view_grid.h"
#include "data/achievements.h"

namespace cw {
namespace {

using test::ControllerGame;

constexpr int North = 0, West = 1, South = 2, East = 3;  // compass planes of mdat2

struct Cave : ControllerGame {
    Cave() {
        Window1& w = game();
        w.ver(ScreenCode) = ScreenCave;
        w.ddd(EncounterRate) = 100;
        place(1, 0, 7, 7);
    }
    void place(int facing, int floor, int x, int y) {
        Window1& w = game();
        w.mxy(Facing) = facing;
        w.mxy(Floor) = floor;
        w.mxy(PosX) = x;
        w.mxy(PosY) = y;
    }
    // The cell ahead of the party gets an event and its state.
    void eventAhead(int e, int s) {
        Window1& w = game();
        const GridCell c = viewCell(w.mxy(PosX), w.mxy(PosY), w.mxy(Facing), 2, 3);
        w.mdat2(w.mxy(Floor), PlaneCellEvent, c.x, c.y) = e;
        w.mdat2(w.mxy(Floor), PlaneCellEventState, c.x, c.y) = s;
    }
    // The forward arrow, after the cave screen's redraw has built the view grid.
    void step() {
        buildViewGrid(game());
        act(90);
    }
};

TEST(ControllerCaveWalk, StepsWrapAroundTheFloorInEveryFacing) {
    struct Case { int facing, x, y, toX, toY; };
    for (const Case c : {Case{0, 14, 3, 0, 3}, Case{1, 5, 0, 5, 14}, Case{2, 0, 9, 14, 9},
                         Case{3, 2, 14, 2, 0}, Case{1, 0, 14, 0, 13}}) {
        Cave g;
        Window1& w = g.game();
        g.place(c.facing, 2, c.x, c.y);
        g.random.push({0.9, 0.9});
        g.step();
        EXPECT_EQ(w.mxy(PosX), c.toX) << c.facing;
        EXPECT_EQ(w.mxy(PosY), c.toY) << c.facing;
        EXPECT_EQ(w.mxy(Floor), 2);
        EXPECT_EQ(g.sounds(), std::vector<int>{4});
        EXPECT_EQ(g.random.remaining(), 0u);
    }
}

TEST(ControllerCaveWalk, WallsBlockDoorsPassAndAnOverlayWithoutWallIsOpen) {
    Cave g;
    Window1& w = g.game();
    // Facing north at (7, 7): the front is the north side.
    w.mdat2(0, PlaneWall0 + North, 7, 7) = 2;
    g.step();
    EXPECT_EQ(w.mxy(PosY), 7);
    EXPECT_TRUE(g.sounds().empty());
    EXPECT_TRUE(g.redrawn());

    // A door in the wall: passable, with the door's sound.
    w.mdat2(0, PlaneOverlay0 + North, 7, 7) = 1;
    g.random.push({0.9, 0.9});
    g.step();
    EXPECT_EQ(w.mxy(PosY), 6);
    EXPECT_EQ(g.sounds(), std::vector<int>{34});

    // An overlay on an open side: an ordinary step (no door roll can fight).
    w.mdat2(0, PlaneOverlay0 + North, 7, 6) = 1;
    g.random.push({0.9, 0.0005});
    g.step();
    EXPECT_EQ(w.mxy(PosY), 5);
    EXPECT_EQ(g.sounds(), std::vector<int>{4});
    EXPECT_EQ(w.ver(ScreenCode), ScreenCave);
}

TEST(ControllerCaveWalk, StepClosesThePartyPanelAndForgetsTheTrapWarning) {
    Cave g;
    Window1& w = g.game();
    w.ddd(PartyPanelMember) = 1;
    w.ddd(TrapNotice) = 7;
    g.random.push({0.9, 0.9});
    g.step();
    EXPECT_EQ(w.ddd(PartyPanelMember), -1);
    EXPECT_EQ(w.ddd(TrapNotice), 0);
}

// Encounter rolls: r1 x 10000 < rate fights; else r2 x 10000 < 10 x rate fights
// on a door step. A door step into or out of a quiet-free monster room fights
// without a draw.
TEST(ControllerCaveWalk, EncounterRollsDrawInOrderAndFightAtTheirRates) {
    struct Case {
        int rate;
        bool door;
        double r1, r2;  // -1: not drawn
        int roomAhead, roomHere;  // monster-room state, -1: no room
        bool fights;
    };
    const Case cases[] = {
        {100, false, 0.0099, -1, -1, -1, true},    // 99 < 100
        {100, false, 0.0100, 0.0001, -1, -1, false}, // 100 is not below 100; no door: no second fight
        {100, true, 0.0100, 0.0999, -1, -1, true},   // door: 999 < 1000
        {100, true, 0.0100, 0.1000, -1, -1, false},
        {20, false, 0.0019, -1, -1, -1, true},
        {20, true, 0.5, 0.0199, -1, -1, true},
        {20, true, 0.5, 0.0200, -1, -1, false},
        {100, true, -1, -1, 0, -1, true},            // into an uncleared room
        {100, true, -1, -1, -1, 0, true},            // out of one
        {100, true, 0.5, 0.5, 1, -1, false},         // a quiet room is an ordinary cell
        {100, false, 0.5, 0.5, 0, -1, false},        // no door: no forced fight
    };
    for (const Case& c : cases) {
        Cave g;
        Window1& w = g.game();
        w.ddd(EncounterRate) = c.rate;
        if (c.door) {
            w.mdat2(0, PlaneWall0 + North, 7, 7) = 3;
            w.mdat2(0, PlaneOverlay0 + North, 7, 7) = 1;
        }
        if (c.roomAhead >= 0) g.eventAhead(10, c.roomAhead);
        if (c.roomHere >= 0) {
            w.mdat2(0, PlaneCellEvent, 7, 7) = 10;
            w.mdat2(0, PlaneCellEventState, 7, 7) = c.roomHere;
        }
        if (c.r1 >= 0) g.random.push(c.r1);
        if (c.r2 >= 0) g.random.push(c.r2);
        g.looseDraws();  // the battle start draws its own
        const int before = g.random.draws();
        g.step();
        const int scripted = (c.r1 >= 0) + (c.r2 >= 0);
        EXPECT_EQ(w.ver(ScreenCode), c.fights ? ScreenBattle : ScreenCave) << c.rate << " " << c.r1;
        if (!c.fights) EXPECT_EQ(g.random.draws() - before, scripted) << c.rate << " " << c.r1;
        EXPECT_EQ(g.random.remaining(), 0u);
    }
}

TEST(ControllerCaveWalk, ChestsAskFoundEmptyOnesAreMarkedOpenedOnesRoll) {
    Cave g;
    Window1& w = g.game();
    g.eventAhead(2, 0);
    g.step();  // no draw: an unopened chest never rolls
    EXPECT_EQ(w.ver(DialogId), DlgChestFound);
    EXPECT_EQ(w.ddd(ChestGrade), 2);
    EXPECT_EQ(w.mdat2(0, PlaneCellEventState, 7, 6), 0);

    g.place(1, 0, 7, 7);
    w.ver(DialogId) = 0;
    g.eventAhead(3, 1);
    g.step();
    EXPECT_EQ(w.ver(DialogId), DlgEmptyChest);
    EXPECT_EQ(w.mess(0), "宝箱の中身は空っぽだった…");
    EXPECT_EQ(w.mess(1), "");
    EXPECT_EQ(w.mess(2), "誰かが先に開けてしまったようだ。");
    EXPECT_EQ(w.mess(3), "次回に期待して、とりあえず別の宝箱を探そう！！");
    EXPECT_EQ(w.mess(4), "");
    EXPECT_EQ(w.mdat2(0, PlaneCellEventState, 7, 6), 2);
    EXPECT_EQ(w.pabflagd(35, AchievementProgress), 1);  // an emptied chest counts too

    // The empty-chest panel closes on its one region.
    g.act(1);
    EXPECT_EQ(w.ver(DialogId), 0);

    g.place(1, 0, 7, 7);
    g.random.push({0.9, 0.9});
    g.step();  // opened: an ordinary cell
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(g.random.remaining(), 0u);
}

TEST(ControllerCaveWalk, OpeningAChestFillsTheFoundItemsAndCountsTheAchievements) {
    Cave g;
    Window1& w = g.game();
    g.place(1, 1, 4, 4);
    w.ver(DialogId) = DlgChestFound;
    w.ddd(ChestGrade) = 1;
    g.looseDraws();
    g.act(60);
    EXPECT_EQ(g.sounds(), std::vector<int>{36});
    EXPECT_EQ(w.mdat2(1, PlaneCellEventState, 4, 4), 2);
    EXPECT_EQ(w.ver(DialogId), DlgFoundItems);
    int found = 0;
    for (int j = 0; j < 30; ++j) found += w.ptakara(j, FoundItem) > 0;
    EXPECT_GT(found, 0);
    EXPECT_EQ(w.pabflagd(35, AchievementProgress), 1);
    EXPECT_EQ(w.pabflagd(40, AchievementProgress), found);  // the snapshot of the open chest
    // Floor B2 holds no chest in this cave: every one is opened.
    EXPECT_EQ(w.pabflagd(7, AchievementEarned), 1);
}

TEST(ControllerCaveWalk, GuardianFightsUntilCleared) {
    for (int state : {0, 1, 2}) {
        Cave g;
        Window1& w = g.game();
        g.eventAhead(4, state);
        if (state == 2) g.random.push({0.9, 0.9});
        g.looseDraws();
        g.step();
        EXPECT_EQ(w.ver(ScreenCode), state < 2 ? ScreenBattle : ScreenCave) << state;
    }
}

TEST(ControllerCaveWalk, SpinnersGatesStairsAndTeleporters) {
    struct Case { int event; int dialog; int facing; };
    for (const Case c : {Case{5, DlgReturnGate, 1}, Case{6, 0, 0}, Case{7, 0, 2}, Case{8, DlgStairsUp, 1},
                         Case{9, DlgStairsDown, 1}}) {
        Cave g;
        Window1& w = g.game();
        g.eventAhead(c.event, 0);
        g.step();  // none of them rolls
        EXPECT_EQ(w.ver(DialogId), c.dialog) << c.event;
        EXPECT_EQ(w.mxy(Facing), c.facing) << c.event;
        EXPECT_EQ(g.sounds(), std::vector<int>{4}) << c.event;
        EXPECT_EQ(w.ddd(TrapNotice), 0) << c.event;
        EXPECT_EQ(w.anhs(EffectKind), 0) << c.event;
    }
}

TEST(ControllerCaveWalk, TeleporterFindsTheFirstPartnerCellAndWarnsATrapSenser) {
    Cave g;
    Window1& w = g.game();
    g.place(1, 3, 7, 7);
    g.eventAhead(13, 0);
    w.mdat2(3, PlaneCellEvent, 9, 2) = 14;
    w.mdat2(3, PlaneCellEvent, 9, 1) = 14;   // same column, earlier row: first
    w.mdat2(3, PlaneCellEvent, 11, 0) = 14;  // later column
    w.mdat2(2, PlaneCellEvent, 0, 0) = 14;   // another floor
    w.pbcab(2, 8) = 1;
    g.step();
    EXPECT_EQ(w.mxy(PosX), 9);
    EXPECT_EQ(w.mxy(PosY), 1);
    EXPECT_EQ(w.mxy(Floor), 3);
    EXPECT_EQ(w.ddd(TrapNotice), 13);

    // Without a partner the party stays on the teleporter, and nothing more happens.
    Cave h;
    Window1& v = h.game();
    v.pbcab(0, 8) = 2;
    h.eventAhead(15, 0);
    h.step();
    EXPECT_EQ(v.mxy(PosX), 7);
    EXPECT_EQ(v.mxy(PosY), 6);
    EXPECT_EQ(v.ddd(TrapNotice), 0);
    EXPECT_EQ(v.ver(ScreenCode), ScreenCave);
}

TEST(ControllerCaveWalk, TurnsChangeOnlyTheFacing) {
    struct Case { int code, from, to, effect; };
    for (const Case c : {Case{91, 1, 3, 2}, Case{91, 3, 1, 2}, Case{92, 3, 0, 1}, Case{93, 0, 3, 1},
                         Case{93, 1, 0, 1}}) {
        Cave g;
        Window1& w = g.game();
        w.mxy(Facing) = c.from;
        w.ddd(TrapNotice) = 6;
        buildViewGrid(w);
        g.act(c.code);
        EXPECT_EQ(w.mxy(Facing), c.to) << c.code;
        EXPECT_EQ(w.anhs(EffectKind), c.effect) << c.code;
        EXPECT_EQ(w.ddd(TrapNotice), 6);
        EXPECT_EQ(w.mxy(PosX), 7);
        EXPECT_EQ(w.mxy(PosY), 7);
        EXPECT_TRUE(g.sounds().empty());
    }
}

TEST(ControllerCaveWalk, CancelKeyCollapsesThePanelAndFocusesIt) {
    Cave g;
    Window1& w = g.game();
    w.ddd(PartyPanelMember) = 1;
    mlcls(w, 0);
    const int cancel = g.region(1);
    w.ddd(PadRow) = 3;  // the pad's rows lie below
    w.sysd(FocusRow) = 2;
    g.actRow(cancel);
    EXPECT_EQ(w.ddd(PartyPanelMember), -1);
    EXPECT_EQ(w.ddd(FocusKeyPos), 53);
    EXPECT_EQ(w.sysd(KeyFocusMode), 1);

    w.ddd(FocusKeyPos) = -1;
    w.sysd(FocusRow) = 8;  // the focus is on the panel already
    g.actRow(cancel);
    EXPECT_EQ(w.ddd(FocusKeyPos), -1);
}

TEST(ControllerCaveWalk, BagIconsRedrawOnlyForAnItemTheCaveAccepts) {
    Cave g;
    Window1& w = g.game();
    w.pfukuro(0, BagItem) = 321;  // usable in battle only: refused, no redraw
    w.pfukuro(1, BagItem) = 391;  // the return item: its confirmation
    g.act(20);
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_FALSE(g.redrawn());
    g.act(21);
    EXPECT_EQ(w.ver(DialogId), DlgReturnByItem);
    EXPECT_EQ(w.ddd(PendingItemSlot), 1);
    EXPECT_TRUE(g.redrawn());
}

TEST(ControllerCaveWalk, SpellButtonOpensTheCastersSpellList) {
    Cave g;
    Window1& w = g.game();
    g.act(102);
    EXPECT_EQ(w.ddd(SpellCaster), 2);
    EXPECT_EQ(w.ver(DialogId), DlgSpellList);
}

TEST(ControllerCavePanels, EnterTheCaveAtTheKeptPosition) {
    ControllerGame g;
    Window1& w = g.game();
    w.ver(ScreenCode) = ScreenTown;
    w.ver(DialogId) = DlgCaveEntry;
    g.act(60);
    EXPECT_EQ(w.ver(ScreenCode), ScreenCave);
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(w.mxy(Floor), 0);
    EXPECT_EQ(w.mxy(PosX), 0);
    EXPECT_EQ(w.mxy(PosY), 14);
}

TEST(ControllerCavePanels, StairsMoveBetweenFloorsButNotBelowTheTenth) {
    struct Case { int dialog, floor, toFloor; bool sound; };
    for (const Case c : {Case{DlgStairsUp, 3, 2, true}, Case{DlgStairsDown, 3, 4, true},
                         Case{DlgStairsDown, 8, 9, true}, Case{DlgStairsDown, 9, 9, false}}) {
        Cave g;
        Window1& w = g.game();
        g.place(2, c.floor, 5, 6);
        w.ver(DialogId) = c.dialog;
        g.act(60);
        EXPECT_EQ(w.ver(DialogId), 0);
        EXPECT_EQ(w.mxy(Floor), c.toFloor) << c.floor;
        EXPECT_EQ(w.mxy(PosX), 5);
        EXPECT_EQ(w.mxy(PosY), 6);
        EXPECT_EQ(w.mxy(Facing), 2);
        EXPECT_EQ(g.sounds(), c.sound ? std::vector<int>{4} : std::vector<int>{}) << c.floor;
    }
}

}  // namespace
}  // namespace cw
