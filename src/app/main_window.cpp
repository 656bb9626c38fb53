#include "app/main_window.h"

#include "shell/startup.h"

#include <QPainter>

namespace cw {

MainWindow::MainWindow(const QString& root) {
    setWindowTitle(QStringLiteral("Cryptwright"));
    setFixedSize(800, 600);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    Services s;
    s.clock = &clock_;
    s.random = &random_;
    s.keyboard = &keys_;
    s.host = this;
    game_ = std::make_unique<Window1>(s, root);
    eventOpen(*game_);
}

MainWindow::~MainWindow() = default;

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (game_->offp[BaseFrame]) p.drawImage(0, 0, game_->offp[BaseFrame]->image());
}

}  // namespace cw
