#pragma once
// The game key a physical key names, as the keyboard library the toolkit uses
// names it from the window system's keymap. The X filter and the Wayland
// keyboard name their keys here alike.

#include "platform/services.h"

#include <cstdint>
#include <optional>

struct xkb_state;

namespace cw {

// The game key that the physical key `code` names in the keyboard's state
// `state` (its keymap, modifiers, Num Lock and group), if any. Letters in
// either case; the keypad's arrows and Enter with Num Lock off are the arrows
// and Return, its space Space. A key whose symbol in the active group is a
// letter of another script acts by its Latin letter at the same level in the
// first other group that has one.
std::optional<Key> gameKeyOf(xkb_state* state, std::uint32_t code);

}  // namespace cw
