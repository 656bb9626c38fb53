#pragma once
// The Qt window hosting the game: an 800 x 600 canvas showing the game's frame.

#include "platform/qt_services.h"
#include "shell/game_window.h"

#include <QWidget>
#include <memory>

namespace cw {

class MainWindow : public QWidget, public Host {
public:
    explicit MainWindow(const QString& root);
    ~MainWindow() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    SystemClock clock_;
    SystemRandom random_;
    KeyTracker keys_;
    std::unique_ptr<Window1> game_;
};

}  // namespace cw
