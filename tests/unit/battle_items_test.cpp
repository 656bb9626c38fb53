// Bag items: when a use is allowed, and what each item does.
#include "battle_fixture.h"

#include "battle/item_use.h"
#include "battle/turn_order.h"

namespace cw::test {
namespace {

// Clears all 20 bag slots (item and uses spent) and sets ItemEffectPercent to 100, so amounts are
// unscaled unless a case overrides it. Members go in slots 0 to 2 with 100 HP, and one opponent
// goes in slot 10 with magic 20.
struct ItemFixture : BattleFixture {
    ItemFixture() {
        Window1& w = game();
        for (int i = 0; i < 20; ++i) w.pfukuro(i, BagItem) = w.pfukuro(i, UsesSpent) = 0;
        w.ddd(ItemEffectPercent) = 100;
        put(0, {.hp = 100});
        put(1, {.hp = 100});
        put(2, {.hp = 100});
        put(10, {.magic = 20});
    }
    int bag(int slot, int item) {
        game().pfukuro(slot, BagItem) = item;
        return slot;
    }
};

// A fresh fixture for each pass keeps the turn count from carrying over. With ExtraItemUses 2,
// five tries of the same item are accepted 2 + 1 = 3 times, and ItemsUsedThisTurn ends at 3.
TEST(BattleItems, TurnAllowanceCountsQueuedItems) {
    for (int extra : {0, 2}) {
        ItemFixture f;
        Window1& w = f.game();
        w.ver(ScreenCode) = ScreenBattle;
        w.ptd(ExtraItemUses) = extra;
        w.ddd(ItemsUsedThisTurn) = 0;
        f.bag(0, 304);  // heals the whole party at once
        int accepted = 0;
        for (int i = 0; i < 5; ++i) accepted += btm1item(w, 0) ? 1 : 0;
        EXPECT_EQ(accepted, extra + 1);
        EXPECT_EQ(w.ddd(ItemsUsedThisTurn), extra + 1);
    }
}

// For each refused case, the test also checks that no dialog opened and that the per-turn count
// stayed at 0, so a refusal leaves no trace.
TEST(BattleItems, WhereAnItemMayBeUsed) {
    struct Case { int item, screen; bool accepted; };
    const Case cases[] = {
        {331, ScreenBattle, false},  // position: cave only
        {391, ScreenBattle, false},  // return: cave only
        {321, ScreenCave, false},    // escape: battle only
        {341, ScreenCave, false},    // fire ring: battle only
        {1, ScreenBattle, false},    // equipment
        {801, ScreenCave, false},    // valuables
        {301, ScreenCave, true},
        {301, ScreenBattle, true},
        {381, ScreenCave, true},
        {301, ScreenTown, false},
    };
    for (const Case& c : cases) {
        ItemFixture f;
        Window1& w = f.game();
        w.ver(ScreenCode) = c.screen;
        w.ver(DialogId) = 0;
        f.bag(3, c.item);
        EXPECT_EQ(btm1item(w, 3), c.accepted) << c.item << " on screen " << c.screen;
        if (!c.accepted) {
            EXPECT_EQ(w.ver(DialogId), 0);
            EXPECT_EQ(w.ddd(ItemsUsedThisTurn), 0);
        }
    }
}

// An item that needs a target (341 in battle) or a confirmation (391 in the cave) returns true but
// only opens its dialog and records the bag slot in PendingItemSlot. Neither the turn count nor
// AutoPhase moves until the choice is made.
TEST(BattleItems, TargetPanelAndReturnConfirmationWaitWithoutCounting) {
    ItemFixture f;
    Window1& w = f.game();
    w.ver(ScreenCode) = ScreenBattle;
    f.bag(4, 341);
    EXPECT_TRUE(btm1item(w, 4));
    EXPECT_EQ(w.ver(DialogId), DlgItemTarget);
    EXPECT_EQ(w.ddd(PendingItemSlot), 4);
    EXPECT_EQ(w.ddd(ItemsUsedThisTurn), 0);
    EXPECT_EQ(w.anhs(AutoPhase), 0);
    // The second half switches to the cave and clears the dialog, so the 391 path starts with
    // nothing open.
    w.ver(ScreenCode) = ScreenCave;
    w.ver(DialogId) = 0;
    f.bag(5, 391);
    EXPECT_TRUE(btm1item(w, 5));
    EXPECT_EQ(w.ver(DialogId), DlgReturnByItem);
    EXPECT_EQ(w.ddd(PendingItemSlot), 5);
}

// btitemrun is called directly. The expected log is always the item-used row {1, 6, 0, 75, item,
// 6}, which carries the bag slot 6 in its value, followed by the case's effect rows. Member 1 is
// at 0 HP in every case. That is why the party-wide heal logs only members 0 and 2, and why the
// revival cases target member 1.
TEST(BattleItems, ItemRowsByEffect) {
    struct Case {
        const char* what;
        int item, target, percent;
        std::initializer_list<double> draws;
        std::vector<Row> effectRows;
    };
    const Case cases[] = {
        {"heal with the strengthened effect", 302, 1, 150, {}, {{2, 3, 1, 118, 1, 37}}},
        {"MP of one", 311, 2, 100, {}, {{2, 3, 3, 120, 2, 25}}},
        {"whole party, member 1 fallen", 304, 100, 100, {}, {{2, 3, 1, 118, 0, 30}, {3, 3, 1, 118, 2, 30}}},
        {"escape", 321, 0, 100, {}, {{2, 1, 7, 54, 0, 0}, {1, 5, 2, 0, 0, 0}}},
        {"position", 331, 0, 100, {}, {{2, 1, 8, 64, 0, 0}, {3, 1, 9, 0, 0, 0}}},
        // P = 80: 40 - 5 = 35 x 140 % x 100 -> 24
        {"fire ring", 341, 10, 100, {0.5, 0.0, 0.99}, {{2, 3, 0, 104, 10, 24}}},
        {"morale medicine", 361, 0, 100, {0.99}, {{2, 9, 0, 43, 0, 1}}},
        {"sleep fairy resisted", 372, 10, 100, {0.95}, {{2, 9, 2, 0, 10, 0}}},
        {"cure on nothing", 362, 2, 100, {0.5}, {{2, 2, 13, 0, 2, 0}}},
        {"revival, power 3", 383, 1, 150, {}, {{2, 10, 0, 124, 1, 0}, {3, 3, 1, 118, 1, 99}}},
        {"revival, power 2", 382, 1, 100, {}, {{2, 10, 0, 124, 1, 0}, {3, 3, 1, 118, 1, 49}}},
        {"revival, power 1", 381, 1, 100, {}, {{2, 10, 0, 124, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemFixture f;
        Window1& w = f.game();
        w.ver(ScreenCode) = ScreenBattle;
        w.ddd(ItemEffectPercent) = c.percent;
        w.pbcsta(1, HP) = 0;
        const int slot = f.bag(6, c.item);
        f.draws(c.draws);
        btitemrun(w, slot, c.target);
        std::vector<Row> expected{{1, 6, 0, 75, c.item, 6}};
        expected.insert(expected.end(), c.effectRows.begin(), c.effectRows.end());
        EXPECT_EQ(f.rows(), expected);
        EXPECT_EQ(f.random.remaining(), 0u);
        // After the call, the message dialog is open and AutoPhase is 2, so the playback shows the
        // rows next.
        EXPECT_EQ(w.ver(DialogId), DlgMessage);
        EXPECT_EQ(w.anhs(AutoPhase), 2);
        EXPECT_EQ(w.ddd(ItemsUsedThisTurn), 1);
        EXPECT_EQ(w.pfukuro(6, BagItem), c.item);  // the bag changes only in the playback
    }
}

// Member 1 has a maximum HP of 1 and is knocked to 0. The revival still logs its HP row, with the
// value 0.
TEST(BattleItems, RevivalOnAOneHitPointMemberLogsNothingToHeal) {
    ItemFixture f;
    Window1& w = f.game();
    f.put(1, {.hp = 1});
    w.pbcsta(1, HP) = 0;
    btitemrun(w, f.bag(0, 382), 1);
    EXPECT_EQ(f.rows().back(), (Row{3, 3, 1, 118, 1, 0}));
}

// An item with no target panel is written straight into queue row 0 as a system action, with
// command SysBagItemBase plus the bag slot. Here 304 gets target 100 and the escape item 321 gets
// target 0.
TEST(BattleItems, ImmediateItemsGetTheirTargetCode) {
    ItemFixture f;
    Window1& w = f.game();
    w.ver(ScreenCode) = ScreenBattle;
    f.bag(0, 304);
    ASSERT_TRUE(btm1item(w, 0));
    EXPECT_EQ(w.pcom(0, QueueActor), SystemActor);
    EXPECT_EQ(w.pcom(0, QueueCommand), SysBagItemBase + 0);
    EXPECT_EQ(w.pcom(0, QueueTarget), 100);
    f.bag(1, 321);
    // The turn count is reset so the second use starts from zero. The second use overwrites queue
    // row 0 again, and ActionCursor is left at 1.
    w.ddd(ItemsUsedThisTurn) = 0;
    ASSERT_TRUE(btm1item(w, 1));
    EXPECT_EQ(w.pcom(0, QueueTarget), 0);
    EXPECT_EQ(w.ddd(ActionCursor), 1);
}

}  // namespace
}  // namespace cw::test
