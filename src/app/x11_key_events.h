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
// On another window system the filter sees nothing.

#include <QAbstractNativeEventFilter>

namespace cw {

class Keyboard;

class X11KeyEvents : public QAbstractNativeEventFilter {
public:
    explicit X11KeyEvents(Keyboard& keys) : keys_(keys) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    Keyboard& keys_;
};

}  // namespace cw
