#include "fixture.h"
#include "shell/helpers.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

// An unopened game: the open event would draw random numbers of its own.
struct Helpers : ::testing::Test {
    test::GameFixture f{false};
    Window1& w = f.game();
    Helpers() { w.ptd(BagLastIndex) = 15; w.ptd(LootLastIndex) = 29; }
};

TEST_F(Helpers, ScreenSwitchForgetsTheOldScreenButKeepsTheDialog) {
    for (int i = 0; i < 10; ++i) w.verd(i) = i + 1;
    w.ddd(PartyPanelMember) = 2;
    w.ddd(PartyPanelTab) = 3;
    w.sysd(FocusRow) = 7;
    w.ver(DialogId) = DlgMessage;
    w.mln(4, RegionId) = 55;
    w.ddd(RedrawRequest) = 0;

    btver(w, ScreenStorage);

    EXPECT_EQ(w.ver(ScreenCode), ScreenStorage);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w.verd(i), 0) << i;
    EXPECT_EQ(w.ddd(PartyPanelMember), -1);
    EXPECT_EQ(w.ddd(PartyPanelTab), 0);
    EXPECT_EQ(w.sysd(FocusRow), -1);
    EXPECT_EQ(w.ver(DialogId), DlgMessage);
    EXPECT_EQ(w.mln(4, RegionId), 55);
    EXPECT_EQ(w.ddd(RedrawRequest), 0);
}

TEST_F(Helpers, CombatantTests) {
    struct Case { int kind, hp, asleep, shadow, test; bool answer; int shadowAfter; };
    const Case cases[] = {
        // An empty slot is neither alive nor fallen, and test 2 leaves it alone.
        {0, 10, 0, 5, 0, false, 5},   {0, 0, 0, 5, 3, false, 5},   {-1, 10, 0, 5, 1, false, 5},
        {0, 10, 0, -5, 2, false, -5},
        {3, 10, 0, 0, 0, true, 0},    {3, 0, 0, 0, 0, false, 0},
        {3, 10, 1, 0, 1, false, 0},   {3, 10, 1, 0, 0, true, 0},   {3, 10, 0, 0, 1, true, 0},
        {3, 0, 0, 0, 3, true, 0},     {3, -4, 0, 0, 3, true, 0},   {3, 1, 0, 0, 3, false, 0},
        {3, 10, 0, 7, 2, true, 7},    {3, 10, 0, -5, 2, false, 0}, {3, 10, 0, 0, 2, false, 0},
        // Any other test is "can act".
        {3, 10, 1, 0, 9, false, 0},   {3, 10, 0, 0, -1, true, 0},
    };
    for (const Case& c : cases) {
        const int slot = 12;
        w.pbcsta(slot, CombatantKind) = c.kind;
        w.pbcsta(slot, HP) = c.hp;
        w.pbcijo(slot, Asleep) = c.asleep;
        w.pbcsen(slot, ShadowHP) = c.shadow;
        EXPECT_EQ(hanbc(w, slot, c.test), c.answer)
            << "kind " << c.kind << " hp " << c.hp << " asleep " << c.asleep << " test " << c.test;
        EXPECT_EQ(w.pbcsen(slot, ShadowHP), c.shadowAfter) << "test " << c.test;
    }
}

TEST_F(Helpers, CompactingKeepsOrderAndUseCounts) {
    w.pfukuro(1, BagItem) = 305; w.pfukuro(1, UsesSpent) = 2;
    w.pfukuro(3, BagItem) = 311; w.pfukuro(3, UsesSpent) = 1;
    w.pfukuro(2, UsesSpent) = 4;   // a use count on an empty row is dropped
    w.pfukuro(17, BagItem) = 999;  // beyond the last bag row: untouched
    knitemset(w, 0);
    EXPECT_EQ(w.pfukuro(0, BagItem), 305); EXPECT_EQ(w.pfukuro(0, UsesSpent), 2);
    EXPECT_EQ(w.pfukuro(1, BagItem), 311); EXPECT_EQ(w.pfukuro(1, UsesSpent), 1);
    for (int i = 2; i <= 15; ++i) {
        EXPECT_EQ(w.pfukuro(i, BagItem), 0) << i;
        EXPECT_EQ(w.pfukuro(i, UsesSpent), 0) << i;
    }
    EXPECT_EQ(w.pfukuro(17, BagItem), 999);

    w.ptakara(29, FoundItem) = 401; w.ptakara(29, FoundUsesSpent) = 3;
    w.ptakara(5, FoundItem) = 402;
    knitemset(w, 1);
    EXPECT_EQ(w.ptakara(0, FoundItem), 402);
    EXPECT_EQ(w.ptakara(1, FoundItem), 401); EXPECT_EQ(w.ptakara(1, FoundUsesSpent), 3);
    EXPECT_EQ(w.ptakara(29, FoundItem), 0);

    knitemset(w, 2);  // no such list
    EXPECT_EQ(w.pfukuro(0, BagItem), 305);
}

TEST_F(Helpers, CompactingStaysInsideTheListWhateverTheLoadedBoundsSay) {
    // The bounds come from a save file and may be anything; the bag keeps to its 16 slots.
    w.pfukuro(15, BagItem) = 8;
    w.pfukuro(19, BagItem) = 7;
    w.ptd(BagLastIndex) = 50;
    EXPECT_NO_THROW(knitemset(w, 0));
    EXPECT_EQ(w.pfukuro(0, BagItem), 8);
    EXPECT_EQ(w.pfukuro(19, BagItem), 7);
    w.ptd(BagLastIndex) = -3;
    EXPECT_NO_THROW(knitemset(w, 0));
    w.ptd(LootLastIndex) = 1000;
    EXPECT_NO_THROW(knitemset(w, 1));
}

TEST_F(Helpers, StorageCountsStayWithin0To99) {
    struct Case { int item, start, n, after; };
    const Case cases[] = {{10, 99, 1, 99}, {10, 0, -1, 0}, {10, 5, 1, 6}, {10, 5, -1, 4},
                          {0, 98, 1, 99},  {999, 1, -1, 0}};
    for (const Case& c : cases) {
        w.pshoji(c.item) = c.start;
        btitemget(w, c.item, c.n);
        EXPECT_EQ(w.pshoji(c.item), c.after) << c.start << " + " << c.n;
    }
    // An item number from a damaged save never reaches past the storage.
    EXPECT_NO_THROW(btitemget(w, 1000, 1));
    EXPECT_NO_THROW(btitemget(w, -1, 1));
}

TEST_F(Helpers, ExpeditionResetDrawsTipsThenOneRollPerCellFloorXY) {
    // Stairs take no draw.
    w.mdat2(0, PlaneCellEvent, 0, 1) = 8;
    w.mdat2(9, PlaneCellEvent, 14, 14) = 9;
    w.mdat2(3, PlaneCellEvent, 2, 3) = 1;  // a chest: rolled like any cell
    for (int f = 0; f < 10; ++f)
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y) w.mdat2(f, PlaneCellEventState, x, y) = 2;

    // Draw order: tips, then floor, x, y with y innermost, skipping the stairs.
    auto drawIndex = [](int f, int x, int y) {
        int i = 1 + f * 225 + x * 15 + y;   // 1: after the tips draw
        if (f > 0 || x > 0 || y > 1) --i;   // (0,0,1) is stairs
        return i;
    };
    const int total = 1 + 10 * 225 - 2;
    std::vector<double> draws(static_cast<std::size_t>(total), 0.5);
    draws[0] = 0.99;                                   // tips page 5
    draws[static_cast<std::size_t>(drawIndex(0, 0, 0))] = 0.9;    // Int(9.0) = 9 -> 1
    draws[static_cast<std::size_t>(drawIndex(0, 0, 2))] = 0.95;   // 9 -> 1
    draws[static_cast<std::size_t>(drawIndex(3, 2, 3))] = 0.999;  // 9 -> 1
    draws[static_cast<std::size_t>(drawIndex(3, 3, 2))] = 0.89;   // 8 -> 0
    draws[static_cast<std::size_t>(drawIndex(9, 14, 13))] = 0.9;  // last draw
    for (double d : draws) f.random.push(d);

    w.pfukuro(2, BagItem) = 305; w.pfukuro(2, UsesSpent) = 3;
    w.pfukuro(16, UsesSpent) = 5;  // not a bag row in use
    w.mxy(Facing) = 3; w.mxy(Floor) = 6; w.mxy(PosX) = 7; w.mxy(PosY) = 2;
    w.ptakara(4, FoundItem) = 401;
    w.pshoji(305) = 9;
    w.ptd(PartyGold) = 1234;

    knhreset(w);  // ScriptedRandom throws on a draw past the queue

    EXPECT_EQ(f.random.remaining(), 0u);
    EXPECT_EQ(w.ddd(TipsPage), 5);
    EXPECT_EQ(w.mdat2(0, PlaneCellEventState, 0, 0), 1);
    EXPECT_EQ(w.mdat2(0, PlaneCellEventState, 0, 1), 0);
    EXPECT_EQ(w.mdat2(0, PlaneCellEventState, 0, 2), 1);
    EXPECT_EQ(w.mdat2(3, PlaneCellEventState, 2, 3), 1);
    EXPECT_EQ(w.mdat2(3, PlaneCellEventState, 3, 2), 0);
    EXPECT_EQ(w.mdat2(9, PlaneCellEventState, 14, 13), 1);
    EXPECT_EQ(w.mdat2(9, PlaneCellEventState, 14, 14), 0);
    int ones = 0;
    for (int fl = 0; fl < 10; ++fl)
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y) ones += w.mdat2(fl, PlaneCellEventState, x, y);
    EXPECT_EQ(ones, 4);

    EXPECT_EQ(w.mxy(Facing), 1);
    EXPECT_EQ(w.mxy(Floor), 0);
    EXPECT_EQ(w.mxy(PosX), 0);
    EXPECT_EQ(w.mxy(PosY), 14);
    EXPECT_EQ(w.pfukuro(0, BagItem), 305);
    EXPECT_EQ(w.pfukuro(0, UsesSpent), 0);
    EXPECT_EQ(w.pfukuro(2, BagItem), 0);
    EXPECT_EQ(w.pfukuro(16, UsesSpent), 5);
    EXPECT_EQ(w.ptakara(4, FoundItem), 401);
    EXPECT_EQ(w.pshoji(305), 9);
    EXPECT_EQ(w.ptd(PartyGold), 1234);
}

}  // namespace
}  // namespace cw
