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
// A press is the game's when it went to the game's window while no dialog or
// menu of the game takes the keys; any other press of the game's acts in the
// dialog or menu, and is spent for the game. A repeat of a key the game holds
// never reaches a dialog or menu: the filter keeps it from the toolkit.
//
// While another application has the keys the server sends the game nothing: a
// key keeps its state, and the key map the server sends as the game's window
// gets the keys back lets go of the keys let go meanwhile. A key pressed
// meanwhile and still held is the game's press at its next event.
// On another window system the filter sees nothing (counts() is false).

#include "platform/services.h"

#include <QAbstractNativeEventFilter>
#include <array>
#include <cstdint>

class QWidget;
struct xcb_connection_t;

namespace cw {

class X11KeyFilter : public QAbstractNativeEventFilter {
public:
    // Counts the keys into `keys`; `game` is the game's window.
    X11KeyFilter(Keyboard& keys, const QWidget& game);

    // Whether the filter counts the keys: the application runs on an X server.
    bool counts() const { return connection_ != nullptr; }
    // Has the server send the key map each time the window gets the keys. The
    // toolkit does not ask for it, and sets a window's events anew whenever it
    // sets its flags: a window asks again each time it is shown.
    void followKeyMap(const QWidget& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // The game key that the physical key names, if any.
    bool keyOf(std::uint8_t code, Key& out);
    void readKeyboardMapping();

    Keyboard& keys_;
    const QWidget& game_;
    xcb_connection_t* connection_ = nullptr;
    std::uint8_t keyboardEvent_ = 0;  // the first event code of the keyboard extension, 0: none
    bool mapped_ = false;             // keyByCode_ holds the server's keyboard mapping
    std::array<std::uint8_t, 256> keyByCode_{};  // the game key + 1 for each key code, 0: none
};

}  // namespace cw
