#include "app/x11_key_events.h"

#include "platform/services.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace cw {

bool X11KeyEvents::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != QByteArrayLiteral("xcb_generic_event_t")) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event another client sent; the toolkit takes those too.
    const unsigned type = event->response_type & 0x7fu;
    if (type == XCB_KEY_RELEASE) {
        const auto* key = static_cast<const xcb_key_release_event_t*>(message);
        keys_.releaseByCode(key->detail, key->time);
    } else if (type == XCB_KEY_PRESS) {
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        keys_.pressByCode(key->detail, key->time);
    } else if (type == XCB_FOCUS_IN) {
        // As the toolkit does, a focus that only follows the pointer is none.
        if (static_cast<const xcb_focus_in_event_t*>(message)->detail != XCB_NOTIFY_DETAIL_POINTER) letGoKeysUp();
    }
    return false;  // the toolkit handles every event as before
}

void X11KeyEvents::letGoKeysUp() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    xcb_query_keymap_reply_t* map = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
    if (!map) return;
    keys_.releaseKeysUp([map](std::uint32_t code) { return code < 256 && (map->keys[code / 8] >> (code % 8)) & 1; });
    std::free(map);
}

}  // namespace cw
