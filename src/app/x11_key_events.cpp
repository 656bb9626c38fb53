#include "app/x11_key_events.h"

#include "platform/services.h"

#include <QByteArray>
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
    }
    return false;  // the toolkit handles every event as before
}

}  // namespace cw
