#pragma once
// Front end: the Qt window, its menu bar and name dialog, and main(), which
// picks this window or the script driver. It stands on the game loop and below.
//
// The Qt window hosting the game: the menu bar over an 800 x 600 canvas. It
// drives the game's 20 ms tick, hands it the canvas's mouse events and the
// keys, and shows the frames the game presents.

#include "app/wayland_keys.h"
#include "app/x11_key_filter.h"
#include "game/game.h"
#include "platform/qt_services.h"

#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

namespace cw {

class MenuBar1;
class Canvas1;
class NameDialog;

class MainWindow : public QMainWindow, public Host {
public:
    // The window plays its sounds on `sound` (the game's: SdlSound). It opens
    // the sound's output at the tick after the one that shows the title: the
    // loading screen and the title show without waiting for the sound server,
    // and the first sound needs a click on the title. With a `seed` its random
    // stream is the one the script driver draws for that seed.
    MainWindow(const QString& root, std::unique_ptr<SoundOutput> sound, std::optional<std::uint64_t> seed = {});
    ~MainWindow() override;

    Window1& game() { return *game_; }
    QWidget* canvas() const;

    // Host
    void checkVolumeItem(int i) override;
    void present(const Picture& frame) override;
    // Shows the name-entry dialog (created at its first showing).
    void openNameDialog() override;
    NameDialog* nameDialog() const { return nameDialog_; }

protected:
    // Closing the window writes the settings file.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Sees the keys that go to the game's dialogs and menus, and each of the
    // game's windows as it is shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the window is the main window or one of its own (a dialog, a menu).
    bool isOwnWindow(const QObject* window) const;
    bool isOwnWindow(const QWindow* window) const;
    friend class Canvas1;
    void tick();

    SystemClock clock_;
    SystemRandom random_;
    Keyboard keys_;
    ToolkitKeyTranslator toolkitKeys_{keys_};
    X11KeyFilter x11Keys_{keys_};
    WaylandKeys waylandKeys_{keys_};
    // Whether the window system's own events count the keys (X11KeyFilter,
    // WaylandKeys); else the toolkit's do.
    bool windowSystemCounts_ = false;
    std::unique_ptr<SoundOutput> sound_;
    std::unique_ptr<Pointer> pointer_;
    MenuBar1* menu_ = nullptr;
    Canvas1* canvas_ = nullptr;
    NameDialog* nameDialog_ = nullptr;
    QTimer timer_;
    bool titleShown_ = false;
    bool soundOpened_ = false;
    std::unique_ptr<Window1> game_;
    std::string lastFault_;
};

}  // namespace cw
