#include "platform/services.h"

namespace cw {

bool Keyboard::press(Key k, Where where, std::uint64_t time, std::uint32_t code, bool repeat) {
    State& s = at(k);
    if (s.down) return !s.spent;
    if (time != 0 && time == s.releasedAt) {
        // The window system repeats a held key as a release and a press of one
        // event time: the key is held again as it was, and unless a reading has
        // seen the release, it never happened.
        s.down = true;
        s.spent = s.spentAtRelease;
        s.released = false;
    } else if (repeat && s.letGoByRecord) {
        // The record let go of a key the window system still held: held on,
        // the key acted before, so its repeat acts nowhere.
        s.down = true;
        s.spent = true;
        s.code = code;
        s.pressedAt = time;
    } else {
        s.down = true;
        s.spent = where != Where::Game;
        s.pressed = where == Where::Game;
        s.code = code;
        s.pressedAt = time;
        if (where == Where::Pending) {
            pending_[nextPending_] = Pending{k, code, time};
            nextPending_ = (nextPending_ + 1) % pending_.size();
        }
    }
    s.letGoByRecord = false;
    return !s.spent;
}

bool Keyboard::pressAnew(Key k, Where where, std::uint64_t time, std::uint32_t code) {
    const State& s = at(k);
    // The same press seen again on its way has the time of the press that holds the key.
    if (s.down && time != 0 && time != s.pressedAt) release(k, 0);
    return press(k, where, time, code);
}

bool Keyboard::delivered(std::uint32_t code, std::uint64_t time, Where where) {
    for (Pending& p : pending_) {
        if (p.key == Key::Count || p.code != code || p.time != time) continue;
        State& s = at(p.key);
        p.key = Key::Count;
        if (where == Where::Game) {
            // Still held by this press, the key is the game's from now on;
            // let go already, or pressed again since, it was a tap of the game's.
            if (s.down && s.code == code && s.pressedAt == time) s.spent = false;
            s.pressed = true;
        }
        return false;
    }
    // No press of its own: a repeat, or a press seen again on its way.
    for (const State& s : keys_)
        if (s.down && s.code == code && code != 0) return where == Where::Elsewhere && !s.spent;
    return false;
}

void Keyboard::release(Key k, std::uint64_t time) {
    State& s = at(k);
    if (!s.down) return;
    s.down = false;
    s.spentAtRelease = s.spent;
    s.spent = false;
    s.released = true;
    s.releasedAt = time;
    s.letGoByRecord = false;
}

bool Keyboard::releaseCode(std::uint32_t code, std::uint64_t time) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i].down && keys_[i].code == code && code != 0) {
            release(static_cast<Key>(i), time);
            return true;
        }
    }
    return false;
}

void Keyboard::releaseKeysUp(const std::function<bool(std::uint32_t code)>& down) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        State& s = keys_[i];
        if (s.down && s.code != 0 && !down(s.code)) {
            release(static_cast<Key>(i), 0);
            s.letGoByRecord = true;
        }
    }
}

void Keyboard::releaseAll() {
    for (State& s : keys_) {
        s.down = false;
        s.spent = false;
        s.pressed = false;
    }
    pending_.fill(Pending{});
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
