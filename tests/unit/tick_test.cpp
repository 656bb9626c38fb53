/*
 * Tests the per-tick driver timer1Action and the canvas mouse handlers on a fixture game. A press,
 * drag or wheel is classified by screen and position, and at most one event is buffered in
 * sysd(PendingMouseEvent), which a running tick then consumes. Further tests cover pausing, the
 * end of a drag stroke, effect frames, pacing against the fixture clock, the start-up date flag,
 * the order of random draws and the loading steps.
 */
#include "fixture.h"
#include "game/tick.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

// Six ticks are needed because the loading screen takes five ticks and the sixth moves to the
// title, as the Loading test at the end shows.
struct TickFixture : ::testing::Test, test::GameFixture {
    Window1& w = game();
    void toTitle() {
        for (int i = 0; i < 6; ++i) timer1Action(w);
        ASSERT_EQ(w.ver(ScreenCode), ScreenTitle);
    }
};

TEST(MouseDown, ClassifiesAndBuffersOnePress) {
    struct Case { int screen; int x, y; bool ctx; int code; bool claimed; };
    // On the town screen x below 400 is the game pane and x 400 to 799 is the map pane. x 800 or y
    // 600 lies outside and buffers nothing. Only a plain press on the map pane returns true.
    const Case cases[] = {
        {ScreenTitle, 100, 100, false, MouseGamePress, false},
        {ScreenTitle, 600, 100, true, MouseGamePress, false},   // anywhere on the title: plain
        {ScreenTown, 100, 100, false, MouseGamePress, false},
        {ScreenTown, 399, 599, true, MouseGameContext, false},
        {ScreenTown, 400, 0, false, MouseMapPress, true},        // only this one is claimed
        {ScreenTown, 799, 10, true, MouseMapContext, false},
        {ScreenTown, 800, 10, false, MouseNone, false},          // outside the canvas
        {ScreenTown, 10, 600, false, MouseNone, false},
    };
    for (const auto& c : cases) {
        test::GameFixture f;
        Window1& w = f.game();
        w.ver(ScreenCode) = c.screen;
        EXPECT_EQ(canvas1MouseDown(w, c.x, c.y, c.ctx), c.claimed) << c.x << "," << c.y;
        EXPECT_EQ(w.sysd(PendingMouseEvent), c.code) << c.x << "," << c.y;
        // A second press while one is pending is dropped and never claimed.
        EXPECT_FALSE(canvas1MouseDown(w, 500, 10, false) && c.code != MouseNone);
        if (c.code != MouseNone) EXPECT_EQ(w.sysd(PendingMouseEvent), c.code);
    }
}

TEST(MouseDrag, OnlyWhenNothingIsPending) {
    test::GameFixture f;
    Window1& w = f.game();
    canvas1MouseDrag(w, 0, 0);
    EXPECT_EQ(w.sysd(PendingMouseEvent), MouseMapDrag);
    w.sysd(PendingMouseEvent) = MouseGamePress;
    canvas1MouseDrag(w, 0, 0);
    EXPECT_EQ(w.sysd(PendingMouseEvent), MouseGamePress);
}

TEST(MouseWheel, StepsTheToolOverTheMapPaneOnly) {
    struct Case { int screen; int x; int dy; int before; int after; };
    // ToolCode steps with wraparound (4 plus one gives 0, and 0 minus one gives 4). A zero delta,
    // a pointer over the game pane, or the title or loading screen leaves it unchanged, and the
    // wheel is never claimed.
    const Case cases[] = {
        {ScreenTown, 500, 1, 4, 0},   {ScreenTown, 500, -1, 0, 4}, {ScreenTown, 500, 0, 2, 2},
        {ScreenTown, 100, 1, 2, 2},   // over the game pane: no tool change
        {ScreenTitle, 500, 1, 7, 7},  // the blink phase is left alone
        {ScreenLoading, 500, 1, 10, 10},
    };
    for (const auto& c : cases) {
        test::GameFixture f;
        Window1& w = f.game();
        w.ver(ScreenCode) = c.screen;
        w.ddd(ToolCode) = c.before;
        EXPECT_FALSE(canvas1MouseWheel(w, c.x, 100, 0, c.dy));
        EXPECT_EQ(w.ddd(ToolCode), c.after) << c.screen << " " << c.x << " " << c.dy;
    }
}

// A paused tick leaves the pending event, the banner counter and the blink phase alone but still
// advances the clock and records it. Unpausing consumes the event and increments BannerTick.
TEST_F(TickFixture, PausedTickOnlyPaces) {
    toTitle();
    w.ddd(LoopPaused) = 1;
    w.sysd(PendingMouseEvent) = MouseGamePress;
    w.pjisseki = "\x05";
    w.ddd(BannerTick) = 10;
    const int phase = w.ddd(TitleBlinkPhase);
    const auto before = clock.now;
    timer1Action(w);
    EXPECT_EQ(w.sysd(PendingMouseEvent), MouseGamePress);
    EXPECT_EQ(w.ddd(BannerTick), 10);
    EXPECT_EQ(w.ddd(TitleBlinkPhase), phase);
    EXPECT_GT(clock.now, before);
    EXPECT_EQ(w.ddd(LastFrameTicks), clock.now);
    w.ddd(LoopPaused) = 0;
    timer1Action(w);
    EXPECT_EQ(w.sysd(PendingMouseEvent), MouseNone);
    EXPECT_EQ(w.ddd(BannerTick), 11);
}

TEST_F(TickFixture, EveryTickWithoutAMapEventEndsTheStroke) {
    toTitle();
    w.ver(ScreenCode) = ScreenTown;
    // Any tick whose event is not a map event resets DragAnchor to -1.
    w.sysd(DragAnchor) = 1005;
    w.sysd(PendingMouseEvent) = MouseGamePress;
    timer1Action(w);
    EXPECT_EQ(w.sysd(DragAnchor), -1);
}

TEST_F(TickFixture, EffectFramesSkipTheGamePaneButConsumeTheEvent) {
    toTitle();
    w.ver(ScreenCode) = ScreenTown;
    // With two effect frames left, the first tick consumes the press unhandled and keeps the
    // redraw request. The second tick ends the effect, and only the third tick performs the
    // redraw.
    w.anhs(EffectKind) = 5;
    w.anhs(EffectFramesLeft) = 2;
    w.ddd(RedrawRequest) = 1;
    w.sysd(PendingMouseEvent) = MouseGamePress;
    timer1Action(w);
    EXPECT_EQ(w.sysd(PendingMouseEvent), MouseNone);  // lost
    EXPECT_EQ(w.ddd(RedrawRequest), 1);               // waits for the effect to end
    timer1Action(w);
    EXPECT_EQ(w.anhs(EffectKind), 0);
    timer1Action(w);
    EXPECT_EQ(w.ddd(RedrawRequest), 0);
}

TEST_F(TickFixture, TicksEndAtLeastOneClockStepApart) {
    // When the last frame ended at the current time, the tick waits one clock step and ends at
    // 101. When the clock is already far ahead, it records 500 without waiting.
    clock.now = 100;
    w.ddd(LastFrameTicks) = 100;
    timer1Action(w);
    EXPECT_EQ(w.ddd(LastFrameTicks), 101);
    clock.now = 500;  // a long pause needs no waiting
    timer1Action(w);
    EXPECT_EQ(w.ddd(LastFrameTicks), 500);
}

TEST(StartUp, AprilFirstHoldsForTheWholeRun) {
    // The flag is taken from the clock date when the game opens and is 1 only for 4/1. Later ticks
    // with a changed date keep it.
    for (auto [month, day, flag] : {std::tuple{4, 1, 1}, {4, 2, 0}, {3, 31, 0}, {1, 4, 0}}) {
        test::GameFixture f(false);
        f.clock.date = QDate(2027, month, day);
        f.openGame(f.game());
        EXPECT_EQ(f.game().ddd(AprilFirstFlag), flag);
        f.clock.date = QDate(2027, 4, 1);  // the date moving on changes nothing
        for (int i = 0; i < 8; ++i) timer1Action(f.game());
        EXPECT_EQ(f.game().ddd(AprilFirstFlag), flag);
    }
}

TEST(StartUp, DrawsInTheOrderGiven) {
    // The expedition reset draws first (its tips page and cell states), then
    // the open event draws one more number for its own tips page.
    test::GameFixture f(false);
    f.random.allowFallback(7);
    eventOpen(f.game());
    // Records how many draws the open event makes, so that the second fixture can queue exactly
    // that many values.
    const int draws = f.random.draws();
    test::GameFixture g(false);
    for (int i = 0; i < draws - 1; ++i) g.random.push(0.5);
    g.random.push(0.99);  // the open event's own pick: page 5
    eventOpen(g.game());
    // An empty queue afterwards shows that every queued value was drawn, so the last value, 0.99,
    // went to the open event's own page pick.
    EXPECT_EQ(g.random.remaining(), 0u);
    EXPECT_EQ(g.game().ddd(TipsPage), 5);
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

TEST(Loading, FiveStepsLoadTheWallAndDoorSetsAndTheFootstep) {
    // Uses the built game files. Five loading ticks reach LoadingStep 20, fill all 16 variants of
    // wall kinds 0, 1 and 2 and kind 10 while kind 3 stays empty, and load the footstep sound into
    // slot 4.
    test::BuiltGame built;
    Window1& w = built.game();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.ver(ScreenCode), ScreenLoading);
        timer1Action(w);
    }
    EXPECT_EQ(w.ddd(LoadingStep), 20);
    for (int kind : {0, 1, 2, 10})
        for (int v = 0; v < 16; ++v) EXPECT_NE(w.ofkp[kind][v], nullptr) << kind << "/" << v;
    EXPECT_EQ(w.ofkp[3][0], nullptr);
    EXPECT_TRUE(built.sound.loaded[4].endsWith(QStringLiteral("oto04.wav")));
    timer1Action(w);
    EXPECT_EQ(w.ver(ScreenCode), ScreenTitle);
}

}  // namespace
}  // namespace cw
