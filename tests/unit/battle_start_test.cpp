// The start of a fight: the battle screen, the backdrop and the opening roll.
#include "battle_fixture.h"

#include "battle/battle_start.h"
#include "battle/turn_order.h"
#include "encounters/encounters.h"
#include "shell/drawing.h"

namespace cw::test {
namespace {

// A party of one at slot 0 with 60 HP, on cave floor 0 with no dialog open, so that each check can
// see the switch to the battle screen.
struct StartFixture : BattleFixture {
    StartFixture() {
        linkContent();
        Window1& w = game();
        w.ver(ScreenCode) = ScreenCave;
        w.ver(DialogId) = 0;
        w.mxy(Floor) = 0;
        put(0, {.hp = 60});
        w.ptd(PartySlot0) = 0;
        w.pchad(0, RosterJob) = 1;
        w.pchad(0, RosterLevel) = 1;
    }
};

// The draws the monster set-up of `kind` makes when every draw is 0.5.
int setupDraws(int kind) {
    // A throwaway fixture with 500 draws of 0.5 runs dsetmpt alone and counts the draws it used.
    // The real test then queues exactly that many draws before the opening roll.
    StartFixture probe;
    for (int i = 0; i < 500; ++i) probe.draws({0.5});
    const int before = probe.random.draws();
    dsetmpt(probe.game(), kind);
    return probe.random.draws() - before;
}

struct OpeningCase {
    int kind;
    double roll;
    int blocked;
    bool normal;
    int firstRowCode;  // 13 ambush, 14 unaware
};

TEST(BattleStart, OpeningRoll) {
    // With kind 0, a roll under 0.05 is an ambush unless AmbushBlocked is set. A roll of 0.95 or
    // more leaves the monsters unaware, blocked or not, and rolls from 0.05 to 0.949 start
    // normally. Kind 999 starts normally at both 0.0 and 0.99.
    const OpeningCase cases[] = {
        {0, 0.04, 0, false, 13}, {0, 0.04, 1, true, 0},   {0, 0.05, 0, true, 0},
        {0, 0.949, 0, true, 0},  {0, 0.95, 0, false, 14}, {0, 0.95, 1, false, 14},
        {999, 0.0, 0, true, 0},  {999, 0.99, 0, true, 0},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " roll " + std::to_string(c.roll));
        StartFixture f;
        Window1& w = f.game();
        w.ddd(AmbushBlocked) = c.blocked;
        w.ddd(TurnCounter) = 9;
        w.ddd(ItemsUsedThisTurn) = 3;
        // The backdrop is painted red first, so the check on its centre pixel shows that the start
        // drew over it.
        knnuri(w, 0, 0, 360, 360, BattleBackdrop, FillRed);
        const int n = setupDraws(c.kind);
        for (int i = 0; i < n; ++i) f.draws({0.5});
        // The roll is queued right after the set-up draws because btmaus1sen sets up the monsters
        // before it rolls.
        f.draws({c.roll});
        f.random.allowFallback(11);  // the ambush turn's own choices and blows
        const int before = f.random.draws();
        EXPECT_EQ(btmaus1sen(w, c.kind), c.normal);
        EXPECT_GE(f.random.draws() - before, n + 1);
        EXPECT_EQ(w.ver(ScreenCode), ScreenBattle);
        EXPECT_EQ(w.anhs(EffectKind), 8);
        EXPECT_EQ(w.anhs(EffectFramesLeft), 30);
        EXPECT_EQ(w.ddd(ItemsUsedThisTurn), 0);
        EXPECT_EQ(w.ddd(CommandCursor), 0);
        EXPECT_NE(rgbAt(w, BattleBackdrop, 180, 180), (std::tuple{255, 0, 0}));
        EXPECT_GT(w.pbcsta(10, CombatantKind), 0);
        if (c.normal) {
            EXPECT_EQ(w.ver(DialogId), 0);
            EXPECT_EQ(w.anhs(AutoPhase), 0);
            EXPECT_EQ(w.ddd(TurnCounter), 0);
            continue;
        }
        EXPECT_EQ(w.ver(DialogId), DlgMessage);
        EXPECT_EQ(w.anhs(AutoPhase), 2);
        EXPECT_EQ(w.pkekka(0, MessageLine), 1);
        EXPECT_EQ(w.pkekka(0, LogClass), 1);
        EXPECT_EQ(w.pkekka(0, LogCode), c.firstRowCode);
        EXPECT_EQ(w.pcom(0, QueueActor), SystemActor);
        // In an ambush, TurnCounter goes from 9 to 1. Every queued row after the message belongs
        // to a monster slot, 10 or above, until the first negative actor.
        if (c.firstRowCode == 13) {
            EXPECT_EQ(w.pcom(0, QueueCommand), SysAmbushMessage);
            EXPECT_EQ(w.ddd(TurnCounter), 1);
            EXPECT_EQ(w.ddd(MonstersUnaware), 0);
            for (int r = 1; r < 20 && w.pcom(r, QueueActor) >= 0; ++r) EXPECT_GE(w.pcom(r, QueueActor), 10);
        } else {
            EXPECT_EQ(w.pcom(0, QueueCommand), SysUnawareMessage);
            EXPECT_EQ(w.pcom(1, QueueActor), -1);
            EXPECT_EQ(w.ddd(TurnCounter), 0);
            EXPECT_EQ(w.ddd(MonstersUnaware), 1);
        }
    }
}

}  // namespace
}  // namespace cw::test
