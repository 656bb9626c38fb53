// The keys as the X server sends them to the game's windows, with no window
// manager: the player's keyboard and another application are a second client
// of the server, which presses and lets go of keys through the server's test
// extension and has a window of its own that can take the keys.
#include "app/main_window.h"
#include "app/name_dialog.h"
#include "controller/controller.h"
#include "../widgets/window_input.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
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
    // Presses or lets go of the key; the server has sent the event when this returns.
    void key(xcb_keycode_t code, bool down) {
        xcb_test_fake_input(c_, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        sync();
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

private:
    void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    xcb_connection_t* c_;
    xcb_window_t own_ = XCB_NONE;
};

constexpr xcb_keysym_t XkReturn = 0xff0d;
constexpr xcb_keysym_t XkX = 0x78;

struct RealKeys : ::testing::Test {
    OtherClient player;
    QTemporaryDir dir;
    MainWindow win{dir.path(), std::make_unique<SilentSound>()};
    Window1& w = win.game();
    Keyboard& keys = w.keyboard();
    xcb_keycode_t returnKey = player.keycode(XkReturn);
    xcb_keycode_t xKey = player.keycode(XkX);

    void SetUp() override {
        ASSERT_TRUE(player.ok());
        ASSERT_NE(returnKey, 0);
        ASSERT_NE(xKey, 0);
        ASSERT_TRUE(showActive(win));
        w.gomi(EditName) = "ハルモス";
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
        if (!row.brief) ASSERT_TRUE(waitFor([] { return QGuiApplication::focusWindow() == nullptr; }));
        player.key(this->*row.key, false);  // let go there
        player.giveKeys(static_cast<xcb_window_t>(dialog()->winId()));
        ASSERT_TRUE(dialogHasTheKeys());
        row.next(*this);
        ASSERT_TRUE(showActive(win));
    }
}

}  // namespace
}  // namespace cw
