/*
 * Reads a second keyboard on the toolkit's own Wayland connection and turns its events into calls
 * on the game's Keyboard. The constructor asks the registry for its globals. The first seat is
 * bound, and its capabilities create or drop the keyboard. The keyboard's listener forwards
 * keymap, enter, key and modifier events to the members of the same names, which keep the Keymap's
 * state current for naming each code.
 */
#include "app/wayland_keys.h"

#include <QByteArray>
#include <QGuiApplication>
#include <algorithm>
#include <string_view>
#include <qpa/qplatformnativeinterface.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

namespace cw {

// The compositor's events for the game's keyboard.
struct WaylandKeys::Listener {
    // The descriptor is closed on every path; a map that is not XKB text, is empty or exceeds
    // kMaxKeymap is never mapped, and the last keymap stays.
    static void keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
        if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0 && size <= kMaxKeymap) {
            void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            if (text != MAP_FAILED) {
                static_cast<WaylandKeys*>(data)->keymap(static_cast<const char*>(text), size);
                munmap(text, size);
            }
        }
        close(fd);
    }
    static void enter(void* data, wl_keyboard*, std::uint32_t, wl_surface*, wl_array* keys) {
        // The array's size is in bytes: 12 bytes hold three key codes.
        const auto* first = static_cast<const std::uint32_t*>(keys->data);
        static_cast<WaylandKeys*>(data)->enter(std::vector<std::uint32_t>(first, first + keys->size / sizeof *first));
    }
    // While another client has the keys, a key keeps its state: the next
    // enter says which are down.
    static void leave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
    static void key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t time, std::uint32_t key,
                    std::uint32_t state) {
        static_cast<WaylandKeys*>(data)->key(time, key, state == WL_KEYBOARD_KEY_STATE_PRESSED);
    }
    static void modifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
                          std::uint32_t locked, std::uint32_t group) {
        static_cast<WaylandKeys*>(data)->modifiers(depressed, latched, locked, group);
    }
    static void repeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

    static constexpr wl_keyboard_listener keyboard{keymap, enter, leave, key, modifiers, repeatInfo};

    // The toolkit takes the first seat the compositor names.
    static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version) {
        auto* self = static_cast<WaylandKeys*>(data);
        // Any seat after the first, and every other interface, is ignored; the seat is bound at
        // its offered version, at most 5.
        if (self->seat_ || std::string_view(interface) != wl_seat_interface.name) return;
        self->seat_ = static_cast<wl_seat*>(
            wl_registry_bind(registry, name, &wl_seat_interface, std::min<std::uint32_t>(version, 5)));
        if (self->seat_) wl_seat_add_listener(self->seat_, &seat, self);
    }
    static void globalRemove(void*, wl_registry*, std::uint32_t) {}
    static constexpr wl_registry_listener registry{global, globalRemove};

    static void capabilities(void* data, wl_seat*, std::uint32_t caps) {
        static_cast<WaylandKeys*>(data)->followSeat((caps & WL_SEAT_CAPABILITY_KEYBOARD) != 0);
    }
    static void name(void*, wl_seat*, const char*) {}
    static constexpr wl_seat_listener seat{capabilities, name};
};

WaylandKeys::WaylandKeys(Keyboard& keys) : keys_(keys) {
    // Off Wayland, or without a keyboard context or a display, no registry is made and counts()
    // stays false.
    if (!keymap_.context() || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display =
        native ? static_cast<wl_display*>(native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")))
               : nullptr;
    if (!display) return;
    // On the toolkit's queue: the toolkit reads and dispatches its events.
    registry_ = wl_display_get_registry(display);
    if (registry_) wl_registry_add_listener(registry_, &Listener::registry, this);
}

WaylandKeys::~WaylandKeys() {
    // The keyboard comes from the seat, so it goes before the seat; a release request is sent only
    // to an object whose version knows it.
    followSeat(false);
    if (seat_) {
        if (wl_seat_get_version(seat_) >= WL_SEAT_RELEASE_SINCE_VERSION) wl_seat_release(seat_);
        else wl_seat_destroy(seat_);
    }
    if (registry_) wl_registry_destroy(registry_);
}

void WaylandKeys::followSeat(bool hasKeyboard) {
    // A repeated capability announcement changes nothing: no second keyboard is made, and an
    // absent one is not dropped twice.
    if (hasKeyboard && !keyboard_) {
        keyboard_ = wl_seat_get_keyboard(seat_);
        if (keyboard_) wl_keyboard_add_listener(keyboard_, &Listener::keyboard, this);
    } else if (!hasKeyboard && keyboard_) {
        if (wl_keyboard_get_version(keyboard_) >= WL_KEYBOARD_RELEASE_SINCE_VERSION) wl_keyboard_release(keyboard_);
        else wl_keyboard_destroy(keyboard_);
        keyboard_ = nullptr;
    }
}

bool WaylandKeys::keymap(const char* text, std::size_t size) {
    if (!keymap_.context() || size > kMaxKeymap) return false;
    // The text may end in NULs.
    while (size > 0 && text[size - 1] == '\0') --size;
    return keymap_.adopt(
        xkb_keymap_new_from_buffer(keymap_.context(), text, size, XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

void WaylandKeys::enter(const std::vector<std::uint32_t>& keysDown) {
    keys_.followRecord(
        [&keysDown](std::uint32_t code) {
            // The compositor's codes are the library's less 8, so code 38 is down when 30 is
            // listed, and codes below 8 never are.
            return code >= 8 && std::find(keysDown.begin(), keysDown.end(), code - 8) != keysDown.end();
        },
        [this](std::uint32_t code) { return gameKeyOf(keymap_.state(), code); });
}

void WaylandKeys::key(std::uint32_t time, std::uint32_t key, bool pressed) {
    // Compositor key 30 becomes code 38, the code that the keymap and the keyboard's tables use.
    const std::uint32_t code = key + 8;
    if (code > 255) return;  // no key of the game's: the keyboard's tables end there, as the X server's codes do
    if (pressed) keys_.pressCode(code, gameKeyOf(keymap_.state(), code), Keyboard::Where::Pending, time, false);
    else keys_.releaseCode(code, time);
}

void WaylandKeys::modifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                            std::uint32_t group) {
    // The group goes in as the locked layout, with no depressed or latched layout; before a keymap
    // is read, the modifiers are dropped.
    if (keymap_.state()) xkb_state_update_mask(keymap_.state(), depressed, latched, locked, 0, 0, group);
}

}  // namespace cw
