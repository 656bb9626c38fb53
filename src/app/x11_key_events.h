#pragma once
// The X server's key events as it sends them to the game's windows, before the
// toolkit routes them.
//
// The toolkit drops a key event meant for a window that a modal dialog blocks,
// and the X server goes on sending the keys to the main window for a moment
// after the name dialog has opened: a key let go in that moment would never be
// let go for the game, and the player's next press of it would be taken for a
// repeat. So every release is counted here, as the server sends it (with the
// second half of a repeat pair, which holds the key again); where the toolkit
// delivers it as well, the keyboard finds it counted. Presses are counted
// where the toolkit delivers them, which tells whose press each one is.
//
// A key let go while the keys pass from one window to another (a window
// manager holds them for a moment as the dialog closes) reaches no window of
// the game at all: as each of its windows gets the keys, the server's key map
// tells which keys are still down, and the others are let go.
// On another window system the filter sees nothing.

#include <QAbstractNativeEventFilter>

namespace cw {

class Keyboard;

class X11KeyEvents : public QAbstractNativeEventFilter {
public:
    explicit X11KeyEvents(Keyboard& keys) : keys_(keys) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void letGoKeysUp();

    Keyboard& keys_;
};

}  // namespace cw
