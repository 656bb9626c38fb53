/*
 * Picks the X11 platform only when the player set none and a trial connection to the default X
 * server opens without error.
 */
#include "app/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>
#include <xcb/xcb.h>

namespace cw {

void preferX11() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);  // the server DISPLAY names
    const bool answers = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    if (answers) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

}  // namespace cw
