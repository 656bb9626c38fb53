#include "app/main_window.h"
#include "app/menu_bar.h"
#include "app/name_dialog.h"
#include "controller/controller.h"
#include "window_input.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace cw {
namespace {

struct Entry { QString text; QKeySequence key; };

std::vector<Entry> entries(QMenu* m) {
    std::vector<Entry> out;
    for (QAction* a : m->actions()) out.push_back({a->isSeparator() ? QStringLiteral("-") : a->text(), a->shortcut()});
    return out;
}

TEST(MenuBar, MenusItemsAndShortcuts) {
    MenuBar1 bar;
    const auto menus = bar.actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("ファイル"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("編集"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("音量"));

    const auto file = entries(menus[0]->menu());
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0].text, QStringLiteral("終了"));

    const std::vector<Entry> edit = {
        {QStringLiteral("元に戻す"), QKeySequence(QStringLiteral("Ctrl+Z"))},
        {QStringLiteral("-"), {}},
        {QStringLiteral("カット"), QKeySequence(QStringLiteral("Ctrl+X"))},
        {QStringLiteral("コピー"), QKeySequence(QStringLiteral("Ctrl+C"))},
        {QStringLiteral("貼り付け"), QKeySequence(QStringLiteral("Ctrl+V"))},
        {QStringLiteral("削除"), {}},
        {QStringLiteral("-"), {}},
        {QStringLiteral("すべてを選択"), QKeySequence(QStringLiteral("Ctrl+A"))},
    };
    const auto got = entries(menus[1]->menu());
    ASSERT_EQ(got.size(), edit.size());
    for (std::size_t i = 0; i < edit.size(); ++i) {
        EXPECT_EQ(got[i].text, edit[i].text) << i;
        EXPECT_EQ(got[i].key, edit[i].key) << i;
    }

    const QStringList volume = {QStringLiteral("音量100%"), QStringLiteral("音量75%"), QStringLiteral("音量50%"),
                                QStringLiteral("音量25%"), QStringLiteral("音なし")};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(bar.musicvol(i), nullptr);
        EXPECT_EQ(bar.musicvol(i)->text(), volume[i]);
        EXPECT_TRUE(bar.musicvol(i)->isCheckable());
        EXPECT_FALSE(bar.musicvol(i)->isChecked());  // no item checked until the game says
    }
}

TEST(MenuBar, ChoosingAVolumeItemReportsItsIndexAndTheMarkMoves) {
    MenuBar1 bar;
    std::vector<int> chosen;
    bar.onVolume = [&](int i) {
        chosen.push_back(i);
        bar.checkVolumeItem(i);
    };
    bar.checkVolumeItem(0);
    bar.musicvol(3)->trigger();
    bar.musicvol(4)->trigger();
    EXPECT_EQ(chosen, (std::vector<int>{3, 4}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bar.musicvol(i)->isChecked(), i == 4) << i;
    int quits = 0;
    bar.onQuit = [&] { ++quits; };
    bar.actions()[0]->menu()->actions()[0]->trigger();
    EXPECT_EQ(quits, 1);
}

// The bar holds the keys only while one of its menus is open: once a menu
// closes by Escape, and after an Alt tap, the next key is the game's and opens
// no menu; a game key let go while a menu held the keys is not left down, and
// one held all through a menu is one press, its repeats after it no new one;
// one held into the name dialog and let go in the game after it is the menu's
// at its next press there.
// The keys come as the X server sends them without a window manager: to the
// main window, which hands them to a menu while one is open. They are sent
// without running the event loop, in which the offscreen platform would make
// the menu's window the active one; the X server leaves the main window active.
TEST(MenuBar, TheKeysAreTheGamesWhileNoMenuIsOpen) {
    const auto send = [](QWindow* to, QEvent::Type type, int key, Qt::KeyboardModifiers held = {}) {
        sendKey(to, type, key, 0, held);
    };
    const auto openEditMenu = [](QMenuBar& bar) { return openMenu(bar, 1); };
    // Each way leaves Down up, or down as one unbroken press.
    struct Way {
        std::function<void(QMenuBar&, QWindow*, Keyboard&)> run;
        bool downAfter;
    };
    const Way ways[] = {
        {[&](QMenuBar& bar, QWindow* keys, Keyboard&) {  // "編集" opened by a click, closed by Escape
             ASSERT_TRUE(openEditMenu(bar));
             send(keys, QEvent::KeyPress, Qt::Key_Escape);
             send(keys, QEvent::KeyRelease, Qt::Key_Escape);
         },
         false},
        {[&](QMenuBar&, QWindow* keys, Keyboard&) {  // an Alt tap
             send(keys, QEvent::ShortcutOverride, Qt::Key_Alt);
             send(keys, QEvent::KeyPress, Qt::Key_Alt);
             send(keys, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
         },
         false},
        {[&](QMenuBar& bar, QWindow* keys, Keyboard& read) {  // Down held as "編集" opens, let go in it
             send(keys, QEvent::KeyPress, Qt::Key_Down);
             read.latch();
             ASSERT_TRUE(openEditMenu(bar));
             send(keys, QEvent::KeyRelease, Qt::Key_Down);
             send(keys, QEvent::KeyPress, Qt::Key_Escape);
             send(keys, QEvent::KeyRelease, Qt::Key_Escape);
         },
         false},
        {[&](QMenuBar& bar, QWindow* keys, Keyboard& read) {  // Down held all through "編集"
             send(keys, QEvent::KeyPress, Qt::Key_Down);
             read.latch();
             ASSERT_TRUE(openEditMenu(bar));
             send(keys, QEvent::KeyPress, Qt::Key_Down);  // the X server's repeat, to the menu
             EXPECT_EQ(bar.actions()[1]->menu()->activeAction(), nullptr);  // which it does not move
             read.latch();
             EXPECT_TRUE(read.isDown(Key::Down));
             send(keys, QEvent::KeyPress, Qt::Key_Escape);
             send(keys, QEvent::KeyRelease, Qt::Key_Escape);
             send(keys, QEvent::KeyPress, Qt::Key_Down);  // the repeat, to the game again
         },
         true},
        {[&](QMenuBar& bar, QWindow* keys, Keyboard& read) {  // Down held into the name dialog, let go after it
             auto& win = dynamic_cast<MainWindow&>(*bar.window());
             send(keys, QEvent::KeyPress, Qt::Key_Down);
             read.latch();
             openNameEntry(win.game());
             ASSERT_TRUE(waitFor([&win] { return win.nameDialog()->isActiveWindow(); }));
             win.nameDialog()->close();
             ASSERT_TRUE(waitFor([&win] { return win.isActiveWindow(); }));
             send(keys, QEvent::KeyRelease, Qt::Key_Down);  // let go in the game
             ASSERT_TRUE(openEditMenu(bar));
             send(keys, QEvent::KeyPress, Qt::Key_Down);  // a press of the menu's
             EXPECT_NE(bar.actions()[1]->menu()->activeAction(), nullptr);
             send(keys, QEvent::KeyRelease, Qt::Key_Down);
             send(keys, QEvent::KeyPress, Qt::Key_Escape);
             send(keys, QEvent::KeyRelease, Qt::Key_Escape);
         },
         false},
    };
    for (std::size_t i = 0; i < std::size(ways); ++i) {
        QTemporaryDir dir;
        MainWindow win(dir.path(), std::make_unique<SilentSound>());
        ASSERT_TRUE(showActive(win)) << i;
        QWindow* keys = win.windowHandle();
        Keyboard& read = win.game().keyboard();
        ways[i].run(*win.menuBar(), keys, read);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << i;
        read.latch();
        EXPECT_EQ(read.isDown(Key::Down), ways[i].downAfter) << i;
        if (ways[i].downAfter) {
            send(keys, QEvent::KeyRelease, Qt::Key_Down);
            read.latch();
        }

        send(keys, QEvent::KeyPress, Qt::Key_Down);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << i;
        read.latch();
        EXPECT_TRUE(read.isDown(Key::Down)) << i;
        send(keys, QEvent::KeyRelease, Qt::Key_Down);
    }
}

}  // namespace
}  // namespace cw
