#include "platform/services.h"

namespace cw {

namespace {

// Whether window-system time a comes before b: milliseconds that wrap at 2^32.
bool before(std::uint64_t a, std::uint64_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)) < 0;
}

}  // namespace

bool Keyboard::press(Key k, Where where, std::uint64_t time, std::uint32_t code) {
    State& s = at(k);
    if (fromBeforeReport(s, time)) return true;  // a repeat queued before a release already counted
    if (!s.down) {
        if (time != 0 && time == s.releasedAt) {
            holdAgain(s);
        } else {
            s.down = true;
            s.spent = where == Where::Elsewhere;
            s.pressed = where == Where::Game;
            s.code = code;
        }
    }
    return !s.spent;
}

void Keyboard::release(Key k, std::uint64_t time) {
    State& s = at(k);
    if (fromBeforeReport(s, time) || !s.down) return;
    s.down = false;
    s.spentAtRelease = s.spent;
    s.spent = false;
    s.released = true;
    s.releasedAt = time;
}

bool Keyboard::fromBeforeReport(State& s, std::uint64_t time) {
    if (time == 0 || s.reportedAt == 0) return false;
    if (before(time, s.reportedAt)) return true;
    s.reportedAt = 0;  // the toolkit has caught up with the window system
    return false;
}

void Keyboard::releaseByCode(std::uint32_t code, std::uint64_t time) {
    if (code == 0) return;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        State& s = keys_[i];
        if (!s.down || s.code != code) continue;
        release(static_cast<Key>(i), time);
        s.reportedAt = time;
    }
}

void Keyboard::pressByCode(std::uint32_t code, std::uint64_t time) {
    if (code == 0 || time == 0) return;
    for (State& s : keys_)
        if (!s.down && s.code == code && s.reportedAt == time && s.releasedAt == time) holdAgain(s);
}

void Keyboard::releaseKeysUp(const std::function<bool(std::uint32_t code)>& down) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const State& s = keys_[i];
        if (s.down && s.code != 0 && !down(s.code)) release(static_cast<Key>(i), 0);
    }
}

void Keyboard::holdAgain(State& s) {
    s.down = true;
    s.spent = s.spentAtRelease;
    s.released = false;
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
        } else {
            s.reading = (s.down && !s.spent) || s.pressed;
            s.pressed = false;
        }
        s.released = false;
    }
}

}  // namespace cw
