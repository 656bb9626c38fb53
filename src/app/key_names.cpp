/*
 * Turns keyboard-library symbols into game keys, falling back to another layout's Latin letter
 * when the active layout gives a letter of another script. Keymap owns the context, keymap and
 * state, each released by its own deleter overload, and puts a new keymap in use only once a state
 * over it exists.
 */
#include "app/key_names.h"

#include <xkbcommon/xkbcommon.h>

namespace cw {

namespace {

// Both cases of a letter, and the keypad's arrow, Enter and space symbols, give the same key; any
// other symbol returns false and leaves out untouched.
bool keyOfSymbol(xkb_keysym_t sym, Key& out) {
    switch (sym) {
    case XKB_KEY_Down: case XKB_KEY_KP_Down: out = Key::Down; return true;
    case XKB_KEY_s: case XKB_KEY_S: out = Key::S; return true;
    case XKB_KEY_Up: case XKB_KEY_KP_Up: out = Key::Up; return true;
    case XKB_KEY_w: case XKB_KEY_W: out = Key::W; return true;
    case XKB_KEY_Left: case XKB_KEY_KP_Left: out = Key::Left; return true;
    case XKB_KEY_a: case XKB_KEY_A: out = Key::A; return true;
    case XKB_KEY_Right: case XKB_KEY_KP_Right: out = Key::Right; return true;
    case XKB_KEY_d: case XKB_KEY_D: out = Key::D; return true;
    case XKB_KEY_x: case XKB_KEY_X: out = Key::X; return true;
    case XKB_KEY_Return: case XKB_KEY_KP_Enter: out = Key::Return; return true;
    case XKB_KEY_space: case XKB_KEY_KP_Space: out = Key::Space; return true;
    case XKB_KEY_z: case XKB_KEY_Z: out = Key::Z; return true;
    case XKB_KEY_Escape: out = Key::Escape; return true;
    case XKB_KEY_Shift_L: case XKB_KEY_Shift_R: out = Key::Shift; return true;
    case XKB_KEY_Control_L: case XKB_KEY_Control_R: out = Key::Control; return true;
    default: return false;
    }
}

// A letter of a script other than Latin: the legacy symbols of other scripts,
// and the Unicode symbols past Latin-1.
bool isOtherScript(xkb_keysym_t sym) {
    return (sym > 0xff && sym < 0xfe00) || (sym >= 0x1000100 && sym <= 0x110ffff);
}

}  // namespace

std::optional<Key> gameKeyOf(xkb_state* state, std::uint32_t code) {
    if (!state) return std::nullopt;
    const xkb_keysym_t sym = xkb_state_key_get_one_sym(state, code);
    Key k;
    if (keyOfSymbol(sym, k)) return k;
    if (!isOtherScript(sym)) return std::nullopt;
    xkb_keymap* keymap = xkb_state_get_keymap(state);
    const xkb_layout_index_t active = xkb_state_key_get_layout(state, code);
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, code);
    // Only the first other group whose key has exactly one symbol of at most 0xff at this level
    // decides; a Latin symbol there that is no game key gives nothing, without trying later
    // groups.
    for (xkb_layout_index_t group = 0; group < groups; ++group) {
        if (group == active) continue;
        const xkb_keysym_t* syms = nullptr;
        // The level is the one the current modifiers select in that group, so Shift reads the
        // matching level there.
        const xkb_level_index_t level = xkb_state_key_get_level(state, code, group);
        if (xkb_keymap_key_get_syms_by_level(keymap, code, group, level, &syms) != 1 || syms[0] > 0xff) continue;
        if (keyOfSymbol(syms[0], k)) return k;
        return std::nullopt;
    }
    return std::nullopt;
}

void Keymap::Free::operator()(xkb_context* p) const { xkb_context_unref(p); }
void Keymap::Free::operator()(xkb_keymap* p) const { xkb_keymap_unref(p); }
void Keymap::Free::operator()(xkb_state* p) const { xkb_state_unref(p); }

Keymap::Keymap() : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {}

bool Keymap::adopt(xkb_keymap* fresh) {
    std::unique_ptr<xkb_keymap, Free> keymap(fresh);
    // A null keymap gives a null state, so both failures return before the current pair is
    // replaced, and the rejected keymap is freed.
    std::unique_ptr<xkb_state, Free> state(keymap ? xkb_state_new(keymap.get()) : nullptr);
    if (!state) return false;
    keymap_ = std::move(keymap);
    state_ = std::move(state);
    return true;
}

}  // namespace cw
