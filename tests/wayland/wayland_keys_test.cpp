// The keys on a running Wayland compositor, pressed through its virtual
// keyboard by wtype (not run by ctest: no compositor runs there). Run it in a
// Wayland session with wtype installed, e.g. a headless sway:
//   WAYLAND_DISPLAY=wayland-1 cryptwright_wayland_tests
// TAP_MS sets the length of the opening Return tap (default 20 ms).
#include "app/main_window.h"
#include "app/name_dialog.h"
#include "../title_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace cw {
namespace {

// Runs the event loop for a while: the compositor's events come meanwhile.
void pump(int ms) {
    QDeadlineTimer until(ms);
    while (!until.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// Types through wtype: its arguments.
void type(const std::string& arguments) { ASSERT_EQ(std::system(("wtype " + arguments).c_str()), 0); }

// Opens the name dialog as soon as the game's window has taken a Return
// press, as the game does at its next poll.
struct OpenOnReturn : QObject {
    Window1* w = nullptr;
    bool armed = true;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (armed && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return &&
            o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            armed = false;
            Window1* game = w;
            QTimer::singleShot(0, [game] { openNameEntry(*game); });
        }
        return false;
    }
};

struct WaylandKeysTest : ::testing::Test {
    QTemporaryDir dir;
    MainWindow win{dir.path(), std::make_unique<SilentSound>()};
    Window1& w = win.game();
    Keyboard& keys = w.keyboard();
    std::array<int, 3> acted{};  // down, confirm, cancel

    void SetUp() override {
        ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
        ASSERT_TRUE(showActive(win));
        pump(300);
        w.gomi(EditName) = "ハルモス";
    }
    void TearDown() override { setActivationSink({}); }
    void bindKeys() { ASSERT_TRUE(bindTitleKeys(w, acted)); }
    NameDialog* dialog() const { return win.nameDialog(); }
};

// A short Return tap opens the name dialog; its release reaches the main
// window after the dialog has blocked it. The player accepts the name with a
// click on 決定: Return is up for the game, Escape cancels and a Down tap
// moves once.
TEST_F(WaylandKeysTest, AShortTapIntoTheDialogLeavesNoKeyDown) {
    const char* env = std::getenv("TAP_MS");
    const int tapMs = env ? std::atoi(env) : 20;
    OpenOnReturn opener;
    opener.w = &w;
    qApp->installEventFilter(&opener);
    type("-P Return -s " + std::to_string(tapMs) + " -p Return &");
    ASSERT_TRUE(waitFor([&] { return dialog() && dialog()->isActiveWindow(); }));
    qApp->removeEventFilter(&opener);
    pump(300);
    dialog()->acceptButton()->click();
    ASSERT_TRUE(waitFor([&] { return win.isActiveWindow(); }));
    pump(300);
    EXPECT_FALSE(keys.heldForGame(Key::Return)) << "Return left down after a tap";
    bindKeys();
    type("-P Escape -s 40 -p Escape");
    pump(200);
    type("-P Down -s 40 -p Down");
    pump(200);
    EXPECT_EQ(acted, (std::array<int, 3>{1, 0, 1}));
}

// Return held in the game (it acts) while the name dialog opens, then let go:
// the dialog neither accepts nor types; the next Return tap accepts.
TEST_F(WaylandKeysTest, AReturnHeldIntoTheDialogDoesNotActThere) {
    type("-P Return -s 1500 -p Return &");
    ASSERT_TRUE(waitFor([&] { return keys.heldForGame(Key::Return); }));
    pump(700);  // the toolkit repeats it
    openNameEntry(w);
    ASSERT_TRUE(waitFor([&] { return dialog() && dialog()->isActiveWindow(); }));
    pump(1200);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(w.gomi(EditName), "ハルモス");
    type("-P Return -s 40 -p Return");
    EXPECT_TRUE(waitFor([&] { return !dialog()->isVisible(); }));
}

}  // namespace
}  // namespace cw
