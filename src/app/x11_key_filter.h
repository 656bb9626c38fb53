#pragma once
// The keys as the X server sends them to the game's windows, counted in the
// server's order before the toolkit routes them.
//
// Where the game runs on an X server, this filter is the one place that counts
// its keys: every press and release the server sends to one of the game's
// windows, and the server's key map that follows each time one of them gets
// the keys (or the pointer). The toolkit drops a key event meant for a window
// that a modal dialog blocks, and delivers the events of one batch only after
// the whole batch has passed the filter: counted where the toolkit delivers
// them, a key let go as the name dialog opened would stay down, and a repeat
// sent before a release would count after it.
//
// Each event names the game key that the keyboard's state at that event names
// (its modifiers, Num Lock and group), through the server's keymap, read again
// whenever it changes (gameKeyOf). A key holds what its press named until it
// is let go. A server without the keyboard extension, or without a keymap the
// keyboard library reads, leaves the keys unnamed here: the filter does not
// count them, and the toolkit does, as on other window systems.
//
// Who takes a press is the toolkit's to say (Keyboard::Pending): the game acts
// on a press once the toolkit has delivered it to the game's window, never on
// one it routes elsewhere (a menu, a dialog, a menu's shortcut).
//
// While another application has the keys the server sends the game nothing: a
// key keeps its state, and the key map the server sends as the game's window
// gets the keys back is the server's record of the keys that are down
// (Keyboard::followRecord). The server's raw key events tell a press of the
// keyboard from one the server makes itself (its repeat), which is never a
// new press.
// On another window system the filter sees nothing (counts() is false).

#include "app/key_names.h"
#include "platform/services.h"

#include <QAbstractNativeEventFilter>
#include <bitset>
#include <cstdint>
#include <optional>

class QWidget;
struct xcb_connection_t;

namespace cw {

class X11KeyFilter : public QAbstractNativeEventFilter {
public:
    // The server as the filter takes it: as it is, or as one that refuses
    // the keyboard extension (as some remote displays do).
    enum class Server { AsItIs, RefusesKeyboardExtension };
    // Counts the keys into `keys`.
    explicit X11KeyFilter(Keyboard& keys, Server server = Server::AsItIs);
    ~X11KeyFilter() override;

    // Whether the filter counts the keys: the application runs on an X server
    // whose keys it can name.
    bool counts() const { return connection_ != nullptr; }
    // Has the server send the key map each time the window gets the keys. The
    // toolkit does not ask for it, and sets a window's events anew whenever it
    // sets its flags: a window asks again each time it is shown.
    void followKeyMap(const QWidget& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // The game key that the physical key names in the keyboard's state
    // `state` (the modifiers and group of a key event), if any.
    std::optional<Key> keyOf(std::uint8_t code, std::uint16_t state);
    void readKeymap();
    void followRawKeys();
    // Asks for the raw key events, or for none; whether the server took it.
    bool selectRawKeys(bool on);

    Keyboard& keys_;
    xcb_connection_t* connection_ = nullptr;
    std::uint8_t keyboardEvent_ = 0;  // the first event code of the keyboard extension, 0: none
    std::uint8_t inputOpcode_ = 0;    // the input extension's, 0: no raw key events
    std::int32_t device_ = -1;        // the core keyboard
    bool keymapRead_ = false;         // keymap_ is the server's current keymap
    Keymap keymap_;
    std::uint32_t realModifiers_[8] = {};  // the keymap's index of Shift, Lock, Control, Mod1..Mod5
    std::bitset<256> rawDown_;             // the keyboard's own last word on each key: pressed
    std::uint16_t lastState_ = 0;          // the keyboard's state at the last key event
};

}  // namespace cw
