#pragma once
// Floor 1, the shell: the game object with its state, drawing, hit regions,
// text, frames, resources, sound and files. It uses the platform only (and the
// cave map reader, for the save-slot load that re-reads the cave map file).
//
// Window1: the game object. It owns the whole game state and the platform
// services; every game operation is a free function of its subsystem taking
// the game object (declared in that subsystem's header).

#include "platform/files.h"
#include "platform/services.h"
#include "shell/game_state.h"
#include "shell/resource_table.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace cw {

// What the game asks of the window that hosts it (menus, dialogs, quitting).
// The Qt main window implements it; headless runs use the default no-ops.
class Host {
public:
    virtual ~Host() = default;
    // Moves the single check mark of the volume menu to item i (0..4).
    virtual void checkVolumeItem(int i) {}
    // Opens the name-entry dialog (window-modal, not blocking).
    virtual void openNameDialog() {}
    // Puts a finished frame on the canvas.
    virtual void present(const Picture& frame) {}
};

struct Services {
    Clock* clock = nullptr;
    Random* random = nullptr;
    Keyboard* keyboard = nullptr;
    Pointer* pointer = nullptr;
    SoundOutput* sound = nullptr;
    Host* host = nullptr;
};

class Window1 : public GameState {
public:
    // root: the folder "beside the application" holding fdat/, resources/ and save/.
    Window1(Services services, QString root);

    // The services (never null: missing ones are replaced by inert defaults).
    Clock& clock() { return *svc_.clock; }
    Keyboard& keyboard() { return *svc_.keyboard; }
    Pointer& pointer() { return *svc_.pointer; }
    SoundOutput& sound() { return *svc_.sound; }
    Host& host() { return *svc_.host; }
    // One uniform draw in [0, 1).
    double rnd() { return svc_.random->next(); }

    // The folder beside the application, and a path inside it ("fdat/mapd.txt").
    const QString& root() const { return root_; }
    QString path(const QString& relative) const;

    // The drawing context of offscreen buffer b (the picture itself carries the pen).
    Picture& offg(int b);

    // The resource pictures, loaded on first use and kept (shell/resources.h).
    std::array<PicturePtr, ResourceCount> bundlePictures{};
    // The version of each resource file that was read and did not decode.
    std::array<std::optional<FileStamp>, ResourceCount> undecodedPictures{};

private:
    Services svc_;
    QString root_;
    std::unique_ptr<Clock> ownClock_;
    std::unique_ptr<Random> ownRandom_;
    std::unique_ptr<Keyboard> ownKeyboard_;
    std::unique_ptr<Pointer> ownPointer_;
    std::unique_ptr<SoundOutput> ownSound_;
    std::unique_ptr<Host> ownHost_;
};

}  // namespace cw
