#include "app/main_window.h"
#include "app/name_dialog.h"
#include "controller/controller.h"
#include "game/startup.h"
#include "platform/doubles.h"
#include "window_input.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace cw {
namespace {

TEST(MainWindow, AFixedCanvasWithACloseBoxOnly) {
    QTemporaryDir dir;
    MainWindow win(dir.path(), std::make_unique<SilentSound>());
    EXPECT_EQ(win.windowTitle(), QStringLiteral("Cryptwright"));
    EXPECT_EQ(win.canvas()->size(), QSize(800, 600));
    win.show();
    EXPECT_EQ(win.minimumSize(), win.maximumSize());  // not resizable
    const auto flags = win.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(win.game().ver(ScreenCode), ScreenLoading);
}

TEST(MainWindow, ClosingWritesTheSettingsWhenTheSaveFolderExists) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("save")));
    {
        MainWindow win(dir.path(), std::make_unique<SilentSound>());
        win.game().setd(VolumeStep) = 3;
        win.close();
    }
    QFile f(dir.filePath(QStringLiteral("save/setd.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), 46);

    MainWindow again(dir.path(), std::make_unique<SilentSound>());  // the next start reads it back
    EXPECT_EQ(again.game().setd(VolumeStep), 3);
}

// The window's activation: losing it lets go of every key; regaining it drops
// the taps no reading has seen (made while inactive) but keeps a key that is
// still held, which the key poll then judges as held.
TEST(MainWindow, ActivationDropsUnreadTapsAndKeepsHeldKeys) {
    QTemporaryDir dir;
    MainWindow win(dir.path(), std::make_unique<SilentSound>());
    QWidget other;
    Keyboard& keys = win.game().keyboard();
    const auto activate = [](QWidget& widget) { ASSERT_TRUE(showActive(widget)); };
    const auto send = [&win](int key, QEvent::Type type) {
        QKeyEvent e(type, key, Qt::NoModifier);
        QApplication::sendEvent(&win, &e);
    };

    activate(win);
    EXPECT_EQ(win.game().ddd(WindowInactive), 0);
    send(Qt::Key_Up, QEvent::KeyPress);  // held while the window loses activation
    activate(other);
    EXPECT_EQ(win.game().ddd(WindowInactive), 1);
    send(Qt::Key_Left, QEvent::KeyPress);  // held from now on
    send(Qt::Key_X, QEvent::KeyPress);     // a tap
    send(Qt::Key_X, QEvent::KeyRelease);
    activate(win);
    EXPECT_EQ(win.game().ddd(WindowInactive), 0);
    keys.latch();
    EXPECT_FALSE(keys.isDown(Key::Up));
    EXPECT_TRUE(keys.isDown(Key::Left));
    EXPECT_FALSE(keys.isDown(Key::X));

    activate(other);
    keys.latch();
    EXPECT_FALSE(keys.isDown(Key::Left));
}

// A held key acts once however long it is held. The X server repeats a held
// key as a release and a press of one event time, which the toolkit leaves
// unflagged when the press comes in a moment after the release; another server
// repeats it as presses alone. A real second tap, however quick, acts again.
TEST(MainWindow, AHeldKeyActsOnceAndEveryRealTapActs) {
    QTemporaryDir dir;
    MainWindow win(dir.path(), std::make_unique<SilentSound>());
    Window1& w = win.game();
    int actions = 0;
    setActivationSink([&actions](Window1&, int) { ++actions; });
    w.keycont(KeyDown) = 10;  // down activates a row
    w.ddd(PadRow) = -1;
    w.ddd(WindowInactive) = 0;

    // P<time> press, R<time> release (unflagged, as the X server's repeats
    // come when the toolkit misses them), r a flagged repeat pair, '.' a poll.
    struct Case {
        const char* events;
        int actions;
    };
    const Case cases[] = {
        {"P1000 . . R1500 P1500 . R1540 P1540 R1580 P1580 . r . R1620 P1620 . R2000 .", 1},
        {"P1000 . P1500 . P1540 P1580 . R2000 .", 1},  // repeats as presses alone
        {"P1000 . P1500 P1540 R1580 . .", 1},          // ... the last one let go before the poll
        {"P1000 . R1100 P1101 . . R1200 .", 2},        // let go and pressed again at once
    };
    const auto send = [&win](QEvent::Type type, ulong time, bool flagged) {
        QKeyEvent event(type, Qt::Key_Down, Qt::NoModifier, QString(), flagged);
        event.setTimestamp(time);
        QApplication::sendEvent(&win, &event);
    };
    for (const Case& c : cases) {
        actions = 0;
        w.sysd(HeldKeyClass) = -1;
        std::istringstream events(c.events);
        for (std::string e; events >> e;) {
            if (e == ".") {
                readKeys(w);
                btakey(w);
            } else if (e == "r") {
                send(QEvent::KeyRelease, 0, true);
                send(QEvent::KeyPress, 0, true);
            } else {
                send(e[0] == 'P' ? QEvent::KeyPress : QEvent::KeyRelease, std::stoul(e.substr(1)), false);
            }
        }
        EXPECT_EQ(actions, c.actions) << c.events;
    }
    setActivationSink({});
}

// A key pressed in the name dialog or in a menu has acted there: held on, its
// repeats come to the main window once the dialog or the menu has gone, as
// presses alone (detectable auto-repeat) or as release and press pairs of one
// event time, and none of them acts in the game, whichever widgets the key's
// events pass on their way. Once let go, the key acts at its next press, and
// it reads down as long as it is held.
TEST(MainWindow, AKeySpentInTheNameDialogOrAMenuDoesNotActInTheGame) {
    struct Way {
        const char* what;
        int key;
        // Presses the key (at time 1000) where it acts; the main window is active after it.
        std::function<void(MainWindow&)> spend;
    };
    const Way ways[] = {
        {"Return accepting a name", Qt::Key_Return,
         [&](MainWindow& win) {
             Window1& w = win.game();
             w.gomi(EditName) = "ハルモス";
             openNameEntry(w);
             ASSERT_TRUE(waitFor([&] { return win.nameDialog()->isActiveWindow(); }));
             win.nameDialog()->field()->setText(QStringLiteral("アルス"));
             sendKey(win.nameDialog()->field(), QEvent::KeyPress, Qt::Key_Return, 1000);
             ASSERT_EQ(w.gomi(EditName), "アルス");
             ASSERT_TRUE(waitFor([&] { return win.isActiveWindow(); }));
         }},
        {"Escape closing a menu", Qt::Key_Escape,
         [](MainWindow& win) {
             ASSERT_TRUE(openMenu(*win.menuBar(), 1));
             sendKey(win.windowHandle(), QEvent::KeyPress, Qt::Key_Escape, 1000);
             ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
         }},
        {"X pressed on the focused button and repeated there, the dialog closed by its close box", Qt::Key_X,
         [](MainWindow& win) {
             openNameEntry(win.game());
             ASSERT_TRUE(waitFor([&] { return win.nameDialog()->isActiveWindow(); }));
             // Through the dialog's window, as the X server sends it: to the
             // focus, the button, which passes X on to the dialog.
             QWindow* dialog = win.nameDialog()->windowHandle();
             sendKey(dialog, QEvent::KeyPress, Qt::Key_Tab, 900);
             sendKey(dialog, QEvent::KeyRelease, Qt::Key_Tab, 950);
             ASSERT_TRUE(win.nameDialog()->acceptButton()->hasFocus());
             sendKey(dialog, QEvent::KeyPress, Qt::Key_X, 1000, {}, QStringLiteral("x"));
             for (ulong time = 1040; time <= 1120; time += 40) {
                 sendKey(dialog, QEvent::KeyRelease, Qt::Key_X, time, {}, QStringLiteral("x"));
                 sendKey(dialog, QEvent::KeyPress, Qt::Key_X, time, {}, QStringLiteral("x"));
             }
             win.nameDialog()->close();
             ASSERT_TRUE(waitFor([&] { return win.isActiveWindow(); }));
         }},
        {"Return choosing a volume item", Qt::Key_Return,
         [](MainWindow& win) {
             win.game().setd(VolumeStep) = 0;
             ASSERT_TRUE(openMenu(*win.menuBar(), 2));
             sendKey(win.windowHandle(), QEvent::KeyPress, Qt::Key_Up, 990);  // onto "音なし"
             sendKey(win.windowHandle(), QEvent::KeyRelease, Qt::Key_Up, 995);
             sendKey(win.windowHandle(), QEvent::KeyPress, Qt::Key_Return, 1000);
             ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
             ASSERT_EQ(win.game().setd(VolumeStep), 4);
         }},
    };
    int actions = 0;
    setActivationSink([&actions](Window1&, int) { ++actions; });
    for (const Way& way : ways) {
        for (const bool pairs : {false, true}) {
            SCOPED_TRACE(std::string(way.what) + (pairs ? ", repeated as pairs" : ", repeated as presses"));
            QTemporaryDir dir;
            MainWindow win(dir.path(), std::make_unique<SilentSound>());
            Window1& w = win.game();
            ASSERT_TRUE(showActive(win));
            way.spend(win);
            w.keycont(KeyConfirm) = 10;
            w.keycont(KeyCancel) = 11;
            w.ddd(PadRow) = -1;
            w.sysd(HeldKeyClass) = -1;
            actions = 0;
            const auto poll = [&w] {
                readKeys(w);
                btakey(w);
            };
            poll();
            QWindow* keys = win.windowHandle();
            for (ulong time = 1500; time <= 1700; time += 40) {
                if (pairs) sendKey(keys, QEvent::KeyRelease, way.key, time);
                sendKey(keys, QEvent::KeyPress, way.key, time);
                poll();
            }
            sendKey(keys, QEvent::KeyRelease, way.key, 2000);  // let go
            poll();
            EXPECT_EQ(actions, 0);
            EXPECT_FALSE(win.nameDialog() && win.nameDialog()->isVisible());
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

            sendKey(keys, QEvent::KeyPress, way.key, 3000);  // pressed again, and held
            poll();
            poll();
            Key held;
            ASSERT_TRUE(ToolkitKeyTranslator::mapKey(way.key, held));
            EXPECT_TRUE(w.keyboard().isDown(held));
            sendKey(keys, QEvent::KeyRelease, way.key, 3100);
            poll();
            EXPECT_EQ(actions, 1);
        }
    }
    setActivationSink({});
}

// A window started with --seed N walks the stream the script driver draws for N,
// from the draws of the open event on, so a walk found headless repeats in it.
TEST(MainWindow, ASeededWindowDrawsTheScriptDriversStream) {
    for (std::uint64_t seed : {1u, 7u, 4242u}) {
        QTemporaryDir dir;
        MainWindow win(dir.path(), std::make_unique<SilentSound>(), seed);

        ScriptedRandom driverStream(seed);
        Services s;
        s.random = &driverStream;
        Window1 headless(s, dir.path());
        eventOpen(headless);
        EXPECT_EQ(win.game().ddd(TipsPage), headless.ddd(TipsPage)) << seed;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(win.game().rnd(), headless.rnd()) << seed;
    }
}

// The sound's output opens once the title is on screen, not before: the
// loading screen does not wait for the sound server.
TEST(MainWindow, OpensTheSoundOnceTheTitleIsShown) {
    struct CountingSound : SilentSound {
        int* opened;
        explicit CountingSound(int* n) : opened(n) {}
        void open() override { ++*opened; }
    };
    QTemporaryDir dir;
    int opened = 0;
    MainWindow win(dir.path(), std::make_unique<CountingSound>(&opened));
    win.show();
    int openedWhileLoading = 0;
    ASSERT_TRUE(waitFor([&] {
        const bool loading = win.game().ver(ScreenCode) == ScreenLoading;
        if (loading) openedWhileLoading = opened;
        return !loading;
    }));
    EXPECT_EQ(openedWhileLoading, 0);
    ASSERT_EQ(win.game().ver(ScreenCode), ScreenTitle);
    EXPECT_TRUE(waitFor([&opened] { return opened > 0; }));
    const QDeadlineTimer ticks(200);  // the ticks after it open it no more
    while (!ticks.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace cw
