#include "app/main_window.h"

#include "app/frame_canvas.h"
#include "app/menu_bar.h"
#include "app/name_dialog.h"
#include "game/game.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>
#include <cstdio>
#include <exception>
#include <string>

namespace cw {

// The drawing canvas covering the whole window below the menu bar. A system
// repaint shows the composed scene (buffer 0).
class Canvas1 : public FrameCanvas {
public:
    explicit Canvas1(MainWindow* owner) : FrameCanvas(owner), owner_(owner) {
        setObjectName(QStringLiteral("Canvas1"));
        setFixedSize(800, 600);
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true);
    }

    bool held = false;  // a claimed press: drags follow while the button is down

protected:
    const QImage* restingFrame() const override {
        if (owner_->game_ && owner_->game_->offp[BaseFrame]) return &owner_->game_->offp[BaseFrame]->image();
        return nullptr;
    }

    void mousePressEvent(QMouseEvent* e) override {
        const bool contextual = e->button() == Qt::RightButton || (e->modifiers() & Qt::ControlModifier);
        const QPoint p = e->position().toPoint();
        held = canvas1MouseDown(*owner_->game_, p.x(), p.y(), contextual);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (held && (e->buttons() & Qt::LeftButton)) {
            const QPoint p = e->position().toPoint();
            canvas1MouseDrag(*owner_->game_, p.x(), p.y());
        }
    }
    void mouseReleaseEvent(QMouseEvent*) override { held = false; }
    void wheelEvent(QWheelEvent* e) override {
        // Qt reports a turn away from the user as positive; the game counts
        // a turn towards the user as the positive step.
        const int dy = e->angleDelta().y();
        const int step = dy > 0 ? -1 : dy < 0 ? 1 : 0;
        const QPoint p = e->position().toPoint();
        canvas1MouseWheel(*owner_->game_, p.x(), p.y(), 0, step);
    }

private:
    MainWindow* owner_;
};

namespace {

class CanvasPointer : public Pointer {
public:
    explicit CanvasPointer(const QWidget* canvas) : canvas_(canvas) {}
    QPoint pos() const override { return canvas_->mapFromGlobal(QCursor::pos()); }

private:
    const QWidget* canvas_;
};

}  // namespace

MainWindow::MainWindow(const QString& root, std::unique_ptr<SoundOutput> sound, std::optional<std::uint64_t> seed)
    : random_(seed ? SystemRandom(*seed) : SystemRandom()), sound_(std::move(sound)) {
    setWindowTitle(QStringLiteral("Cryptwright"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    // The menu bar, before the game opens: the open event checks a volume item.
    menu_ = new MenuBar1(this);
    setMenuBar(menu_);
    menu_->onVolume = [this](int i) { musicvolAction(*game_, i); };
    menu_->onQuit = [this] { close(); };
    // On an X server and on Wayland the window system's own key events count
    // the keys, in its order, and the toolkit's say where each press went;
    // elsewhere (or where those cannot be read) the toolkit's count them, and
    // the keys that go to the game's own dialogs and menus are seen too. On
    // Wayland the toolkit makes the repeats itself and flags every one.
    windowSystemCounts_ = x11Keys_.counts() || waylandKeys_.counts();
    toolkitKeys_.countEvents(!windowSystemCounts_);
    toolkitKeys_.flagsEveryRepeat(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(&x11Keys_);
    // Without the window system's record of the keys that are down, a key let
    // go while a window that is not the game's has the keys is never seen:
    // losing the keys lets go of every key, from any window of the game.
    if (!windowSystemCounts_) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (!isOwnWindow(focus)) keys_.releaseAll();
        });
    }

    canvas_ = new Canvas1(this);
    setCentralWidget(canvas_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // not resizable
    setFocusPolicy(Qt::StrongFocus);
    pointer_ = std::make_unique<CanvasPointer>(canvas_);

    Services s;
    s.clock = &clock_;
    s.random = &random_;
    s.keyboard = &keys_;
    s.pointer = pointer_.get();
    s.sound = sound_.get();
    s.host = this;
    game_ = std::make_unique<Window1>(s, root);
    eventOpen(*game_);

    // The tick: 20 ms, switched off while a tick runs; the first one comes
    // only after the open event has returned.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start(20);
}

MainWindow::~MainWindow() {
    qApp->removeNativeEventFilter(&x11Keys_);
    qApp->removeEventFilter(this);
}

void MainWindow::tick() {
    timer_.stop();
    // The title was presented at an earlier tick and the event loop has since
    // handed it to the window system: now the sound's output opens.
    if (!soundOpened_ && titleShown_) {
        soundOpened_ = true;
        sound_->open();
    }
    try {
        timer1Action(*game_);
    } catch (const std::exception& e) {
        // A fault in the game must not take the player's session down: say so
        // once per kind of fault and carry on with the next tick.
        const std::string what = e.what();
        if (what != lastFault_) std::fprintf(stderr, "cryptwright: %s\n", what.c_str());
        lastFault_ = what;
    }
    titleShown_ = game_->ver(ScreenCode) != ScreenLoading;
    // A held, claimed button keeps sending drags, also while the pointer rests.
    if (canvas_->held) canvas1MouseDrag(*game_, 0, 0);
    timer_.start(20);
}

QWidget* MainWindow::canvas() const { return canvas_; }

void MainWindow::checkVolumeItem(int i) { menu_->checkVolumeItem(i); }

void MainWindow::present(const Picture& frame) { canvas_->present(frame.image()); }

void MainWindow::openNameDialog() {
    if (!nameDialog_) nameDialog_ = new NameDialog(this, *game_);
    nameDialog_->showForName();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    timer_.stop();
    eventClose(*game_);
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!toolkitKeys_.takeForGame(*event)) QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!toolkitKeys_.takeForGame(*event)) QMainWindow::keyReleaseEvent(event);
}

// A key pressed in one of the game's dialogs or menus (the Return that accepts
// a name, the Escape that closes a menu) has acted there: it is spent, and
// its repeats that reach the game once the dialog or menu has gone are no
// press. A key let go there is let go for the game too, and one the game
// already held when the dialog or menu took the keys stays the game's press.
// (Where the window system's own events count the keys, each of these events
// is counted already; here each press is only placed where the toolkit
// delivered it.)
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        if (widget && widget->window() != this && isOwnWindow(widget->window()) &&
            toolkitKeys_.takeElsewhere(*static_cast<QKeyEvent*>(event)))
            return true;  // a repeat of the game's key: it acts there neither
    } else if (type == QEvent::Show && widget && widget->isWindow() && isOwnWindow(widget)) {
        x11Keys_.followKeyMap(*widget);
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::isOwnWindow(const QObject* window) const {
    for (const QObject* o = window; o; o = o->parent())
        if (o == this) return true;
    return false;
}

bool MainWindow::isOwnWindow(const QWindow* window) const {
    if (!window) return false;
    const auto widgets = QApplication::topLevelWidgets();
    for (const QWidget* w : widgets)
        if (w->windowHandle() == window) return isOwnWindow(w);
    return false;
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        const bool active = isActiveWindow();
        game_->ddd(WindowInactive) = active ? 0 : 1;
        // A tap made while the window was inactive never acts; a key still
        // held when it becomes active counts as held from then on. (Counted
        // by the window system, no press of the game's comes while it is
        // inactive: it sends the keys to the window that has them.)
        if (active && !windowSystemCounts_) keys_.dropUnreadPresses();
    }
    QMainWindow::changeEvent(event);
}

}  // namespace cw
