// The keys as the X server sends them to the game's windows, with no window
// manager: the player's keyboard and another application are a second client
// of the server, which presses and lets go of keys through the server's test
// extension and has a window of its own that can take the keys.
#include "app/main_window.h"
#include "app/name_dialog.h"
#include "app/platform_choice.h"
#include "app/x11_key_filter.h"
#include "controller/controller.h"
#include "game/input.h"
#include "../widgets/window_input.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QDialog>
#include <QGuiApplication>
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
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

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
    void bindKeys() {
        ASSERT_TRUE(waitFor([this] { return w.ver(ScreenCode) == ScreenTitle && w.ddd(RedrawRequest) == 0; }));
        w.keycont(KeyDown) = 10;
        w.keycont(KeyConfirm) = 11;
        w.keycont(KeyCancel) = 12;
        w.ddd(PadRow) = -1;
        w.sysd(HeldKeyClass) = -1;
        setActivationSink([this](Window1&, int row) {
            if (row >= 10 && row <= 12) ++acted[static_cast<std::size_t>(row - 10)];
        });
    }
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

// The filter counts the keys in the order the server sends their events,
// whatever the toolkit then does with them. One physical key (Return):
// g<P|R><time> a press or release sent to the game's window, m<P|R><time> one
// sent to it while a menu of the game is open, b<P|R><time> one sent to it
// while a modal dialog blocks it, d<P|R><time> one sent to a dialog's window,
// K1 / K0 the server's key map with the key down / up, '.' a reading.
TEST(X11KeyFilter, CountsTheKeysInTheServersOrder) {
    struct Case {
        const char* events;
        const char* readings;  // the key in each reading
        int swallowed;         // presses the filter keeps from the toolkit
    };
    const Case cases[] = {
        {"gP1000 . gP1400 gR1500 . .", "100", 0},                      // a repeat before the release
        {"gP1000 . gR1500 gP1500 . gR2000 .", "110", 0},              // a repeat pair: still held
        {"gP1000 . dP1500 dR1540 dP1540 . gR2000 .", "110", 2},       // repeats to a dialog of the game's key
        {"dP1000 . dP1040 dR1100 . gP1200 .", "001", 0},              // the dialog's own repeat, then a new press
        {"dP1000 . dR1500 dP1500 . gP1540 . gR1600 . gP1700 .", "00001", 0},  // a spent key's pairs and repeats
        {"gP1000 . K1 . K0 . .", "1100", 0},                          // the key map lets go of a key up there
        {"dP1000 K1 . K0 gP1200 .", "01", 0},                         // ... of a spent key too
        {"K1 gP1200 .", "1", 0},                                      // a key pressed elsewhere is the game's
        {"gP4294967000 . gR4294967295 gP4294967295 . gR10 gP10 . gR90 .", "1110", 0},  // pairs across the wrap
        {"gP4294967200 . gR4294967295 gP5 . .", "101", 0},            // a new press after the wrap
        {"gP1000 . mP1500 . gR2000 .", "110", 1},                     // a menu gets no repeat of the game's key
        {"mP1000 . gP1500 . gR2000 . gP2100 .", "0001", 0},           // a press in a menu is spent
        {"bP1000 . bR1100 . gP1200 .", "001", 0},                     // a tap the dialog blocked acts nowhere
    };
    OtherClient server;
    const xcb_keycode_t code = server.keycode(XkReturn);
    ASSERT_NE(code, 0);
    QWidget gameWindow, dialogWindow;
    QMenu menu;
    menu.addAction(QStringLiteral("-"));
    QDialog modal;
    modal.setModal(true);
    const auto game = static_cast<xcb_window_t>(gameWindow.winId());
    const auto dialog = static_cast<xcb_window_t>(dialogWindow.winId());
    for (const Case& c : cases) {
        Keyboard keys;
        X11KeyFilter filter(keys, gameWindow);
        ASSERT_TRUE(filter.counts());
        std::string readings;
        int swallowed = 0;
        std::istringstream events(c.events);
        for (std::string e; events >> e;) {
            if (e == ".") {
                keys.latch();
                readings += keys.isDown(Key::Return) ? '1' : '0';
            } else if (e[0] == 'K') {
                xcb_keymap_notify_event_t map{};
                map.response_type = XCB_KEYMAP_NOTIFY;
                if (e[1] == '1') map.keys[code / 8 - 1] = static_cast<std::uint8_t>(1u << (code % 8));
                filter.nativeEventFilter(QByteArrayLiteral("xcb_generic_event_t"), &map, nullptr);
            } else {
                xcb_key_press_event_t key{};
                key.response_type = e[1] == 'P' ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
                key.detail = code;
                key.time = static_cast<xcb_timestamp_t>(std::stoul(e.substr(2)));
                key.event = e[0] == 'd' ? dialog : game;
                if (e[0] == 'm') menu.popup(QPoint(0, 0));
                if (e[0] == 'b') modal.show();
                if (filter.nativeEventFilter(QByteArrayLiteral("xcb_generic_event_t"), &key, nullptr)) ++swallowed;
                menu.hide();
                modal.hide();
            }
        }
        EXPECT_EQ(readings, c.readings) << c.events;
        EXPECT_EQ(swallowed, c.swallowed) << c.events;
    }
}

// The game takes the X server wherever one answers, also in a Wayland
// session's environment; a platform the player chose stands, and where no X
// server answers the toolkit picks as it would.
TEST(X11Platform, TakenWhereAnXServerAnswersUnlessOneIsChosen) {
    const QByteArray names[] = {"QT_QPA_PLATFORM", "DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                                "WAYLAND_DISPLAY"};
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> saved;
    for (const QByteArray& name : names)
        saved.emplace_back(name, qEnvironmentVariableIsSet(name.constData())
                                     ? std::optional<QByteArray>(qgetenv(name.constData()))
                                     : std::nullopt);
    struct Case {
        const char* chosen;   // QT_QPA_PLATFORM, null: none
        const char* display;  // null: the test's X server
        const char* desktop;
        const char* platform;  // afterwards, null: none
    };
    const Case cases[] = {
        {nullptr, nullptr, "GNOME", "xcb"},
        {nullptr, nullptr, "KDE", "xcb"},
        {"wayland", nullptr, "KDE", "wayland"},
        {"offscreen", nullptr, "GNOME", "offscreen"},
        {nullptr, ":4095", "GNOME", nullptr},  // no server there
    };
    const QByteArray display = qgetenv("DISPLAY");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen ? c.chosen : "none") + " " + c.desktop);
        if (c.chosen) qputenv("QT_QPA_PLATFORM", c.chosen);
        else qunsetenv("QT_QPA_PLATFORM");
        qputenv("DISPLAY", c.display ? QByteArray(c.display) : display);
        qputenv("XDG_SESSION_TYPE", QByteArrayLiteral("wayland"));
        qputenv("XDG_CURRENT_DESKTOP", c.desktop);
        qputenv("WAYLAND_DISPLAY", QByteArrayLiteral("wayland-0"));
        preferX11();
        if (c.platform) EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.platform));
        else EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
    for (const auto& [name, value] : saved) {
        if (value) qputenv(name.constData(), *value);
        else qunsetenv(name.constData());
    }
}

}  // namespace
}  // namespace cw
