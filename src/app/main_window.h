#pragma once
// The Qt window hosting the game: the menu bar over an 800 x 600 canvas showing
// the game's frame.

#include "platform/qt_services.h"
#include "shell/game_window.h"

#include <QMainWindow>
#include <memory>

namespace cw {

class MenuBar1;

class MainWindow : public QMainWindow, public Host {
public:
    explicit MainWindow(const QString& root);
    ~MainWindow() override;

    // Host: the single check mark of the volume menu.
    void checkVolumeItem(int i) override;

protected:
    // The canvas's own events (paint) are handled here.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing the window writes the settings file.
    void closeEvent(QCloseEvent* event) override;

private:
    SystemClock clock_;
    SystemRandom random_;
    KeyTracker keys_;
    QtSound sound_;
    MenuBar1* menu_ = nullptr;
    QWidget* canvas_ = nullptr;  // Canvas1: exactly 800 x 600, below the menu bar
    std::unique_ptr<Window1> game_;
};

}  // namespace cw
