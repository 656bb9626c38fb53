#include "app/x11_key_filter.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <cstdlib>
#include <xcb/xcb.h>
// The header names a member `explicit`, which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace cw {

namespace {

// The game key that a key symbol names. Letters in either case; the keypad's
// Enter is Return.
bool keyOfSymbol(xcb_keysym_t sym, Key& out) {
    switch (sym) {
    case 0xff54: out = Key::Down; return true;
    case 's': case 'S': out = Key::S; return true;
    case 0xff52: out = Key::Up; return true;
    case 'w': case 'W': out = Key::W; return true;
    case 0xff51: out = Key::Left; return true;
    case 'a': case 'A': out = Key::A; return true;
    case 0xff53: out = Key::Right; return true;
    case 'd': case 'D': out = Key::D; return true;
    case 'x': case 'X': out = Key::X; return true;
    case 0xff0d: case 0xff8d: out = Key::Return; return true;
    case ' ': out = Key::Space; return true;
    case 'z': case 'Z': out = Key::Z; return true;
    case 0xff1b: out = Key::Escape; return true;
    case 0xffe1: case 0xffe2: out = Key::Shift; return true;
    case 0xffe3: case 0xffe4: out = Key::Control; return true;
    default: return false;
    }
}

}  // namespace

X11KeyFilter::X11KeyFilter(Keyboard& keys, const QWidget& game) : keys_(keys), game_(game) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    connection_ = x11 ? x11->connection() : nullptr;
    if (!connection_) return;
    // The toolkit reads the keyboard through the extension; its events say
    // when the keyboard's mapping changes.
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection_, &xcb_xkb_id);
    if (xkb && xkb->present) keyboardEvent_ = xkb->first_event;
}

void X11KeyFilter::followKeyMap(const QWidget& window) {
    if (!connection_) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    auto* attributes =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, id), nullptr);
    if (!attributes) return;
    if (!(attributes->your_event_mask & XCB_EVENT_MASK_KEYMAP_STATE)) {
        const std::uint32_t events = attributes->your_event_mask | XCB_EVENT_MASK_KEYMAP_STATE;
        xcb_change_window_attributes(connection_, id, XCB_CW_EVENT_MASK, &events);
    }
    std::free(attributes);
}

bool X11KeyFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!connection_ || eventType != QByteArrayLiteral("xcb_generic_event_t")) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event another client sent; the toolkit takes those too.
    const unsigned type = event->response_type & 0x7fu;
    Key k;
    if (type == XCB_KEY_PRESS) {
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        if (!keyOf(key->detail, k)) return false;
        const bool toGame = key->event == static_cast<xcb_window_t>(game_.internalWinId()) &&
                            !QApplication::activePopupWidget() && !QApplication::activeModalWidget();
        const auto where = toGame ? Keyboard::Where::Game : Keyboard::Where::Elsewhere;
        // A repeat of a key the game holds: the dialog or menu must not act on it.
        return keys_.press(k, where, key->time, key->detail) && !toGame;
    }
    if (type == XCB_KEY_RELEASE) {
        const auto* key = static_cast<const xcb_key_release_event_t*>(message);
        if (keyOf(key->detail, k)) keys_.release(k, key->time);
    } else if (type == XCB_KEYMAP_NOTIFY) {
        // Keys 8 to 255, eight to a byte.
        const auto* map = static_cast<const xcb_keymap_notify_event_t*>(message);
        keys_.releaseKeysUp([map](std::uint32_t code) {
            return code >= 8 && code < 256 && (map->keys[code / 8 - 1] >> (code % 8)) & 1;
        });
    } else if (type == XCB_MAPPING_NOTIFY) {
        mapped_ = false;
    } else if (keyboardEvent_ != 0 && type == keyboardEvent_) {
        const std::uint8_t kind = static_cast<const std::uint8_t*>(message)[1];
        if (kind == XCB_XKB_NEW_KEYBOARD_NOTIFY || kind == XCB_XKB_MAP_NOTIFY) mapped_ = false;
    }
    return false;  // the toolkit handles every other event as before
}

bool X11KeyFilter::keyOf(std::uint8_t code, Key& out) {
    if (!mapped_) readKeyboardMapping();
    if (keyByCode_[code] == 0) return false;
    out = static_cast<Key>(keyByCode_[code] - 1);
    return true;
}

// Each key code names the game key of its symbol in the first group of the
// layout, or, where that is no Latin letter nor a function key (a layout
// without Latin letters first), of its symbol in the second.
void X11KeyFilter::readKeyboardMapping() {
    mapped_ = true;
    keyByCode_.fill(0);
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    auto* map = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr);
    if (!map) return;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map);
    const int perCode = map->keysyms_per_keycode;
    const int length = xcb_get_keyboard_mapping_keysyms_length(map);
    const auto symbol = [&](int i, int column) -> xcb_keysym_t {
        const int at = i * perCode + column;
        return column < perCode && at < length ? symbols[at] : 0;
    };
    for (int i = 0; i < count; ++i) {
        xcb_keysym_t sym = symbol(i, 0);
        const bool latinOrFunction = (sym > 0 && sym < 0x100) || (sym >= 0xff00 && sym <= 0xffff);
        if (!latinOrFunction) sym = symbol(i, 2);
        Key k;
        if (keyOfSymbol(sym, k))
            keyByCode_[static_cast<std::size_t>(first + i)] = static_cast<std::uint8_t>(static_cast<int>(k) + 1);
    }
    std::free(map);
}

}  // namespace cw
