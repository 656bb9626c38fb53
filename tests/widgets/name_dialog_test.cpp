// The name-entry dialog as the player meets it: its window and controls, the
// names it takes and refuses, its buttons and close box, and its place beside
// the main window.
#include "app/main_window.h"
#include "app/name_dialog.h"
#include "controller/controller.h"
#include "game/input.h"
#include "window_input.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace cw {
namespace {

struct Shown {
    QTemporaryDir dir;
    MainWindow win{dir.path(), std::make_unique<SilentSound>()};
    Window1& w = win.game();

    Shown() {
        win.show();
        w.gomi(EditName) = "ハルモス";
        w.ddd(CreatePortrait) = 0;
        w.ddd(CreateJob) = 1;
        w.ddd(RedrawRequest) = 0;
        openNameEntry(w);
    }
    NameDialog* dialog() const { return win.nameDialog(); }
    // Types the text over the field's contents and presses "決定".
    void confirm(const QString& text) {
        dialog()->field()->setText(text);
        dialog()->acceptButton()->click();
    }
    void key(QWidget* to, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(to, &press);
    }
};

QString labelText(QWidget* dialog, const char* name) {
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

TEST(NameDialog, WindowControlsAndPlace) {
    Shown s;
    NameDialog* d = s.dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("名称未設定"));
    EXPECT_EQ(d->size(), QSize(250, 250));
    EXPECT_EQ(d->windowModality(), Qt::WindowModal);
    const auto flags = d->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    EXPECT_EQ(d->field()->geometry(), QRect(75, 30, 100, 22));
    EXPECT_EQ(labelText(d, "Label1"), QStringLiteral("６文字以内"));
    EXPECT_EQ(labelText(d, "Label2"), QStringLiteral("プレイヤーの名前を代入して下さい"));
    EXPECT_EQ(d->acceptButton()->text(), QStringLiteral("決定"));
    EXPECT_EQ(d->acceptButton()->geometry(), QRect(85, 160, 80, 20));
    EXPECT_EQ(d->randomButton()->text(), QStringLiteral("ランダム名"));
    EXPECT_EQ(d->randomButton()->geometry(), QRect(85, 200, 80, 20));
    EXPECT_TRUE(d->acceptButton()->isDefault());
    EXPECT_FALSE(d->randomButton()->isDefault());

    // The name being edited, selected, with the keyboard focus in the field;
    // the tick is paused while the dialog is up.
    EXPECT_EQ(d->field()->text(), QStringLiteral("ハルモス"));
    EXPECT_EQ(d->field()->selectedText(), QStringLiteral("ハルモス"));
    EXPECT_EQ(s.w.ddd(LoopPaused), 1);
    // 80 to the right of and 200 below the main window's top-left corner.
    EXPECT_EQ(d->geometry().topLeft(), s.win.geometry().topLeft() + QPoint(80, 200));
}

TEST(NameDialog, NamesOfTheWrongLengthAreRefusedAndTheDialogStays) {
    Shown s;
    for (const QString& name : {QStringLiteral("ゆうしゃゆうしゃゆ"), QStringLiteral("abcdefg"), QString()}) {
        s.confirm(name);
        EXPECT_TRUE(s.dialog()->isVisible()) << name.toStdString();
        EXPECT_EQ(s.dialog()->field()->text(), name);
        EXPECT_EQ(s.w.gomi(EditName), "ハルモス");
        EXPECT_EQ(s.w.ddd(LoopPaused), 1);
        EXPECT_EQ(s.w.ddd(RedrawRequest), 0);
    }
    // Six characters (fourteen bytes) pass, with their spaces as typed.
    s.confirm(QStringLiteral(" ゆうしゃ "));
    EXPECT_FALSE(s.dialog()->isVisible());
    EXPECT_EQ(s.w.gomi(EditName), " ゆうしゃ ");
    EXPECT_EQ(s.w.ddd(LoopPaused), 0);
    EXPECT_EQ(s.w.ddd(RedrawRequest), 1);
}

TEST(NameDialog, ReturnConfirmsAndEscapeDoesNothing) {
    Shown s;
    s.dialog()->field()->setText(QStringLiteral("アルス"));
    s.key(s.dialog()->field(), Qt::Key_Escape);
    EXPECT_TRUE(s.dialog()->isVisible());
    EXPECT_EQ(s.w.gomi(EditName), "ハルモス");
    s.key(s.dialog()->field(), Qt::Key_Return);
    EXPECT_FALSE(s.dialog()->isVisible());
    EXPECT_EQ(s.w.gomi(EditName), "アルス");
}

TEST(NameDialog, RandomNameComesWithItsPortraitAndJob) {
    Shown s;
    s.dialog()->field()->setText(QStringLiteral("とても長すぎる名前"));
    s.dialog()->randomButton()->click();
    EXPECT_FALSE(s.dialog()->isVisible());
    EXPECT_EQ(s.w.ddd(LoopPaused), 0);
    EXPECT_EQ(s.w.ddd(RedrawRequest), 1);
    int k = 0;
    while (k < NamePresetCount && s.w.gomi(EditName) != namePreset(k).name) ++k;
    ASSERT_LT(k, NamePresetCount) << s.w.gomi(EditName);
    EXPECT_EQ(s.w.ddd(CreatePortrait), namePreset(k).portrait);
    EXPECT_EQ(s.w.ddd(CreateJob), namePreset(k).job);
}

TEST(NameDialog, TheCloseBoxHidesItAndTheNextShowingStartsAfresh) {
    Shown s;
    NameDialog* first = s.dialog();
    first->field()->setText(QStringLiteral("ゆうしゃ"));
    EXPECT_FALSE(first->close());  // the window is kept for the next showing
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(s.w.gomi(EditName), "ハルモス");
    EXPECT_EQ(s.w.ddd(CreatePortrait), 0);
    EXPECT_EQ(s.w.ddd(CreateJob), 1);
    EXPECT_EQ(s.w.ddd(LoopPaused), 0);
    EXPECT_EQ(s.w.ddd(RedrawRequest), 0);

    // A second creation: the same window, the default name selected again, in its place.
    s.win.move(s.win.pos() + QPoint(30, 10));
    openNameEntry(s.w);
    EXPECT_EQ(s.dialog(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->field()->text(), QStringLiteral("ハルモス"));
    EXPECT_EQ(first->field()->selectedText(), QStringLiteral("ハルモス"));
    EXPECT_EQ(s.w.ddd(LoopPaused), 1);
    EXPECT_EQ(first->geometry().topLeft(), s.win.geometry().topLeft() + QPoint(80, 200));
}

// Closing the dialog, by either button or by its close box, makes the main
// window the active window again: the next key reaches the game, also where no
// window manager gives the focus back.
TEST(NameDialog, TheMainWindowHasTheKeysAgainWhenTheDialogCloses) {
    const std::function<void(Shown&)> ways[] = {
        [](Shown& s) { s.key(s.dialog()->field(), Qt::Key_Return); },
        [](Shown& s) { s.dialog()->randomButton()->click(); },
        [](Shown& s) { s.dialog()->close(); },
    };
    for (std::size_t i = 0; i < std::size(ways); ++i) {
        Shown s;
        s.dialog()->field()->setText(QStringLiteral("アルス"));
        ASSERT_TRUE(waitFor([&s] { return s.dialog()->isActiveWindow(); })) << i;
        EXPECT_EQ(s.w.ddd(WindowInactive), 1) << i;
        ways[i](s);
        ASSERT_FALSE(s.dialog()->isVisible()) << i;
        EXPECT_TRUE(waitFor([&s] { return s.win.isActiveWindow(); })) << i;
        EXPECT_EQ(s.w.ddd(WindowInactive), 0) << i;

        // A key as the window system delivers it: to the window that has the focus.
        QWindow* focus = QGuiApplication::focusWindow();
        ASSERT_NE(focus, nullptr) << i;
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(focus, &down);
        s.w.keyboard().latch();
        EXPECT_TRUE(s.w.keyboard().isDown(Key::Down)) << i;
    }
}

// A key the game holds when the dialog opens (the Return that chose "名前変更")
// is the game's press: its repeats, which the window system now sends to the
// dialog as presses alone, as release and press pairs, or flagged by the
// toolkit as repeats, act there neither. Let go and pressed again in the
// dialog, the key acts there.
TEST(NameDialog, AKeyHeldFromTheGameDoesNotActInIt) {
    enum class Repeats { Presses, Pairs, Flagged };
    for (const int key : {Qt::Key_Return, Qt::Key_X}) {
        for (const Repeats repeats : {Repeats::Presses, Repeats::Pairs, Repeats::Flagged}) {
            const bool pairs = repeats == Repeats::Pairs;
            const bool flagged = repeats == Repeats::Flagged;
            SCOPED_TRACE(std::string(key == Qt::Key_X ? "X" : "Return") +
                         (pairs     ? ", repeated as pairs"
                          : flagged ? ", repeated as flagged pairs"
                                    : ", repeated as presses"));
            QTemporaryDir dir;
            MainWindow win(dir.path(), std::make_unique<SilentSound>());
            Window1& w = win.game();
            ASSERT_TRUE(showActive(win));
            w.gomi(EditName) = "ハルモス";
            sendKey(win.windowHandle(), QEvent::KeyPress, key, 1000);
            readKeys(w);
            openNameEntry(w);
            ASSERT_TRUE(waitFor([&] { return win.nameDialog()->isActiveWindow(); }));

            QWindow* dialog = win.nameDialog()->windowHandle();
            const QString text = key == Qt::Key_X ? QStringLiteral("x") : QString();
            for (ulong time = 1500; time <= 1700; time += 40) {
                if (pairs || flagged) sendKey(dialog, QEvent::KeyRelease, key, time, {}, text, flagged);
                sendKey(dialog, QEvent::KeyPress, key, time, {}, text, flagged);
            }
            EXPECT_TRUE(win.nameDialog()->isVisible());
            EXPECT_EQ(win.nameDialog()->field()->text(), QStringLiteral("ハルモス"));
            EXPECT_EQ(w.gomi(EditName), "ハルモス");

            sendKey(dialog, QEvent::KeyRelease, key, 2000, {}, text);  // let go
            sendKey(dialog, QEvent::KeyPress, key, 3000, {}, text);    // pressed again
            if (key == Qt::Key_X) EXPECT_EQ(win.nameDialog()->field()->text(), QStringLiteral("x"));
            else EXPECT_FALSE(win.nameDialog()->isVisible());
        }
    }
}

}  // namespace
}  // namespace cw
