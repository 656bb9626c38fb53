#include "app/main_window.h"

#include "app/menu_bar.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QPainter>

namespace cw {

MainWindow::MainWindow(const QString& root) {
    setWindowTitle(QStringLiteral("Cryptwright"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    // The menu bar, before the game opens: the open event checks a volume item.
    menu_ = new MenuBar1(this);
    setMenuBar(menu_);
    menu_->onVolume = [this](int i) { musicvolAction(*game_, i); };
    menu_->onQuit = [this] { close(); };

    canvas_ = new QWidget(this);
    canvas_->setObjectName(QStringLiteral("Canvas1"));
    canvas_->setFixedSize(800, 600);
    canvas_->setFocusPolicy(Qt::NoFocus);
    canvas_->installEventFilter(this);
    setCentralWidget(canvas_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // not resizable

    Services s;
    s.clock = &clock_;
    s.random = &random_;
    s.keyboard = &keys_;
    s.sound = &sound_;
    s.host = this;
    game_ = std::make_unique<Window1>(s, root);
    eventOpen(*game_);
}

MainWindow::~MainWindow() = default;

void MainWindow::checkVolumeItem(int i) { menu_->checkVolumeItem(i); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_ && event->type() == QEvent::Paint) {
        QPainter p(canvas_);
        if (game_ && game_->offp[BaseFrame]) p.drawImage(0, 0, game_->offp[BaseFrame]->image());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    btsave2(*game_, SettingsWrite);
    event->accept();
    QCoreApplication::quit();  // the game ends with its window
}

}  // namespace cw
