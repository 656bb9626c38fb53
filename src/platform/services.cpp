#include "platform/services.h"

namespace cw {

bool Keyboard::press(Key k, Where where, std::uint64_t time, std::uint32_t code) {
    State& s = at(k);
    if (s.down) return !s.spent;
    if (time != 0 && time == s.releasedAt) {
        // The window system repeats a held key as a release and a press of one
        // event time: the key is held again as it was, and unless a reading has
        // seen the release, it never happened.
        s.down = true;
        s.spent = s.spentAtRelease;
        s.released = false;
    } else {
        s.down = true;
        s.spent = where == Where::Elsewhere;
        s.pressed = where == Where::Game;
        s.code = code;
    }
    return !s.spent;
}

void Keyboard::release(Key k, std::uint64_t time) {
    State& s = at(k);
    if (!s.down) return;
    s.down = false;
    s.spentAtRelease = s.spent;
    s.spent = false;
    s.released = true;
    s.releasedAt = time;
}

void Keyboard::releaseKeysUp(const std::function<bool(std::uint32_t code)>& down) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const State& s = keys_[i];
        if (s.down && s.code != 0 && !down(s.code)) release(static_cast<Key>(i), 0);
    }
}

void Keyboard::releaseAll() {
    for (State& s : keys_) {
        s.down = false;
        s.spent = false;
        s.pressed = false;
    }
}

void Keyboard::dropUnreadPresses() {
    for (State& s : keys_) s.pressed = false;
}

void Keyboard::latch() {
    for (State& s : keys_) {
        if (s.reading && s.released) {
            s.reading = false;  // a press since the release waits for the next reading
            s.released = false;
        } else {
            s.reading = (s.down && !s.spent) || s.pressed;
            s.pressed = false;
            // A tap read after it was let go is up in the next reading too,
            // whatever press comes before it.
            s.released = s.reading && !s.down;
        }
    }
}

}  // namespace cw
