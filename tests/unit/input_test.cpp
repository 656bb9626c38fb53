#include "../key_readings.h"
#include "fixture.h"
#include "game/input.h"
#include "maptool/maptool.h"
#include "platform/qt_services.h"
#include "shell/regions.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cw {
namespace {

// A game with the layout constants of the open event, an empty hit-region
// table, and a recorder in place of the controller.
struct Input : ::testing::Test {
    test::GameFixture f{false};
    Window1& w = f.game();
    std::vector<int> activated;

    Input() {
        w.gld(GamePaneWidth) = 400;
        w.gld(PaneHeight) = 600;
        w.gld(MapOriginX) = 30;
        w.gld(MapOriginY) = 10;
        w.gsd(PointerMoveEndsKeyFocus) = 1;
        w.sysd(DragAnchor) = -1;
        w.sysd(FocusRow) = -1;
        w.sysd(HeldKeyClass) = -1;
        mlcls(w, 0);
        setActivationSink([this](Window1&, int row) { activated.push_back(row); });
    }
    ~Input() override { setActivationSink({}); }

    void pointAt(int x, int y) { f.pointer.p = QPoint(x, y); }
    // One tick's reading and poll with exactly these keys down.
    void poll(std::initializer_list<Key> keys) {
        f.keys.releaseAll();
        for (Key k : keys) f.keys.set(k, true);
        readKeys(w);
        btakey(w);
    }
    // Press and release: two polls.
    void tap(Key k) { poll({k}); poll({}); }
};

// ---- pointer hit test ---------------------------------------------------------

TEST_F(Input, HitTestScansFromTheTopAndEdgesAreOutside) {
    mlhan(w, 10, 0, 0, 100, 100, 0, -1);         // row 0
    mlhan(w, 11, 50, 50, 100, 100, 0, -1);       // row 1, on top of row 0
    mlhan(w, FrameRegionId, 200, 0, 100, 100, 100, -1);  // row 2, a list frame
    mlhan(w, 12, 210, 10, 80, 20, 0, -1);        // row 3, a line of that list
    w.mln(50, RegionX) = 0; w.mln(50, RegionWidth) = 400;  // a free row with stale columns
    w.mln(50, RegionY) = 0; w.mln(50, RegionHeight) = 600;

    struct Case { int x, y, row; };
    const Case cases[] = {{10, 10, 0},  {60, 60, 1},   {99, 99, 1},  {149, 149, 1}, {150, 60, -1},
                          {60, 150, -1}, {0, 0, 0},    {100, 10, -1}, {205, 50, 2},  {250, 20, 3},
                          {290, 20, 2},  {399, 599, -1}};
    for (const Case& c : cases) {
        pointAt(c.x, c.y);
        EXPECT_EQ(syswich(w, 0), c.row) << c.x << "," << c.y;
        EXPECT_EQ(syswich(w, MouseGamePress), c.row) << c.x << "," << c.y;
    }
}

TEST_F(Input, KeyboardFocusHoldsUntilThePointerMovesInTheGamePane) {
    mlhan(w, 10, 0, 0, 400, 600, 0, -1);  // row 0 under the pointer everywhere
    w.sysd(FocusRow) = 5;
    w.sysd(KeyFocusMode) = 1;
    w.sysd(KeyPointerX) = 100;
    w.sysd(KeyPointerY) = 100;

    pointAt(100, 100);
    EXPECT_EQ(syswich(w, MouseGamePress), 5);
    EXPECT_EQ(syswich(w, 0), 5);
    // With no focused row a press acts on the row under the pointer, and the
    // mode and the missing focus stay.
    w.sysd(FocusRow) = -1;
    EXPECT_EQ(syswich(w, MouseGamePress), 0);
    EXPECT_EQ(syswich(w, 0), -1);
    EXPECT_EQ(w.sysd(KeyFocusMode), 1);
    w.sysd(FocusRow) = 5;
    // Movement in the map pane keeps the mode.
    pointAt(600, 500);
    EXPECT_EQ(syswich(w, MouseMapPress), -2);
    EXPECT_EQ(w.sysd(KeyFocusMode), 1);
    // With the option off, movement in the game pane keeps it too.
    w.gsd(PointerMoveEndsKeyFocus) = 0;
    pointAt(101, 100);
    EXPECT_EQ(syswich(w, 0), 5);
    w.gsd(PointerMoveEndsKeyFocus) = 1;
    // One pixel is enough, in either direction.
    pointAt(100, 101);
    EXPECT_EQ(syswich(w, MouseGamePress), 0);
    EXPECT_EQ(w.sysd(KeyFocusMode), 0);

    // A focus on row 0 is a focus like any other: a resting click activates
    // it, not the row under the pointer.
    mlhan(w, 11, 0, 0, 400, 600, 0, -1);  // row 1, over row 0 everywhere
    w.sysd(KeyFocusMode) = 1;
    w.sysd(KeyPointerX) = 100;
    w.sysd(KeyPointerY) = 101;
    w.sysd(FocusRow) = 0;
    EXPECT_EQ(syswich(w, MouseGamePress), 0);
    w.sysd(FocusRow) = -1;
    EXPECT_EQ(syswich(w, MouseGamePress), 1);
}

TEST_F(Input, ContextualPressesAndMapPaneCodes) {
    mlhan(w, 10, 0, 0, 400, 600, 0, -1);
    pointAt(30, 30);
    w.sysd(CancelRow) = 7;
    EXPECT_EQ(syswich(w, MouseGameContext), 7);
    w.sysd(KeyFocusMode) = 1;
    w.sysd(KeyPointerX) = 30; w.sysd(KeyPointerY) = 30;
    EXPECT_EQ(syswich(w, MouseGameContext), 7);
    w.sysd(CancelRow) = -1;
    EXPECT_EQ(syswich(w, MouseGameContext), -1);

    EXPECT_EQ(syswich(w, MouseMapContext), 100);
    EXPECT_EQ(syswich(w, MouseNone), -1);

    // A drag consults the map tool only while its stroke is anchored on an
    // intersection (200..700) or a cell (1000 and above). The pointer is on
    // intersection 0,0, which a cell-anchored stroke filters out.
    w.ddd(ToolCode) = 0;
    pointAt(430, 10);
    EXPECT_EQ(syswich(w, MouseMapPress), 200);
    struct Case { int anchor, result; };
    const Case cases[] = {{-1, -1}, {0, -1}, {50, -1}, {199, -1}, {200, 200}, {700, 200},
                          {701, -1}, {999, -1}, {1000, -2}, {1352, -2}};
    for (const Case& c : cases) {
        w.sysd(DragAnchor) = c.anchor;
        EXPECT_EQ(syswich(w, MouseMapDrag), c.result) << "anchor " << c.anchor;
    }
}

// ---- keyboard poll --------------------------------------------------------------

TEST_F(Input, EveryKeyBelongsToItsClass) {
    for (int k = 0; k < 6; ++k) w.keycont(k) = 10 + k;
    struct Case { Key key; int row; };
    const Case cases[] = {{Key::Down, 10},  {Key::S, 10},     {Key::Up, 11},     {Key::W, 11},
                          {Key::Left, 12},  {Key::A, 12},     {Key::Right, 13},  {Key::D, 13},
                          {Key::X, 14},     {Key::Return, 14}, {Key::Space, 14}, {Key::Z, 15},
                          {Key::Escape, 15}, {Key::Shift, 15}};
    for (const Case& c : cases) {
        activated.clear();
        tap(c.key);
        EXPECT_EQ(activated, std::vector<int>{c.row}) << static_cast<int>(c.key);
    }
    activated.clear();
    poll({Key::Control});  // not a game key
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(w.sysd(HeldKeyClass), -1);
}

TEST_F(Input, AKeyActsOncePerPressAndTheFirstClassWins) {
    for (int k = 0; k < 6; ++k) w.keycont(k) = 10 + k;
    poll({Key::Down});
    poll({Key::Down});
    poll({Key::S});  // another key of the same class, still held
    EXPECT_EQ(activated, std::vector<int>{10});
    poll({});
    EXPECT_EQ(w.sysd(HeldKeyClass), -1);
    poll({Key::Down});
    EXPECT_EQ(activated, (std::vector<int>{10, 10}));

    activated.clear();
    poll({});
    poll({Key::Up, Key::Down, Key::Z});
    EXPECT_EQ(activated, std::vector<int>{10});
    poll({Key::Up, Key::Z});  // releasing down lets up act
    EXPECT_EQ(activated, (std::vector<int>{10, 11}));
    poll({Key::Z});
    EXPECT_EQ(activated, (std::vector<int>{10, 11, 15}));
}

// The left key goes down (d) or up (u) between polls (p) and ticks that do not
// poll (s), or every key is released as when the window loses activation (r).
// Each case lists the number of actions so far after each poll.
TEST_F(Input, EveryPressActsOnceAlsoWhenItComesAndGoesBetweenTwoPolls) {
    w.keycont(KeyLeft) = 12;
    struct Case { const char* events; std::vector<std::size_t> actions; };
    const Case cases[] = {
        {"du p p", {1, 1}},               // a tap shorter than a tick
        {"du p du p p", {1, 1, 2}},       // the poll between two taps saw the first
        {"d p p u p d p", {1, 1, 1, 2}},  // a held key acts once per press
        {"d p ud p p", {1, 1, 2}},        // let go and pressed again within one tick
        {"du r p", {0}},                  // losing activation forgets the tap
        {"du s p", {0}},                  // a tap before a tick without a poll is dropped
        {"d s s u s p", {0}},             // ... and so is one during a stretch of them
        {"d s s p p", {1, 1}},            // pressed during the stretch and still held: acts
        {"d p s u d s p", {1, 1}},        // held across the stretch: the held-key rule
        {"d p s u s p d p", {1, 1, 2}},   // let go during the stretch: the next press acts
        {"du p d p p", {1, 1, 2}},        // pressed again before the poll after a tap: a poll sees it up first
    };
    for (const Case& c : cases) {
        poll({});
        activated.clear();
        std::vector<std::size_t> actions;
        for (const char* e = c.events; *e; ++e) {
            if (*e == 'd') f.keys.set(Key::Left, true);
            else if (*e == 'u') f.keys.set(Key::Left, false);
            else if (*e == 'r') f.keys.releaseAll();
            else if (*e == 's') readKeys(w);
            else if (*e == 'p') {
                readKeys(w);
                btakey(w);
                actions.push_back(activated.size());
            }
        }
        EXPECT_EQ(actions, c.actions) << c.events;
    }
}

// The window's key events feed the same key state. Auto-repeat comes as
// release and press pairs while the key is held: they neither end the press
// nor start a new one.
TEST(ToolkitKeyTranslator, ATapIsReadOnceAndAutoRepeatIsNoPress) {
    Keyboard keys;
    ToolkitKeyTranslator toolkit(keys);
    const auto send = [&toolkit](int key, bool pressed, bool autoRepeat = false) {
        const QKeyEvent e(pressed ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, QString(),
                          autoRepeat);
        return toolkit.takeForGame(e);
    };
    EXPECT_FALSE(send(Qt::Key_F1, true));  // not a game key
    EXPECT_TRUE(send(Qt::Key_Left, true));
    EXPECT_TRUE(send(Qt::Key_Left, false));
    keys.latch();
    EXPECT_TRUE(keys.isDown(Key::Left));
    keys.latch();
    EXPECT_FALSE(keys.isDown(Key::Left));

    send(Qt::Key_Enter, true);  // the keypad's Enter is Return
    keys.latch();
    for (int i = 0; i < 3; ++i) {
        send(Qt::Key_Enter, false, true);
        send(Qt::Key_Enter, true, true);
        keys.latch();
        EXPECT_TRUE(keys.isDown(Key::Return)) << i;
    }
    send(Qt::Key_Enter, false);
    keys.latch();
    EXPECT_FALSE(keys.isDown(Key::Return));
}

// Where the toolkit makes the repeats itself and flags each one (Wayland), a
// press it does not flag is a press of the keyboard's, also of a key that is
// down: its release went where the game saw none (to the game's window, which
// the name dialog blocked as it opened, so the toolkit dropped it). One key
// (Return): g / d an event to the game's window / the dialog, P / R a press /
// release, p a press the toolkit flags as its repeat, then the event's time;
// '.' a reading. Without the flags the same press is a repeat of the game's
// key, which the dialog must not act on.
TEST(ToolkitKeyTranslator, WhereTheToolkitFlagsEveryRepeatAnUnflaggedPressIsNew) {
    struct Case {
        bool flagsEveryRepeat;
        const char* events;
        const char* readings;  // the key in each reading
        int swallowed;         // dialog presses the dialog must not act on
    };
    const Case cases[] = {
        {true, "gP1000 . dP1100 . dR1150 . gP1300 .", "1001", 0},  // the first Return in the dialog accepts
        {true, "gP1000 . dp1000 dp1000 . gR1200 .", "110", 2},     // the game's key repeated into the dialog
        {true, "gP1000 . gp1000 . gP1000 . gR1200 .", "1110", 0},  // the same press seen again on its way
        {true, "dP1000 dP1000 . dR1100 . gP1200 .", "001", 0},     // a press the dialog's widgets pass on
        {false, "gP1000 . dP1100 . dR1150 . gP1300 .", "1101", 1},
    };
    for (const Case& c : cases) {
        Keyboard keys;
        ToolkitKeyTranslator toolkit(keys);
        toolkit.flagsEveryRepeat(c.flagsEveryRepeat);
        int swallowed = 0;
        const std::string readings = playKeyEvents(c.events, keys, Key::Return, [&](const std::string& e) {
            const bool press = e[1] != 'R';
            QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, 36, 0xff0d,
                            0, QString(), e[1] == 'p');
            event.setTimestamp(std::stoul(e.substr(2)));
            if (e[0] == 'g') toolkit.takeForGame(event);
            else if (toolkit.takeElsewhere(event)) ++swallowed;
        });
        EXPECT_EQ(readings, c.readings) << c.events;
        EXPECT_EQ(swallowed, c.swallowed) << c.events;
    }
}

// The toolkit names a key as the keyboard names it at each event: W held
// while the group switches (its key now types z) is let go by its release,
// which the toolkit names Z; the repeats between, named Z, start nothing.
TEST(ToolkitKeyTranslator, AReleaseLetsGoOfWhatItsKeyPressed) {
    for (const bool flagsEveryRepeat : {false, true}) {
        SCOPED_TRACE(flagsEveryRepeat ? "the toolkit flags every repeat" : "it flags none");
        Keyboard keys;
        ToolkitKeyTranslator toolkit(keys);
        toolkit.flagsEveryRepeat(flagsEveryRepeat);
        const auto send = [&toolkit](QEvent::Type type, int key, ulong time, bool autoRepeat = false) {
            QKeyEvent e(type, key, Qt::NoModifier, 25, 0, 0, QString(), autoRepeat);
            e.setTimestamp(time);
            toolkit.takeForGame(e);
        };
        send(QEvent::KeyPress, Qt::Key_W, 1000);
        send(QEvent::KeyPress, Qt::Key_Z, 1500, true);
        EXPECT_TRUE(keys.heldForGame(Key::W));
        EXPECT_FALSE(keys.heldForGame(Key::Z));
        send(QEvent::KeyRelease, Qt::Key_Z, 2000);
        EXPECT_FALSE(keys.heldForGame(Key::W));
        EXPECT_FALSE(keys.heldForGame(Key::Z));
    }
}

TEST_F(Input, EveryPollWithAKeyDownRecordsThePointer) {
    w.keycont(KeyConfirm) = -1;
    pointAt(12, 34);
    poll({Key::X});
    EXPECT_EQ(w.sysd(KeyPointerX), 12);
    EXPECT_EQ(w.sysd(KeyPointerY), 34);
    pointAt(56, 78);
    poll({Key::X});  // held: no action, but recorded
    EXPECT_EQ(w.sysd(KeyPointerX), 56);
    EXPECT_EQ(w.sysd(KeyPointerY), 78);
    pointAt(1, 2);
    poll({});
    EXPECT_EQ(w.sysd(KeyPointerX), 56);
    EXPECT_TRUE(activated.empty());
}

TEST_F(Input, AnInactiveWindowReadsNoKeys) {
    w.keycont(KeyDown) = 10;
    w.keycont(KeyUp) = 11;
    poll({Key::Down});
    w.ddd(WindowInactive) = 1;
    pointAt(9, 9);
    poll({Key::Up});
    poll({});
    EXPECT_EQ(w.sysd(HeldKeyClass), KeyDown);
    EXPECT_NE(w.sysd(KeyPointerX), 9);
    w.ddd(WindowInactive) = 0;
    poll({Key::Down});  // the same class as before: no new press
    EXPECT_EQ(activated, std::vector<int>{10});
    w.ddd(WindowInactive) = 1;
    poll({});
    w.ddd(WindowInactive) = 0;
    poll({Key::Up});
    EXPECT_EQ(activated, (std::vector<int>{10, 11}));
}

TEST_F(Input, BindingsActivateRowsOrTheFocusedRow) {
    w.keycont(KeyConfirm) = 100;
    w.keycont(KeyCancel) = 3;
    w.keycont(KeyDown) = -1;
    w.keycont(KeyUp) = 150;  // not a binding
    tap(Key::Z);
    EXPECT_EQ(w.sysd(KeyFocusMode), 0);  // a row binding keeps the mode
    tap(Key::Down);
    tap(Key::Up);
    EXPECT_EQ(activated, std::vector<int>{3});
    // With nothing focused, confirm activates row -1 and still enters keyboard mode.
    tap(Key::Return);
    EXPECT_EQ(activated, (std::vector<int>{3, -1}));
    EXPECT_EQ(w.sysd(KeyFocusMode), 1);
    w.sysd(FocusRow) = 8;
    tap(Key::Space);
    EXPECT_EQ(activated, (std::vector<int>{3, -1, 8}));
}

TEST_F(Input, InTheCaveDirectionKeysWorkThePadUnlessTheFocusIsPastIt) {
    mlhan(w, 5, 0, 0, 10, 10, 0, -1);    // row 0: the header
    mlhan(w, 90, 300, 300, 30, 30, 0, -1);  // rows 1..4: the pad
    mlhan(w, 91, 300, 330, 30, 30, 0, -1);
    mlhan(w, 92, 270, 330, 30, 30, 0, -1);
    mlhan(w, 93, 330, 330, 30, 30, 0, -1);
    mlhan(w, 40, 0, 400, 100, 50, 0, 0);    // row 5: a party card, key position (0, 0)
    mlhan(w, 41, 0, 450, 100, 50, 0, 1);    // row 6: (0, 1)
    w.ddd(PadRow) = 4;
    w.keycont(KeyConfirm) = 30;

    struct Case { int focus; Key key; std::vector<int> rows; int binding; };
    const Case pad[] = {{-1, Key::Down, {2}, 2}, {-1, Key::Up, {1}, 1}, {-1, Key::A, {3}, 3},
                        {-1, Key::D, {4}, 4},    {4, Key::W, {1}, 1},   {0, Key::S, {2}, 2},
                        {-1, Key::X, {30}, 30}};
    for (const Case& c : pad) {
        activated.clear();
        w.sysd(FocusRow) = c.focus;
        tap(c.key);
        EXPECT_EQ(activated, c.rows) << "focus " << c.focus << " key " << static_cast<int>(c.key);
    }

    // Focus on the party panel: the same keys walk the focus.
    activated.clear();
    w.sysd(FocusRow) = 5;
    tap(Key::Down);
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(w.sysd(FocusRow), 6);
    EXPECT_EQ(w.keycont(KeyDown), BindFocusDown);
    tap(Key::Up);
    EXPECT_EQ(w.sysd(FocusRow), 5);
    EXPECT_EQ(w.keycont(KeyUp), BindFocusUp);

    // Without a pad the bindings are used as painted.
    w.ddd(PadRow) = -1;
    w.keycont(KeyDown) = 0;
    w.sysd(FocusRow) = -1;
    tap(Key::Down);
    EXPECT_EQ(activated, std::vector<int>{0});
}

// ---- focus walk ------------------------------------------------------------------

struct Cell { int column, row, value; };
struct WalkCase {
    const char* name;
    std::vector<int> regionKeyPos;  // region rows 0.. with their key positions (ids 1..)
    std::vector<Cell> markers;
    int focus;                      // FocusRow before the move
    Key key;
    int focusAfter;
    std::vector<int> activations;
};

TEST_F(Input, FocusWalks) {
    const WalkCase cases[] = {
        {"down to the next region", {0, 5}, {}, 0, Key::Down, 1, {}},
        {"up to the previous region", {0, 5}, {}, 1, Key::Up, 0, {}},
        {"down wraps past row 99", {3, 99}, {}, 1, Key::Down, 0, {}},
        {"up wraps past row 0", {0, 5}, {}, 0, Key::Up, 1, {}},
        {"right wraps past column 99", {9800, 100}, {}, 0, Key::Right, 1, {}},
        {"left wraps past column 0", {100, 9800}, {}, 0, Key::Left, 1, {}},
        {"a lone region comes back to itself", {302}, {}, 0, Key::Down, 0, {}},
        {"a lone region comes back to itself sideways", {302}, {}, 0, Key::Left, 0, {}},
        {"101 in a down walk: column 0", {500, 1}, {{5, 1, 101}}, 0, Key::Down, 1, {}},
        {"101 in a right walk: row 0", {5, 100}, {{1, 5, 101}}, 0, Key::Right, 1, {}},
        {"103 in a right walk: the row above", {5, 104}, {{1, 5, 103}}, 0, Key::Right, 1, {}},
        {"103 is walked over going down", {0, 2}, {{0, 1, 103}}, 0, Key::Down, 1, {}},
        {"104 in a down walk: snap the column", {1300, 1001}, {{13, 1, 104}}, 0, Key::Down, 1, {}},
        {"104 in a right walk: snap the row", {13, 110}, {{1, 13, 104}}, 0, Key::Right, 1, {}},
        {"105 in a down walk: slide left", {300, 101},
         {{3, 1, 105}, {2, 1, 105}}, 0, Key::Down, 1, {}},
        {"105 slides no further than column 0", {300, 2},
         {{3, 1, 105}, {2, 1, 105}, {1, 1, 105}, {0, 1, 105}}, 0, Key::Down, 1, {}},
        {"105 is walked over going right", {1, 201}, {{1, 1, 105}}, 0, Key::Right, 1, {}},
        {"200 + id activates and keeps the focus", {0, 5, 7}, {{0, 1, 202}}, 0, Key::Down, 0, {1}},
        {"200 + an absent id hands on -1", {0, 5}, {{0, 1, 250}}, 0, Key::Down, 0, {-1}},
        // A marker reached through another marker is not applied.
        {"a redirected cell's marker is skipped", {500, 2},
         {{5, 1, 101}, {0, 1, 201}}, 0, Key::Down, 1, {}},
        // Column 5 leads to column 0 at step 50; column 0 row 0 is then step 100.
        {"landing on step 100", {500, 0}, {{5, 50, 101}}, 0, Key::Down, 1, {}},
        {"no landing on step 101", {500, 1}, {{5, 50, 101}}, 0, Key::Down, 0, {}},
        {"step 101 still applies its marker", {500}, {{5, 50, 101}, {0, 1, 201}}, 0, Key::Down, 0, {0}},
    };
    for (const WalkCase& c : cases) {
        mlcls(w, 0);
        for (std::size_t r = 0; r < c.regionKeyPos.size(); ++r)
            mlhan(w, static_cast<int>(r) + 1, 0, 0, 1, 1, 0, c.regionKeyPos[r]);
        for (const Cell& m : c.markers) w.skhen(m.column, m.row) = m.value;
        w.keycont(KeyDown) = BindFocusDown;
        w.keycont(KeyUp) = BindFocusUp;
        w.keycont(KeyLeft) = BindFocusLeft;
        w.keycont(KeyRight) = BindFocusRight;
        w.sysd(FocusRow) = c.focus;
        w.sysd(KeyFocusMode) = 0;
        activated.clear();
        tap(c.key);
        EXPECT_EQ(w.sysd(FocusRow), c.focusAfter) << c.name;
        EXPECT_EQ(activated, c.activations) << c.name;
        EXPECT_EQ(w.sysd(KeyFocusMode), 1) << c.name;
    }
}

TEST_F(Input, WithoutAFocusTheFirstMovePicksTheScreensFirstRow) {
    mlhan(w, 1, 0, 0, 1, 1, 0, 0);   // row 0 at (0, 0)
    mlhan(w, 2, 0, 0, 1, 1, 0, -1);  // row 1 takes no part in keyboard focus
    w.keycont(KeyDown) = BindFocusDown;
    w.keycont(KeyUp) = BindFocusUp;
    w.keycont(KeyLeft) = BindFocusLeft;
    w.keycont(KeyRight) = BindFocusRight;
    w.keycont(FirstFocusForward) = 7;
    w.keycont(FirstFocusBackward) = 9;
    struct Case { int focus; Key key; int after; };
    const Case cases[] = {{-1, Key::Down, 7}, {-1, Key::Right, 7}, {-1, Key::Up, 9},
                          {-1, Key::Left, 9}, {1, Key::Down, 7},   {1, Key::Left, 9}};
    for (const Case& c : cases) {
        w.sysd(FocusRow) = c.focus;
        w.sysd(KeyFocusMode) = 0;
        tap(c.key);
        EXPECT_EQ(w.sysd(FocusRow), c.after) << "focus " << c.focus;
        EXPECT_EQ(w.sysd(KeyFocusMode), 1);
    }
    w.keycont(FirstFocusForward) = -1;
    w.sysd(FocusRow) = -1;
    tap(Key::Down);
    EXPECT_EQ(w.sysd(FocusRow), -1);
    EXPECT_TRUE(activated.empty());
}

}  // namespace
}  // namespace cw
