#pragma once
// The keys as the Wayland compositor sends them to the game's windows, read
// beside the toolkit on its connection.
//
// The compositor gives every keyboard of a client the same events: the
// keymap, each key pressed and let go while a window of the client has the
// keys, the keyboard's modifiers and group, and, with each enter (a window of
// the client gets the keys), the list of keys that are down. The toolkit
// passes neither the keymap nor that list on, and drops a key event meant for
// a window that a modal dialog blocks (a short tap's release as the name
// dialog opens). So the game keeps a keyboard of its own on the toolkit's
// connection, on the seat the toolkit takes (the first), as the X filter
// listens to the X server, and counts the keys here:
// - each press and release in the compositor's order, each key named in the
//   keyboard's state at its event by the compositor's keymap (gameKeyOf); a
//   press awaits the toolkit's delivery (Keyboard::Pending), which says
//   whether it is the game's;
// - the compositor never repeats a key (the toolkit makes the repeats
//   itself), so every press is the keyboard's own;
// - each enter's list of keys down is the compositor's record of the keys
//   (Keyboard::followRecord): a key let go while the keys were away, or whose
//   release the toolkit dropped, is up; a key pressed elsewhere and still held
//   is held.
// The seat's keyboard comes and goes as the toolkit's does (a keyboard
// plugged in, a switch between computers): the seat says when it has one.
// The events arrive on the toolkit's thread, in the order of the toolkit's own
// keyboard's, before the toolkit delivers its key events.

#include "app/key_names.h"
#include "platform/services.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct wl_keyboard;
struct wl_registry;
struct wl_seat;

namespace cw {

class WaylandKeys {
public:
    // Counts the keys into `keys` where the application runs on Wayland.
    explicit WaylandKeys(Keyboard& keys);
    ~WaylandKeys();
    WaylandKeys(const WaylandKeys&) = delete;
    WaylandKeys& operator=(const WaylandKeys&) = delete;

    // Whether the keys are counted here.
    bool counts() const { return registry_ != nullptr; }

    // The compositor's keyboard events (the tests hand them in directly).
    // The keymap, as text: whether it was read. One that cannot be read
    // leaves the last one in use.
    bool keymap(const char* text, std::size_t size);
    // A window of the game got the keys, with these keys down (the
    // compositor's codes: the keyboard library's less 8).
    void enter(const std::vector<std::uint32_t>& keysDown);
    void key(std::uint32_t time, std::uint32_t key, bool pressed);
    void modifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked, std::uint32_t group);

    // The largest keymap read; a larger one is refused.
    static constexpr std::size_t kMaxKeymap = 4u << 20;

private:
    struct Listener;
    // The seat has a keyboard, or none.
    void followSeat(bool hasKeyboard);

    Keyboard& keys_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    Keymap keymap_;
};

}  // namespace cw
