#include "app/x11_key_filter.h"

#include "app/key_names.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>
// The header names a member `explicit`, which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace cw {

X11KeyFilter::X11KeyFilter(Keyboard& keys, Server server) : keys_(keys) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    // The toolkit reads the keyboard through the extension already; its
    // events say when the keymap changes. Without it, or without a keymap,
    // no key can be named here: the toolkit counts the keys.
    if (server == Server::RefusesKeyboardExtension ||
        !xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &keyboardEvent_,
                                     nullptr))
        return;
    connection_ = connection;
    device_ = xkb_x11_get_core_keyboard_device_id(connection_);
    readKeymap();
    if (!keymap_.state()) {
        connection_ = nullptr;
        return;
    }
    followRawKeys();
}

X11KeyFilter::~X11KeyFilter() {
    if (inputOpcode_ != 0) selectRawKeys(false);
}

// The raw key events of the master keyboards come on the root window whoever
// has the keys, for the presses and releases of the keyboard itself, never for
// the server's repeats. The toolkit asks for none: the filter keeps them.
void X11KeyFilter::followRawKeys() {
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection_, &xcb_input_id);
    if (input && input->present && selectRawKeys(true)) inputOpcode_ = input->major_opcode;
}

bool X11KeyFilter::selectRawKeys(bool on) {
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t mask;
    } select{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
             on ? XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE : 0u};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    xcb_generic_error_t* error =
        xcb_request_check(connection_, xcb_input_xi_select_events_checked(connection_, root, 1, &select.head));
    const bool taken = error == nullptr;
    std::free(error);
    return taken;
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
    if (type == XCB_KEY_PRESS) {
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        // With raw key events, a press that no raw press came before is the
        // server's own repeat; a press another client sent is taken as sent.
        const bool sent = (event->response_type & 0x80u) != 0;
        const bool repeat = inputOpcode_ != 0 && !sent && !rawDown_[key->detail];
        rawDown_[key->detail] = false;
        keys_.pressCode(key->detail, keyOf(key->detail, key->state), Keyboard::Where::Pending, key->time, repeat);
    } else if (type == XCB_KEY_RELEASE) {
        const auto* key = static_cast<const xcb_key_release_event_t*>(message);
        keys_.releaseCode(key->detail, key->time);
    } else if (type == XCB_KEYMAP_NOTIFY) {
        // Keys 8 to 255, eight to a byte.
        const auto* map = static_cast<const xcb_keymap_notify_event_t*>(message);
        // A key the record has down and the game has not seen is named in the
        // keyboard's state of the last key event.
        keys_.followRecord(
            [map](std::uint32_t code) { return code >= 8 && code < 256 && (map->keys[code / 8 - 1] >> (code % 8)) & 1; },
            [this](std::uint32_t code) { return keyOf(static_cast<std::uint8_t>(code), lastState_); });
    } else if (type == XCB_GE_GENERIC && inputOpcode_ != 0) {
        const auto* raw = static_cast<const xcb_input_raw_key_press_event_t*>(message);
        if (raw->extension != inputOpcode_ ||
            (raw->event_type != XCB_INPUT_RAW_KEY_PRESS && raw->event_type != XCB_INPUT_RAW_KEY_RELEASE))
            return false;
        if (raw->detail < rawDown_.size()) rawDown_[raw->detail] = raw->event_type == XCB_INPUT_RAW_KEY_PRESS;
        return true;  // the toolkit asked for none
    } else if (keyboardEvent_ != 0 && type == keyboardEvent_) {
        const std::uint8_t kind = static_cast<const std::uint8_t*>(message)[1];
        if (kind == XCB_XKB_NEW_KEYBOARD_NOTIFY || kind == XCB_XKB_MAP_NOTIFY) keymapRead_ = false;
    }
    return false;  // the toolkit handles every other event as before
}

// A keymap that cannot be read leaves the last one in use.
void X11KeyFilter::readKeymap() {
    keymapRead_ = true;
    if (!keymap_.context() || device_ < 0 ||
        !keymap_.adopt(xkb_x11_keymap_new_from_device(keymap_.context(), connection_, device_,
                                                      XKB_KEYMAP_COMPILE_NO_FLAGS)))
        return;
    const char* const names[8] = {XKB_MOD_NAME_SHIFT, XKB_MOD_NAME_CAPS, XKB_MOD_NAME_CTRL, "Mod1",
                                  "Mod2",             "Mod3",            "Mod4",            "Mod5"};
    for (int i = 0; i < 8; ++i) realModifiers_[i] = xkb_keymap_mod_get_index(keymap_.keymap(), names[i]);
}

std::optional<Key> X11KeyFilter::keyOf(std::uint8_t code, std::uint16_t state) {
    if (!keymapRead_) readKeymap();
    if (!keymap_.state()) return std::nullopt;
    lastState_ = state;
    // The event's state: the modifiers in its low byte, the group in bits 13 and 14.
    xkb_mod_mask_t modifiers = 0;
    for (int i = 0; i < 8; ++i)
        if ((state >> i) & 1 && realModifiers_[i] != XKB_MOD_INVALID) modifiers |= 1u << realModifiers_[i];
    xkb_state_update_mask(keymap_.state(), modifiers, 0, 0, 0, 0, (state >> 13) & 3u);
    return gameKeyOf(keymap_.state(), code);
}

}  // namespace cw
