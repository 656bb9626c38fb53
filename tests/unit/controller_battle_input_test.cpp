// The command input of a battle turn.
#include "controller_fixture.h"

namespace cw {
namespace {

using test::ControllerGame;

// Party slots 0..2 present and awake unless a test says otherwise; two monsters.
struct Battle : ControllerGame {
    Battle() {
        Window1& w = game();
        w.ver(ScreenCode) = ScreenBattle;
        for (int s : {0, 1, 2, 10, 11}) {
            w.pbcsta(s, CombatantKind) = s < 10 ? 1 : 5;
            w.pbcsta(s, MaxHP) = 30;
            w.pbcsta(s, HP) = 30;
        }
        looseDraws();  // the hand-over computes the turn
    }
};

TEST(ControllerBattleInput, OneCommandAndTargetPerMemberThenTheHandOver) {
    Battle g;
    Window1& w = g.game();
    w.pbcsen(15, ChosenCommand) = 7;
    g.act(1);  // "戦闘"
    EXPECT_EQ(w.ddd(CommandCursor), 1);
    EXPECT_EQ(w.pbcsen(15, ChosenCommand), 0);  // every slot's command cleared

    g.act(101);  // attack: one monster
    EXPECT_EQ(w.pbcsen(0, ChosenCommand), 1);
    EXPECT_EQ(w.verd(SubTab), 1);
    g.act(111);
    EXPECT_EQ(w.pbcsen(0, ChosenTarget), 11);
    EXPECT_EQ(w.verd(SubTab), 0);
    EXPECT_EQ(w.ddd(CommandCursor), 2);

    w.pbcsen(1, ChosenTarget) = 55;
    g.act(102);  // guard: no target
    EXPECT_EQ(w.pbcsen(1, ChosenCommand), 2);
    EXPECT_EQ(w.pbcsen(1, ChosenTarget), 55);
    EXPECT_EQ(w.ddd(CommandCursor), 3);

    g.act(112);  // "チユミナ": all allies, no target choice
    EXPECT_EQ(w.pbcsen(2, ChosenCommand), 12);
    EXPECT_EQ(w.pbcsen(2, ChosenTarget), 100);
    EXPECT_EQ(w.ver(DialogId), DlgMessage);
}

TEST(ControllerBattleInput, TargetKindsOfTheCommands) {
    struct Case { int command, subTab, target, cursor; };
    for (const Case c : {Case{10, 4, -7, 1}, Case{14, 7, -7, 1}, Case{29, 0, 101, 2}, Case{12, 0, 100, 2}}) {
        Battle g;
        Window1& w = g.game();
        w.ddd(CommandCursor) = 1;
        w.pbcsen(0, ChosenTarget) = -7;
        g.act(100 + c.command);
        EXPECT_EQ(w.verd(SubTab), c.subTab) << c.command;
        EXPECT_EQ(w.pbcsen(0, ChosenTarget), c.target) << c.command;
        EXPECT_EQ(w.ddd(CommandCursor), c.cursor) << c.command;
    }
}

TEST(ControllerBattleInput, AsleepMembersAreQueuedAsSleepingFallenOnesSkipped) {
    Battle g;
    Window1& w = g.game();
    w.pbcijo(0, Asleep) = 1;
    w.pbcsta(1, HP) = 0;
    g.act(1);
    EXPECT_EQ(w.ddd(CommandCursor), 3);  // straight to member 2
    EXPECT_EQ(w.pbcsen(0, ChosenCommand), 999);
    EXPECT_EQ(w.pbcsen(1, ChosenCommand), 0);

    g.act(999);  // back over the fallen and the asleep to the first choice
    EXPECT_EQ(w.ddd(CommandCursor), 0);
    EXPECT_EQ(w.pbcsen(0, ChosenCommand), 999);
}

TEST(ControllerBattleInput, EveryoneAsleepHandsOverAtOnce) {
    Battle g;
    Window1& w = g.game();
    for (int s = 0; s < 3; ++s) w.pbcijo(s, Asleep) = 1;
    g.act(1);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(w.pbcsen(s, ChosenCommand), 999);
    EXPECT_EQ(w.ver(DialogId), DlgMessage);
}

TEST(ControllerBattleInput, FleeHandsOverWithoutCommands) {
    Battle g;
    Window1& w = g.game();
    w.pbcsen(0, ChosenCommand) = 4;
    g.act(2);
    EXPECT_EQ(w.pbcsen(0, ChosenCommand), 0);
    EXPECT_EQ(w.ver(DialogId), DlgMessage);
}

TEST(ControllerBattleInput, BackLeavesTheTargetChoiceForTheSameMember) {
    Battle g;
    Window1& w = g.game();
    w.ddd(CommandCursor) = 2;
    w.verd(SubTab) = 1;
    g.act(999);
    EXPECT_EQ(w.ddd(CommandCursor), 2);
    EXPECT_EQ(w.verd(SubTab), 0);

    // Ids outside the state's choices change nothing but still redraw.
    w.verd(SubTab) = 1;
    g.act(125);
    EXPECT_EQ(w.verd(SubTab), 1);
    EXPECT_EQ(w.ddd(CommandCursor), 2);
    EXPECT_TRUE(g.redrawn());
    w.ddd(CommandCursor) = 0;
    g.act(5);
    EXPECT_EQ(w.ddd(CommandCursor), 0);
    EXPECT_TRUE(g.redrawn());
}

}  // namespace
}  // namespace cw
