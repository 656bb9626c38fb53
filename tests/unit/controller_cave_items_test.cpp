// Items and spells used in the cave through the target panels and the spell list.
#include "controller_fixture.h"

namespace cw {
namespace {

using test::ControllerGame;

// Cave screen with the first three party slots at kind 4, HP 20 of 40 and MP 30 of 30, caster 1
// and the spell list open. Later draws come from the seeded stream, so casting needs no scripted
// rolls.
struct CaveParty : ControllerGame {
    CaveParty() {
        Window1& w = game();
        w.ver(ScreenCode) = ScreenCave;
        for (int s = 0; s < 3; ++s) {
            w.pbcsta(s, CombatantKind) = 4;
            w.pbcsta(s, MaxHP) = 40;
            w.pbcsta(s, HP) = 20;
            w.pbcsta(s, MaxMP) = 30;
            w.pbcsta(s, MP) = 30;
        }
        w.ddd(SpellCaster) = 1;
        w.ver(DialogId) = DlgSpellList;
        looseDraws();
    }
    // Queuing writes -1 into row 1's actor, so row 0 is the only entry, and it switches to the
    // message panel at auto phase 2.
    void expectQueued(int actor, int command, int target) {
        Window1& w = game();
        EXPECT_EQ(w.ver(DialogId), DlgMessage);
        EXPECT_EQ(w.anhs(AutoPhase), 2);
        EXPECT_EQ(w.pcom(0, QueueActor), actor);
        EXPECT_EQ(w.pcom(0, QueueCommand), command);
        EXPECT_EQ(w.pcom(0, QueueTarget), target);
        EXPECT_EQ(w.pcom(1, QueueActor), -1);
    }
};

TEST(ControllerCaveSpells, AllAllySpellsRunAtOnce) {
    // Each spell gets a fresh fixture, skips the target panel and queues with target 100.
    for (int spell : {12, 13}) {
        CaveParty g;
        g.act(spell);
        g.expectQueued(1, spell, 100);
    }
}

TEST(ControllerCaveSpells, OtherSpellsAskForTheTargetFirst) {
    CaveParty g;
    Window1& w = g.game();
    // Queuing must overwrite this 5 with -1, or expectQueued fails.
    w.pcom(1, QueueActor) = 5;  // a leftover of an earlier turn
    g.act(10);
    EXPECT_EQ(w.ver(DialogId), DlgSpellTarget);
    EXPECT_EQ(w.ddd(PendingSpell), 10);
    // On the target panel code 102 queues target 2, just as code 100 on the item panel below
    // queues target 0.
    g.act(102);
    g.expectQueued(1, 10, 2);
}

TEST(ControllerCaveSpells, CancelAndStrayCodesUseNothing) {
    CaveParty g;
    Window1& w = g.game();
    // A code the list has no use for leaves the list open. Code 1 then closes it with nothing
    // queued, so the auto phase stays 0.
    g.act(16);
    EXPECT_EQ(w.ver(DialogId), DlgSpellList);
    g.act(1);
    EXPECT_EQ(w.ver(DialogId), 0);
    EXPECT_EQ(w.anhs(AutoPhase), 0);
}

TEST(ControllerCaveItems, TheChosenTargetRunsTheItemAndCountsTheUse) {
    CaveParty g;
    Window1& w = g.game();
    w.pfukuro(0, BagItem) = 301;
    w.pfukuro(1, BagItem) = 302;
    w.ddd(PendingItemSlot) = 1;
    // Starting from 0, the one use must show as exactly 1.
    w.ddd(ItemsUsedThisTurn) = 0;
    w.ver(DialogId) = DlgItemTarget;
    g.act(100);
    EXPECT_EQ(w.ddd(ItemsUsedThisTurn), 1);
    g.expectQueued(SystemActor, 1021, 0);
}

}  // namespace
}  // namespace cw
