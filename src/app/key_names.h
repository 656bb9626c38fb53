#pragma once
// The game key a physical key names, as the keyboard library the toolkit uses
// names it from the window system's keymap. The X filter and the Wayland
// keyboard name their keys here alike.

#include "platform/services.h"

#include <cstdint>
#include <memory>
#include <optional>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace cw {

// The game key that the physical key `code` names in the keyboard's state
// `state` (its keymap, modifiers, Num Lock and group), if any. Letters in
// either case; the keypad's arrows and Enter with Num Lock off are the arrows
// and Return, its space Space. A key whose symbol in the active group is a
// letter of another script acts by its Latin letter at the same level in the
// first other group that has one.
std::optional<Key> gameKeyOf(xkb_state* state, std::uint32_t code);

// The window system's keymap, with the keyboard's state over it, in the
// keyboard library's context of its own.
class Keymap {
public:
    Keymap();
    xkb_context* context() const { return context_.get(); }
    // Takes a keymap just compiled in context() (null: none could be): whether
    // it is now the one in use. One that is null, or over which no state can
    // be made, leaves the last one in use.
    bool adopt(xkb_keymap* fresh);
    xkb_keymap* keymap() const { return keymap_.get(); }
    // Null until a keymap is in use.
    xkb_state* state() const { return state_.get(); }

private:
    struct Free {
        void operator()(xkb_context* p) const;
        void operator()(xkb_keymap* p) const;
        void operator()(xkb_state* p) const;
    };
    std::unique_ptr<xkb_context, Free> context_;
    std::unique_ptr<xkb_keymap, Free> keymap_;
    std::unique_ptr<xkb_state, Free> state_;
};

}  // namespace cw
