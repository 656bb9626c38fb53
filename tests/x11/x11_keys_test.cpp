// The keys as the X server sends them to the game's windows, with no window
// manager: the player's keyboard and another application are a second client
// of the server, which presses and lets go of keys through the server's test
// extension and has a window of its own that can take the keys.
#include "app/main_window.h"
#include "app/name_dialog.h"
#include "app/x11_key_filter.h"
#include "controller/controller.h"
#include "game/input.h"
#include "../key_readings.h"
#include "../title_keys.h"
#include "../widgets/window_input.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <xcb/xtest.h>
// The header names a member `explicit`, which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace cw {
namespace {

class OtherClient {
public:
    OtherClient() : c_(xcb_connect(nullptr, nullptr)) {}
    ~OtherClient() { xcb_disconnect(c_); }
    bool ok() const { return xcb_connection_has_error(c_) == 0; }

    // The key that types the keysym, 0 when the keyboard has none.
    xcb_keycode_t keycode(xcb_keysym_t sym) {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto* map = xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr);
        xcb_keycode_t found = 0;
        if (map) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
            for (int i = 0; i < count * map->keysyms_per_keycode && !found; ++i)
                if (syms[i] == sym) found = static_cast<xcb_keycode_t>(setup->min_keycode + i / map->keysyms_per_keycode);
            std::free(map);
        }
        return found;
    }
    // The symbols of one key, as the keyboard mapping has them.
    std::vector<xcb_keysym_t> symbols(xcb_keycode_t code) {
        std::vector<xcb_keysym_t> out;
        auto* map = xcb_get_keyboard_mapping_reply(c_, xcb_get_keyboard_mapping(c_, code, 1), nullptr);
        if (map) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
            out.assign(syms, syms + map->keysyms_per_keycode);
            std::free(map);
        }
        return out;
    }
    // Gives one key these symbols, as a program that changes the keyboard's
    // mapping does; the server has sent the mapping's change when this returns.
    void remap(xcb_keycode_t code, const std::vector<xcb_keysym_t>& syms) {
        xcb_change_keyboard_mapping(c_, 1, code, static_cast<std::uint8_t>(syms.size()), syms.data());
        sync();
    }
    // Locks the keyboard's group: 0 the first of the layout, 1 the second.
    void lockGroup(std::uint8_t group) {
        std::free(xcb_xkb_use_extension_reply(c_, xcb_xkb_use_extension(c_, 1, 0), nullptr));
        xcb_xkb_latch_lock_state(c_, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, group, 0, 0, 0);
        sync();
    }
    // Presses or lets go of the key; the server has sent the event when this
    // returns. A key let go is pressed again a moment later at the earliest:
    // a release and a press of one time are the server's repeat.
    void key(xcb_keycode_t code, bool down) {
        xcb_test_fake_input(c_, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        sync();
        if (!down) QThread::msleep(2);
    }
    // Shows a window of this client's and gives it the keys.
    void takeKeys() {
        if (own_ == XCB_NONE) {
            const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
            own_ = xcb_generate_id(c_);
            xcb_create_window(c_, XCB_COPY_FROM_PARENT, own_, screen->root, 900, 600, 100, 100, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
            xcb_map_window(c_, own_);
        }
        giveKeys(own_);
    }
    // Gives the keys to the window, as a window manager would.
    void giveKeys(xcb_window_t window) {
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        sync();
    }
    // A click of the left button at the point of the screen.
    void click(QPoint at) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<std::int16_t>(at.x()),
                            static_cast<std::int16_t>(at.y()), 0);
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        sync();
    }

private:
    void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    xcb_connection_t* c_;
    xcb_window_t own_ = XCB_NONE;
};

constexpr xcb_keysym_t XkReturn = 0xff0d;
constexpr xcb_keysym_t XkX = 0x78;
constexpr xcb_keysym_t XkDown = 0xff54;
constexpr xcb_keysym_t XkEscape = 0xff1b;
constexpr xcb_keysym_t XkF12 = 0xffc9;
constexpr xcb_keysym_t XkS = 0x73;
constexpr xcb_keysym_t XkZ = 0x7a;
constexpr xcb_keysym_t XkShiftL = 0xffe1;
constexpr xcb_keysym_t XkControlL = 0xffe3;
constexpr xcb_keysym_t XkAltL = 0xffe9;
constexpr xcb_keysym_t XkNumLock = 0xff7f;
constexpr xcb_keysym_t XkKpDown = 0xff99;
constexpr xcb_keysym_t XkKpEnter = 0xff8d;

// Loads another keyboard layout on the test's X server, as a desktop's layout
// switch does (setxkbmap, which the server announces through its keyboard
// extension alone); whether it did. The server has sent the change when this
// returns.
bool setLayout(const std::string& arguments) {
    return std::system(("setxkbmap " + arguments).c_str()) == 0;
}

// Gives the test's X server its plain layout back, also when a check fails.
struct RestoreLayout {
    OtherClient& player;
    ~RestoreLayout() {
        setLayout("-layout us -option");
        player.lockGroup(0);
    }
};

// Counts each key press the X server sends to the application. Installed after
// the game's window, it sees each event before the game's own filter does.
class SentPresses : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == QByteArrayLiteral("xcb_generic_event_t") && (event->response_type & 0x7f) == XCB_KEY_PRESS)
            ++count[static_cast<const xcb_key_press_event_t*>(message)->detail];
        return false;
    }
    std::array<int, 256> count{};
};

struct RealKeys : ::testing::Test {
    OtherClient player;
    QTemporaryDir dir;
    MainWindow win{dir.path(), std::make_unique<SilentSound>()};
    Window1& w = win.game();
    Keyboard& keys = w.keyboard();
    xcb_keycode_t returnKey = player.keycode(XkReturn);
    xcb_keycode_t xKey = player.keycode(XkX);
    xcb_keycode_t downKey = player.keycode(XkDown);
    xcb_keycode_t escapeKey = player.keycode(XkEscape);
    xcb_keycode_t f12Key = player.keycode(XkF12);
    SentPresses sent;
    std::array<int, 3> acted{};  // the activations of rows 10, 11 and 12 (bindKeys)

    void SetUp() override {
        ASSERT_TRUE(player.ok());
        ASSERT_NE(returnKey, 0);
        ASSERT_NE(xKey, 0);
        ASSERT_NE(downKey, 0);
        ASSERT_NE(escapeKey, 0);
        ASSERT_NE(f12Key, 0);
        qApp->installNativeEventFilter(&sent);
        ASSERT_TRUE(showActive(win));
        w.gomi(EditName) = "ハルモス";
    }
    void TearDown() override {
        qApp->removeNativeEventFilter(&sent);
        setActivationSink({});
    }
    xcb_window_t mainWindow() const { return static_cast<xcb_window_t>(win.winId()); }
    // On the title screen, where the game polls the keys: down, confirm and
    // cancel activate rows 10, 11 and 12, and the activations are counted.
    void bindKeys() { ASSERT_TRUE(bindTitleKeys(w, acted)); }
    // Waits until the server has sent the held key's repeats.
    bool repeated(xcb_keycode_t code, int times = 2) {
        const int from = sent.count[code];
        return waitFor([&] { return sent.count[code] >= from + times; });
    }
    // Waits until the game has read every key event sent so far: the events up
    // to a tap of F12 (no key of the game's) have passed the filters, and two
    // ticks have polled since (a press waits at most one reading behind a
    // release).
    void settle() {
        const int seen = sent.count[f12Key];
        tap(f12Key);
        ASSERT_TRUE(waitFor([&] { return sent.count[f12Key] > seen; }));
        for (int i = 0; i < 2; ++i) {
            const int tick = w.ddd(LastFrameTicks);
            ASSERT_TRUE(waitFor([&] { return w.ddd(LastFrameTicks) != tick; }));
        }
    }
    NameDialog* dialog() const { return win.nameDialog(); }
    bool dialogHasTheKeys() const {
        return waitFor([this] { return dialog() && dialog()->isActiveWindow(); });
    }
    // Holds the key down until the game's window has taken the press.
    bool holdInTheGame(xcb_keycode_t code, Key k) {
        player.key(code, true);
        return waitFor([&] { return keys.heldForGame(k); });
    }
    void tap(xcb_keycode_t code) {
        player.key(code, true);
        player.key(code, false);
    }
};

// Return opens the dialog; let go a moment later, the server still sends the
// release to the main window, which the dialog already blocks, and the toolkit
// drops it there. The key is let go for the game all the same, and the next
// Return accepts the name.
TEST_F(RealKeys, AReleaseTheDialogBlocksIsLetGo) {
    ASSERT_TRUE(holdInTheGame(returnKey, Key::Return));
    player.key(returnKey, false);  // the server has sent it; the toolkit takes it once the dialog is up
    openNameEntry(w);
    ASSERT_TRUE(dialogHasTheKeys());
    EXPECT_FALSE(keys.heldForGame(Key::Return));

    tap(returnKey);
    EXPECT_TRUE(waitFor([this] { return !dialog()->isVisible(); }));
    EXPECT_EQ(w.ddd(LoopPaused), 0);
}

// Another application takes the keys from the dialog, and a key is let go
// there: the game's Return carried into the dialog, or an X typed in it. The
// dialog gets the keys back, also at once, as a window manager gives them
// back (the toolkit then never says they went); the key is let go for the
// game all the same, and its next press acts where it lands.
TEST_F(RealKeys, AKeyLetGoInAnotherApplicationIsLetGo) {
    struct Row {
        const char* what;
        xcb_keycode_t RealKeys::*key;
        std::function<void(RealKeys&)> press;  // with the dialog up, the main window active before
        std::function<void(RealKeys&)> next;   // the next press, and what it does
        bool brief;  // the keys come back before the toolkit has seen them go
    };
    const auto typeX = [](RealKeys& t) {
        openNameEntry(t.w);
        ASSERT_TRUE(t.dialogHasTheKeys());
        t.player.key(t.xKey, true);
        ASSERT_TRUE(waitFor([&t] { return t.dialog()->field()->text() == QStringLiteral("x"); }));
    };
    const auto xInTheGame = [](RealKeys& t) {
        t.tap(t.returnKey);  // "x" is a name
        ASSERT_TRUE(waitFor([&t] { return t.win.isActiveWindow(); }));
        t.player.key(t.xKey, true);
        EXPECT_TRUE(waitFor([&t] { return t.keys.heldForGame(Key::X); }));
        t.player.key(t.xKey, false);
    };
    const Row rows[] = {
        {"Return held from the game", &RealKeys::returnKey,
         [](RealKeys& t) {
             ASSERT_TRUE(t.holdInTheGame(t.returnKey, Key::Return));
             openNameEntry(t.w);
             ASSERT_TRUE(t.dialogHasTheKeys());
         },
         [](RealKeys& t) {
             t.tap(t.returnKey);
             EXPECT_TRUE(waitFor([&t] { return !t.dialog()->isVisible(); }));
         },
         false},
        {"X typed in the dialog", &RealKeys::xKey, typeX, xInTheGame, false},
        {"X typed in the dialog, the keys away for a moment", &RealKeys::xKey, typeX, xInTheGame, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.press(*this);
        player.takeKeys();
        if (!row.brief) {
            ASSERT_TRUE(waitFor([] { return QGuiApplication::focusWindow() == nullptr; }));
        }
        player.key(this->*row.key, false);  // let go there
        player.giveKeys(static_cast<xcb_window_t>(dialog()->winId()));
        ASSERT_TRUE(dialogHasTheKeys());
        row.next(*this);
        ASSERT_TRUE(showActive(win));
    }
}

// Each real tap acts once, a held key once however long the server repeats it.
TEST_F(RealKeys, EachTapActsOnceAndAHeldKeyOnce) {
    bindKeys();
    for (int taps = 1; taps <= 2; ++taps) {
        tap(downKey);
        ASSERT_TRUE(waitFor([&] { return acted[0] == taps; }));
    }
    player.key(downKey, true);
    ASSERT_TRUE(repeated(downKey));
    player.key(downKey, false);
    settle();
    EXPECT_EQ(acted[0], 3);
}

// Another application takes the keys while a key is held, and gives them back
// with the key still held: the key kept its state there and back. The game's
// key is one press (the key poll's held class through the window's
// inactivity); the Return that accepted a name stays spent. The server's
// repeats after the return change neither.
TEST_F(RealKeys, AKeyHeldWhileAnotherApplicationHasTheKeysKeepsItsState) {
    struct Row {
        const char* what;
        xcb_keycode_t RealKeys::*key;
        Key k;
        bool game;  // held as the game's press, or spent
        std::function<void(RealKeys&)> hold;
    };
    const Row rows[] = {
        {"Down held in the game", &RealKeys::downKey, Key::Down, true,
         [](RealKeys& t) {
             t.player.key(t.downKey, true);
             ASSERT_TRUE(waitFor([&t] { return t.acted[0] == 1; }));
         }},
        {"Return held after it accepted a name", &RealKeys::returnKey, Key::Return, false,
         [](RealKeys& t) {
             openNameEntry(t.w);
             ASSERT_TRUE(t.dialogHasTheKeys());
             t.player.key(t.returnKey, true);
             ASSERT_TRUE(waitFor([&t] { return !t.dialog()->isVisible() && t.win.isActiveWindow(); }));
             t.bindKeys();  // the accepted name redraws the screen
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bindKeys();
        acted = {};
        row.hold(*this);
        player.takeKeys();
        ASSERT_TRUE(waitFor([] { return QGuiApplication::focusWindow() == nullptr; }));
        EXPECT_EQ(keys.heldForGame(row.k), row.game);
        player.giveKeys(mainWindow());
        ASSERT_TRUE(waitFor([this] { return win.isActiveWindow(); }));
        EXPECT_EQ(keys.heldForGame(row.k), row.game);
        ASSERT_TRUE(repeated(this->*row.key));
        EXPECT_EQ(keys.heldForGame(row.k), row.game);
        player.key(this->*row.key, false);
        settle();
        EXPECT_EQ(acted[0], row.game ? 1 : 0);
        EXPECT_EQ(acted[1], 0);
        EXPECT_FALSE(dialog() && dialog()->isVisible());
    }
}

// The keys come back while the game reads none of the server's events: the
// server sends the focus, its key map, the repeats of the held key and then
// its release. The repeats come before the release: they are no press.
TEST_F(RealKeys, ARepeatSentBeforeAReleaseAsTheKeysComeBackIsNoPress) {
    bindKeys();
    player.key(downKey, true);
    ASSERT_TRUE(waitFor([this] { return acted[0] == 1; }));
    ASSERT_TRUE(repeated(downKey, 1));  // the server repeats it from now on
    player.takeKeys();
    ASSERT_TRUE(waitFor([] { return QGuiApplication::focusWindow() == nullptr; }));
    player.giveKeys(mainWindow());
    QThread::msleep(200);  // the server repeats the key to the game meanwhile
    player.key(downKey, false);
    ASSERT_TRUE(waitFor([this] { return win.isActiveWindow(); }));
    settle();
    EXPECT_EQ(acted[0], 1);
}

// A tap the server sends right after it gives the game the keys back is the
// game's, also when the game reads both in one go.
TEST_F(RealKeys, ATapAsTheKeysComeBackActs) {
    bindKeys();
    player.takeKeys();
    ASSERT_TRUE(waitFor([] { return QGuiApplication::focusWindow() == nullptr; }));
    player.giveKeys(mainWindow());
    tap(downKey);
    ASSERT_TRUE(waitFor([this] { return win.isActiveWindow(); }));
    settle();
    EXPECT_EQ(acted[0], 1);
}

// A key the game holds when the name dialog opens (the Return that chose
// "名前変更", or X) is the game's press there too: the server's repeats of
// it, now sent to the dialog, neither accept the name nor type. Let go and
// pressed again, the key acts in the dialog.
TEST_F(RealKeys, AKeyHeldFromTheGameIntoTheDialogDoesNotActThere) {
    for (const bool isReturn : {true, false}) {
        SCOPED_TRACE(isReturn ? "Return" : "X");
        const xcb_keycode_t code = isReturn ? returnKey : xKey;
        ASSERT_TRUE(holdInTheGame(code, isReturn ? Key::Return : Key::X));
        openNameEntry(w);
        ASSERT_TRUE(dialogHasTheKeys());
        ASSERT_TRUE(repeated(code, 3));
        EXPECT_TRUE(dialog()->isVisible());
        EXPECT_EQ(dialog()->field()->text(), QStringLiteral("ハルモス"));
        EXPECT_EQ(w.gomi(EditName), "ハルモス");

        player.key(code, false);
        tap(code);
        if (isReturn) {
            EXPECT_TRUE(waitFor([this] { return !dialog()->isVisible(); }));
            EXPECT_EQ(w.gomi(EditName), "ハルモス");
        } else {
            EXPECT_TRUE(waitFor([this] { return dialog()->field()->text() == QStringLiteral("x"); }));
            tap(returnKey);
            EXPECT_TRUE(waitFor([this] { return !dialog()->isVisible(); }));
            w.gomi(EditName) = "ハルモス";
        }
        ASSERT_TRUE(waitFor([this] { return win.isActiveWindow(); }));
    }
}

// The menus take the keys by a grab of the server's: the Escape that closes a
// menu is spent for the game until let go, and a key the game holds as a menu
// opens does not move its highlight.
TEST_F(RealKeys, TheKeysOfAMenuAreTheMenus) {
    bindKeys();
    QMenuBar& bar = *win.menuBar();
    QMenu* edit = bar.actions()[1]->menu();
    const auto openEdit = [&] {
        player.click(bar.mapToGlobal(bar.actionGeometry(bar.actions()[1]).center()));
        return waitFor([] { return QApplication::activePopupWidget() != nullptr; });
    };

    ASSERT_TRUE(openEdit());
    player.key(escapeKey, true);  // closes the menu, and is held
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    ASSERT_TRUE(repeated(escapeKey));
    player.key(escapeKey, false);
    settle();
    EXPECT_EQ(acted[2], 0);
    tap(escapeKey);  // the next Escape acts
    ASSERT_TRUE(waitFor([this] { return acted[2] == 1; }));

    player.key(downKey, true);
    ASSERT_TRUE(waitFor([this] { return acted[0] == 1; }));
    ASSERT_TRUE(openEdit());
    ASSERT_TRUE(repeated(downKey));
    EXPECT_EQ(edit->activeAction(), nullptr);
    player.key(downKey, false);
    tap(downKey);  // a press of the menu's
    EXPECT_TRUE(waitFor([edit] { return edit->activeAction() != nullptr; }));
    tap(escapeKey);
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    settle();
    EXPECT_EQ(acted[0], 1);
}

// The keys act as the keyboard names them at each event, as the toolkit names
// them: the keypad's arrows and Enter with Num Lock off, its digits with Num
// Lock on, Shift alone. A key combination that the menu bar takes as an
// item's shortcut (Ctrl+X "カット", Ctrl+Z "元に戻す") is the menu's: the item
// fires, the game's confirm or cancel does not act; a letter with Control that
// is no shortcut acts as the letter.
TEST_F(RealKeys, KeysActAsTheKeyboardNamesThem) {
    struct Row {
        const char* what;
        xcb_keysym_t lock;     // tapped before and after the row, 0: none
        xcb_keysym_t held;     // held around the tap, 0: none
        xcb_keysym_t tapped;
        std::array<int, 3> acted;  // down, confirm, cancel
        const char* item;          // the menu item the tap fires, null: none
    };
    const Row rows[] = {
        {"the keypad's Down", 0, 0, XkKpDown, {1, 0, 0}, nullptr},
        {"the keypad's Enter", 0, 0, XkKpEnter, {0, 1, 0}, nullptr},
        {"the keypad's 2 with Num Lock on", XkNumLock, 0, XkKpDown, {0, 0, 0}, nullptr},
        {"Shift alone", 0, 0, XkShiftL, {0, 0, 1}, nullptr},
        {"Ctrl+X", 0, XkControlL, XkX, {0, 0, 0}, "EditCut"},
        {"Ctrl+Z", 0, XkControlL, XkZ, {0, 0, 0}, "EditUndo"},
        {"Ctrl+S, no shortcut", 0, XkControlL, XkS, {1, 0, 0}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bindKeys();
        acted = {};
        int fired = 0;
        QAction* item = row.item ? win.menuBar()->findChild<QAction*>(QString::fromUtf8(row.item)) : nullptr;
        QMetaObject::Connection counting;
        if (row.item) {
            ASSERT_NE(item, nullptr);
            counting = QObject::connect(item, &QAction::triggered, [&fired] { ++fired; });
        }
        const xcb_keycode_t lock = row.lock ? player.keycode(row.lock) : 0;
        const xcb_keycode_t held = row.held ? player.keycode(row.held) : 0;
        const xcb_keycode_t tapped = player.keycode(row.tapped);
        ASSERT_NE(tapped, 0);
        ASSERT_EQ(lock != 0, row.lock != 0);
        ASSERT_EQ(held != 0, row.held != 0);
        if (lock) tap(lock);
        if (held) player.key(held, true);
        tap(tapped);
        if (held) player.key(held, false);
        if (lock) tap(lock);
        settle();
        EXPECT_EQ(acted, row.acted);
        EXPECT_EQ(fired, row.item ? 1 : 0);
        QObject::disconnect(counting);
    }
}

// A key pressed as a click opens a menu, before the game has read either: the
// toolkit gives the key to the menu, which acts on it (its highlight moves);
// the key acts in one place only, not also in the game.
TEST_F(RealKeys, AKeyPressedAsAClickOpensAMenuActsInOnePlace) {
    bindKeys();
    QMenuBar& bar = *win.menuBar();
    QMenu* edit = bar.actions()[1]->menu();
    // The click and the tap reach the application before it reads the first.
    player.click(bar.mapToGlobal(bar.actionGeometry(bar.actions()[1]).center()));
    tap(downKey);
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    settle();
    const int inTheMenu = edit->activeAction() != nullptr ? 1 : 0;
    EXPECT_EQ(inTheMenu + acted[0], 1) << "menu " << inTheMenu << ", game " << acted[0];
    tap(escapeKey);
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
}

// The keyboard's mapping changes while the game runs: the keys follow the new
// mapping, also one whose active group is not Latin (the letter keys act by
// their Latin letter in another group). A key held through the change is let
// go with the physical key, whatever that key names now: it is not left down,
// holding its class (the confirm class held keeps cancel from acting too).
TEST_F(RealKeys, TheKeysFollowAChangeOfTheKeyboardsMapping) {
    constexpr xcb_keysym_t q = 0x71, Q = 0x51, X = 0x58, che = 0x6c7, CHE = 0x6e7;
    const xcb_keycode_t qKey = player.keycode(q);
    ASSERT_NE(qKey, 0);
    // Each key gets its own symbols back, also when a check fails.
    struct Restore {
        OtherClient& player;
        xcb_keycode_t code;
        std::vector<xcb_keysym_t> symbols;
        ~Restore() { player.remap(code, symbols); }
    } restoreX{player, xKey, player.symbols(xKey)}, restoreQ{player, qKey, player.symbols(qKey)};
    ASSERT_FALSE(restoreX.symbols.empty());
    ASSERT_FALSE(restoreQ.symbols.empty());

    struct Row {
        const char* what;
        xcb_keycode_t RealKeys::*key;  // null: Q's key
        std::vector<xcb_keysym_t> symbols;
        bool heldThrough;  // pressed before the change and let go after it; else tapped after it
        int confirms;      // the confirm key's activations
    };
    const Row rows[] = {
        {"a key that now types x is X", nullptr, {XkX, X, XkX, X}, false, 1},
        {"a key that types x in a Cyrillic layout's second group is X", &RealKeys::xKey, {che, CHE, XkX, X}, false, 1},
        {"a key that no longer types x is no X", &RealKeys::xKey, {q, Q, q, Q}, false, 0},
        {"X held through a change to Q, then let go", &RealKeys::xKey, {q, Q, q, Q}, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const xcb_keycode_t code = row.key ? this->*row.key : qKey;
        const std::vector<xcb_keysym_t> before = player.symbols(code);
        bindKeys();
        acted = {};
        if (row.heldThrough) {
            ASSERT_TRUE(holdInTheGame(code, Key::X));
            player.remap(code, row.symbols);
            player.key(code, false);
        } else {
            player.remap(code, row.symbols);
            tap(code);
        }
        settle();
        tap(escapeKey);  // cancel acts unless a key of an earlier class is still down
        settle();
        EXPECT_EQ(acted[1], row.confirms);
        EXPECT_EQ(acted[2], 1);
        EXPECT_FALSE(keys.heldForGame(Key::X));
        player.remap(code, before);
        // A key left down is let go as the keys come back (the server's key
        // map), so that the next row starts with every key up.
        player.takeKeys();
        player.giveKeys(mainWindow());
        ASSERT_TRUE(waitFor([this] { return win.isActiveWindow() && !keys.heldForGame(Key::X); }));
    }
}

// A desktop's layout switch loads another keymap, which the server announces
// through its keyboard extension alone. Keys of a Cyrillic first group act by
// their Latin letters; Alt+Shift switching the group (no key of the game's)
// acts in the game neither; a key held through a switch to Dvorak and back is
// let go with its key.
TEST_F(RealKeys, TheKeysFollowTheDesktopsLayout) {
    const xcb_keycode_t sKey = player.keycode(XkS), bKey = player.keycode(0x62);
    const xcb_keycode_t shiftKey = player.keycode(XkShiftL), altKey = player.keycode(XkAltL);
    ASSERT_TRUE(sKey && bKey && shiftKey && altKey);
    const RestoreLayout restore{player};
    bindKeys();
    tap(xKey);  // the keys are read before the switch
    settle();
    ASSERT_EQ(acted[1], 1);

    struct Row {
        const char* what;
        std::function<void(RealKeys&)> act;
        std::array<int, 3> acted;  // down, confirm, cancel
    };
    const Row rows[] = {
        {"S with a Cyrillic group active is S",
         [&](RealKeys& t) {
             ASSERT_TRUE(setLayout("-layout ru,us -option grp:alt_shift_toggle"));
             t.player.lockGroup(0);
             t.tap(sKey);
         },
         {1, 0, 0}},
        {"Alt+Shift switches the group and acts nowhere, S is S after it",
         [&](RealKeys& t) {
             t.player.key(altKey, true);
             t.tap(shiftKey);
             t.player.key(altKey, false);
             t.tap(sKey);
         },
         {1, 0, 0}},
        {"with Dvorak's group switched on, S in its place of o is no S, B in its place of x is X",
         [&](RealKeys& t) {
             ASSERT_TRUE(setLayout("-layout us,us -variant ,dvorak -option -option grp:alt_shift_toggle"));
             t.player.lockGroup(0);
             t.player.key(altKey, true);
             t.tap(shiftKey);
             t.player.key(altKey, false);
             t.tap(sKey);
             t.tap(bKey);
         },
         {0, 1, 0}},
        {"X held through a switch to Dvorak and back, then Escape",
         [&](RealKeys& t) {
             ASSERT_TRUE(setLayout("-layout us -option"));
             t.player.lockGroup(0);
             ASSERT_TRUE(t.holdInTheGame(t.xKey, Key::X));
             ASSERT_TRUE(setLayout("-layout us -variant dvorak"));
             ASSERT_TRUE(setLayout("-layout us"));
             t.player.key(t.xKey, false);
             t.settle();
             t.tap(t.escapeKey);
         },
         {0, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bindKeys();
        acted = {};
        row.act(*this);
        settle();
        EXPECT_EQ(acted, row.acted);
    }
}

// The filter counts the keys in the order the server sends their events,
// whatever the toolkit then does with them, and the toolkit says where each
// press went. One physical key (Return): P<time> / R<time> the keyboard's
// press / release (the raw key event, then the event to the game's windows),
// p<time> / r<time> one the server makes itself (its repeats: no raw event),
// g<time> / e<time> the toolkit delivers the press of that time to the game's
// window / to another window of the game (a dialog, a menu), K1 / K0 the
// server's key map with the key down / up, '.' a reading.
TEST(X11KeyFilter, CountsTheKeysInTheServersOrder) {
    struct Case {
        const char* events;
        const char* readings;  // the key in each reading
        int swallowed;         // deliveries the other window must not act on
    };
    const Case cases[] = {
        {"P1000 g1000 . p1400 g1400 R1500 . .", "100", 0},                    // a repeat before the release
        {"P1000 g1000 . r1500 p1500 g1500 . R2000 .", "110", 0},             // a repeat pair: still held
        {"P1000 g1000 . p1500 e1500 r1540 p1540 e1540 . R2000 .", "110", 2},  // repeats of the game's key elsewhere
        {"P1000 e1000 . p1040 e1040 R1100 . P1200 g1200 .", "001", 0},       // a press that acted elsewhere
        {"P1000 e1000 e1000 . r1500 p1500 g1500 . p1540 g1540 . R1600 . P1700 g1700 .", "00001", 0},  // ... its pairs
        {"P1000 . R1100 . P1200 g1200 .", "001", 0},     // delivered nowhere (a menu's shortcut, a blocked window)
        {"P1000 . g1000 . R1100 .", "010", 0},           // delivered after a reading
        {"P1000 R1100 g1000 . .", "10", 0},              // a tap delivered after its release
        {"P1000 g1000 . K1 . K0 . .", "1100", 0},        // the key map lets go of a key up there
        {"P1000 e1000 K1 . K0 P1200 g1200 .", "01", 0},  // ... of a spent key too
        {"K1 P1200 g1200 .", "1", 0},                    // pressed while another application had the keys
        {"K0 p1200 g1200 .", "1", 0},                    // ... and the server made the press as they came back
        {"P1000 g1000 . K0 . p1600 g1600 . R2000 . P2100 g2100 .", "10001", 0},  // the key map before the held keys
        {"P1000 e1000 . K0 . p1600 g1600 . R2000 .", "0000", 0},                 // ... also of a spent key
        {"P1000 g1000 . K0 . P1600 g1600 . R2000 .", "1010", 0},  // let go there, pressed again here
        {"P4294967000 g4294967000 . r4294967295 p4294967295 g4294967295 . r10 p10 g10 . R90 .", "1110", 0},
        {"P4294967200 g4294967200 . R4294967295 P5 g5 . .", "101", 0},  // a new press after the wrap
    };
    OtherClient server;
    const xcb_keycode_t code = server.keycode(XkReturn);
    ASSERT_NE(code, 0);
    xcb_connection_t* app = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(app, &xcb_input_id);
    ASSERT_TRUE(input && input->present);
    for (const Case& c : cases) {
        Keyboard keys;
        X11KeyFilter filter(keys);
        ASSERT_TRUE(filter.counts());
        ToolkitKeyTranslator toolkit(keys);
        toolkit.countEvents(false);
        const auto send = [&filter](void* event) {
            return filter.nativeEventFilter(QByteArrayLiteral("xcb_generic_event_t"), event, nullptr);
        };
        int swallowed = 0;
        const std::string readings = playKeyEvents(c.events, keys, Key::Return, [&](const std::string& e) {
            if (e[0] == 'K') {
                xcb_keymap_notify_event_t map{};
                map.response_type = XCB_KEYMAP_NOTIFY;
                if (e[1] == '1') map.keys[code / 8 - 1] = static_cast<std::uint8_t>(1u << (code % 8));
                send(&map);
                return;
            }
            const auto time = static_cast<xcb_timestamp_t>(std::stoul(e.substr(1)));
            if (e[0] == 'g' || e[0] == 'e') {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, code, XkReturn, 0);
                press.setTimestamp(time);
                if (e[0] == 'g') toolkit.takeForGame(press);
                else if (toolkit.takeElsewhere(press)) ++swallowed;
                return;
            }
            const bool down = e[0] == 'P' || e[0] == 'p';
            if (e[0] == 'P' || e[0] == 'R') {
                xcb_input_raw_key_press_event_t raw{};
                raw.response_type = XCB_GE_GENERIC;
                raw.extension = input->major_opcode;
                raw.event_type = down ? XCB_INPUT_RAW_KEY_PRESS : XCB_INPUT_RAW_KEY_RELEASE;
                raw.detail = code;
                EXPECT_TRUE(send(&raw)) << "the toolkit asked for no raw key events";
            }
            xcb_key_press_event_t key{};
            key.response_type = down ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
            key.detail = code;
            key.time = time;
            EXPECT_FALSE(send(&key));
        });
        EXPECT_EQ(readings, c.readings) << c.events;
        EXPECT_EQ(swallowed, c.swallowed) << c.events;
    }
}


// A key held while its name changes under it (the group switched, Shift or
// Num Lock pressed) stays what its press made it until it is let go: the
// server's repeats, which now name another key, start nothing, and its release
// leaves no key down. Afterwards Escape cancels and a Down tap moves once.
TEST_F(RealKeys, AKeyHeldWhileItsNameChangesStaysWhatItsPressMadeIt) {
    constexpr xcb_keysym_t y = 0x79;
    const xcb_keycode_t shiftKey = player.keycode(XkShiftL), altKey = player.keycode(XkAltL);
    const RestoreLayout restore{player};
    struct Row {
        const char* what;
        const char* layout;    // setxkbmap's arguments
        xcb_keysym_t lock;     // tapped before the row and after it, 0: none
        xcb_keysym_t held;
        std::function<void(RealKeys&)> change;  // while the key is held
        std::array<int, 3> acted;  // down or up, confirm, cancel
    };
    const auto altShift = [shiftKey, altKey](RealKeys& t) {
        t.player.key(altKey, true);
        t.tap(shiftKey);
        t.player.key(altKey, false);
    };
    const Row rows[] = {
        {"W through a switch to a French group (z)", "-layout us,fr -option", 0, 0x77,
         [](RealKeys& t) { t.player.lockGroup(1); }, {1, 0, 0}},
        {"W through Alt+Shift to a French group", "-layout us,fr -option -option grp:alt_shift_toggle", 0, 0x77,
         altShift, {1, 0, 0}},
        {"y through Alt+Shift to a German group (z)", "-layout us,de -option -option grp:alt_shift_toggle", 0, y,
         altShift, {0, 0, 0}},
        {"the keypad's 2 with Num Lock on, through Shift (Down)", "-layout us -option", XkNumLock, XkKpDown,
         [shiftKey](RealKeys& t) { t.player.key(shiftKey, true); }, {0, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(setLayout(row.layout));
        player.lockGroup(0);
        const xcb_keycode_t held = player.keycode(row.held), lock = row.lock ? player.keycode(row.lock) : 0;
        ASSERT_NE(held, 0);
        bindKeys();
        w.keycont(KeyUp) = 10;  // up counts with down
        acted = {};
        if (lock) tap(lock);
        player.key(held, true);
        ASSERT_TRUE(repeated(held));
        row.change(*this);
        ASSERT_TRUE(repeated(held, 3));  // the server's repeats, by the key's new name
        player.key(held, false);
        player.key(shiftKey, false);
        if (lock) tap(lock);
        settle();
        EXPECT_EQ(acted, row.acted);
        player.lockGroup(0);
        tap(escapeKey);
        settle();
        EXPECT_EQ(acted[2], row.acted[2] + 1) << "Escape did not cancel: a key is left down";
        tap(downKey);
        settle();
        EXPECT_EQ(acted[0], row.acted[0] + 1);
        EXPECT_EQ(acted[2], row.acted[2] + 1) << "a key left down acted again";
    }
}

// Two keys of one game key: the second pressed while the first is held, the
// first let go, the second held on through the server's repeats. One press:
// the game key acts once and is up when the second is let go.
TEST_F(RealKeys, TwoKeysOfOneGameKeyActOnce) {
    struct Row {
        const char* what;
        xcb_keysym_t first, second;
        std::size_t acts;  // the row of acted that counts it
    };
    const Row rows[] = {
        {"Down, then the keypad's Down", XkDown, XkKpDown, 0},
        {"Return, then the keypad's Enter", XkReturn, XkKpEnter, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const xcb_keycode_t first = player.keycode(row.first), second = player.keycode(row.second);
        ASSERT_TRUE(first && second);
        bindKeys();
        acted = {};
        player.key(first, true);
        ASSERT_TRUE(waitFor([&] { return acted[row.acts] == 1; }));
        player.key(second, true);
        player.key(first, false);
        ASSERT_TRUE(repeated(second, 3));
        player.key(second, false);
        settle();
        EXPECT_EQ(acted[row.acts], 1);
        tap(escapeKey);
        settle();
        EXPECT_EQ(acted[2], 1) << "a key is left down";
    }
}

// The menu bar's shortcuts are the menu's alone: Ctrl+A fires "すべて選択"
// and A does not act; Ctrl+X fires "カット", and when Ctrl is let go while X is
// held on, the server's repeats of X, now no shortcut, do not act either.
TEST_F(RealKeys, AShortcutIsTheMenusAlone) {
    const xcb_keycode_t ctl = player.keycode(XkControlL), aKey = player.keycode(0x61);
    ASSERT_TRUE(ctl && aKey);
    struct Row {
        const char* item;
        xcb_keycode_t RealKeys::*key;  // null: A
        bool ctrlLetGoFirst;
    };
    const Row rows[] = {{"EditSelectAll", nullptr, false}, {"EditCut", &RealKeys::xKey, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        const xcb_keycode_t key = row.key ? this->*row.key : aKey;
        bindKeys();
        w.keycont(KeyLeft) = 10;  // A counts with down
        acted = {};
        QAction* item = win.menuBar()->findChild<QAction*>(QString::fromUtf8(row.item));
        ASSERT_NE(item, nullptr);
        int fired = 0;
        const auto counting = QObject::connect(item, &QAction::triggered, [&fired] { ++fired; });
        player.key(ctl, true);
        player.key(key, true);
        ASSERT_TRUE(waitFor([&] { return fired >= 1; }));
        if (row.ctrlLetGoFirst) {
            player.key(ctl, false);
            ASSERT_TRUE(repeated(key, 3));
            player.key(key, false);
        } else {
            player.key(key, false);
            player.key(ctl, false);
        }
        settle();
        QObject::disconnect(counting);
        EXPECT_EQ(acted, (std::array<int, 3>{0, 0, 0}));
    }
}

// Presses in one batch, before the toolkit delivers any: a roll of Down and
// Return acts twice, Down first, then the confirm class once Down is up; a
// key let go and pressed again at once, then held on through the server's
// repeats, acts twice.
TEST_F(RealKeys, PressesInOneBatchEachAct) {
    bindKeys();
    acted = {};
    player.key(downKey, true);
    player.key(returnKey, true);
    settle();
    player.key(downKey, false);
    settle();
    player.key(returnKey, false);
    settle();
    EXPECT_EQ(acted, (std::array<int, 3>{1, 1, 0}));

    acted = {};
    ASSERT_TRUE(holdInTheGame(downKey, Key::Down));
    ASSERT_TRUE(waitFor([&] { return acted[0] == 1; }));
    player.key(downKey, false);
    player.key(downKey, true);
    ASSERT_TRUE(repeated(downKey, 4));
    player.key(downKey, false);
    settle();
    EXPECT_EQ(acted[0], 2);
}

// A server that refuses the keyboard extension (some remote displays): the
// filter cannot name the keys and leaves them to the toolkit, which counts
// them as on other window systems, and the keys act.
TEST(X11KeyFilter, WithoutTheKeyboardExtensionTheToolkitCountsTheKeys) {
    Keyboard keys;
    X11KeyFilter filter(keys, X11KeyFilter::Server::RefusesKeyboardExtension);
    EXPECT_FALSE(filter.counts());
    ToolkitKeyTranslator toolkit(keys);
    toolkit.countEvents(!filter.counts());
    qApp->installNativeEventFilter(&filter);
    struct Window : QWidget {
        ToolkitKeyTranslator* toolkit = nullptr;
        void keyPressEvent(QKeyEvent* e) override { toolkit->takeForGame(*e); }
        void keyReleaseEvent(QKeyEvent* e) override { toolkit->takeForGame(*e); }
    } window;
    window.toolkit = &toolkit;
    window.setFocusPolicy(Qt::StrongFocus);
    ASSERT_TRUE(showActive(window));
    OtherClient player;
    const xcb_keycode_t down = player.keycode(XkDown);
    player.key(down, true);
    EXPECT_TRUE(waitFor([&] { return keys.heldForGame(Key::Down); }));
    player.key(down, false);
    EXPECT_TRUE(waitFor([&] { return !keys.heldForGame(Key::Down); }));
    keys.latch();
    EXPECT_TRUE(keys.isDown(Key::Down));
    qApp->removeNativeEventFilter(&filter);
}

}  // namespace
}  // namespace cw
