#include "platform/services.h"

#include <algorithm>
#include <utility>

namespace cw {

namespace {

// A code the keyboard's tables have room for; others count as none.
std::uint32_t tableCode(std::uint32_t code) { return code < 256 ? code : 0; }

}  // namespace

bool Keyboard::press(Key k, Where where, std::uint64_t time, std::uint32_t code, bool repeat) {
    return pressCode(code, k, where, time, repeat);
}

bool Keyboard::pressCode(std::uint32_t code, std::optional<Key> name, Where where, std::uint64_t time, bool repeat) {
    code = tableCode(code);
    if (code == 0) return name ? hold(*name, 0, repeat ? Hold::Shown : Hold::Press, where, time, false) : false;
    Code& c = codes_[code];
    const bool letGoByRecord = c.letGoByRecord;
    c.letGoByRecord = false;
    // Down already: the window system's repeat, or the same press seen again
    // on its way. The key stays what its press made it.
    if (c.down) return c.key && heldForGame(*c.key);
    c.down = true;
    c.key = name;
    if (name) return hold(*name, code, repeat ? Hold::Shown : Hold::Press, where, time, letGoByRecord);
    if (!repeat && where == Where::Pending) await(code, time, std::nullopt);
    return false;
}

bool Keyboard::hold(Key k, std::uint32_t code, Hold how, Where where, std::uint64_t time, bool letGoByRecord) {
    State& s = at(k);
    const bool wasHeld = isHeld(s);
    if (code == 0) s.heldNameless = true;
    else ++s.codes;
    // A second key of one game key adds nothing, nor does a nameless event
    // of a key down.
    if (wasHeld) return heldForGame(k);
    if (time != 0 && time == s.releasedAt && code == s.releasedBy) {
        // The window system repeats a held key as a release and a press of one
        // event time: the key is held again as it was, and unless a reading has
        // seen the release, it never happened.
        s.owner = s.ownerAtRelease;
        s.released = false;
    } else if (how == Hold::Shown) {
        // No press: the window system shows a key it holds. The record let go
        // of it too early: held on, it acted before, so it acts nowhere now;
        // else it went down where the game's windows saw nothing.
        s.owner = letGoByRecord ? Owner::Elsewhere : Owner::Game;
        s.pressedAt = time;
    } else {
        s.owner = where == Where::Game ? Owner::Game : where == Where::Elsewhere ? Owner::Elsewhere : Owner::Awaiting;
        s.pressed = where == Where::Game;
        s.pressedAt = time;
        if (where == Where::Pending) await(code, time, k);
    }
    return heldForGame(k);
}

bool Keyboard::pressAnew(Key k, Where where, std::uint64_t time, std::uint32_t code) {
    const State& s = at(k);
    // The same press seen again on its way has the time of the press that holds the key.
    if (isHeld(s) && time != 0 && time != s.pressedAt) release(k, 0);
    return press(k, where, time, code);
}

void Keyboard::await(std::uint32_t code, std::uint64_t time, std::optional<Key> key) {
    if (awaitedCount_ == awaited_.size()) {
        settle(awaited_[0], Where::Elsewhere);
        std::move(awaited_.begin() + 1, awaited_.end(), awaited_.begin());
        --awaitedCount_;
    }
    awaited_[awaitedCount_++] = Awaited{code, time, key};
}

void Keyboard::settle(const Awaited& press, Where where) {
    if (!press.key) return;
    State& s = at(*press.key);
    const Code& c = codes_[press.code];
    const bool stillHeld = s.owner == Owner::Awaiting && s.pressedAt == press.time &&
                           (press.code == 0 ? s.heldNameless : c.down && c.key == press.key);
    if (where == Where::Game) {
        // Still held by this press, the key is the game's from now on; let go
        // already, or pressed again since, it was a tap of the game's.
        if (stillHeld) s.owner = Owner::Game;
        s.pressed = true;
    } else if (stillHeld) {
        s.owner = Owner::Elsewhere;
    }
    // Let go since, and held again by the window system's repeat pair: as
    // the press was.
    if (!stillHeld && s.pressedAt == press.time && s.ownerAtRelease == Owner::Awaiting)
        s.ownerAtRelease = where == Where::Game ? Owner::Game : Owner::Elsewhere;
}

bool Keyboard::delivered(std::uint32_t code, std::uint64_t time, Where where) {
    code = tableCode(code);
    for (std::size_t i = 0; i < awaitedCount_; ++i) {
        if (awaited_[i].code != code || awaited_[i].time != time) continue;
        // The toolkit delivers the presses in their order: those before this
        // one that it has not delivered went nowhere (a menu's shortcut took
        // them, a modal dialog blocked them).
        for (std::size_t j = 0; j < i; ++j) settle(awaited_[j], Where::Elsewhere);
        settle(awaited_[i], where);
        std::move(awaited_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                  awaited_.begin() + static_cast<std::ptrdiff_t>(awaitedCount_), awaited_.begin());
        awaitedCount_ -= i + 1;
        return false;
    }
    // No press of its own: a repeat, or a press seen again on its way.
    const Code& c = codes_[code];
    return code != 0 && c.down && c.key && where == Where::Elsewhere && heldForGame(*c.key);
}

void Keyboard::letGo(Key k, std::uint32_t code, std::uint64_t time) {
    State& s = at(k);
    if (code == 0) s.heldNameless = false;
    else if (s.codes > 0) --s.codes;
    if (isHeld(s)) return;
    s.released = true;
    s.releasedAt = time;
    s.releasedBy = code;
    s.ownerAtRelease = s.owner;
}

void Keyboard::release(Key k, std::uint64_t time) {
    if (!isHeld(at(k))) return;
    for (std::uint32_t code = 1; code < codes_.size(); ++code)
        if (codes_[code].down && codes_[code].key == k) releaseCode(code, time);
    if (at(k).heldNameless) letGo(k, 0, time);
}

bool Keyboard::releaseCode(std::uint32_t code, std::uint64_t time) {
    code = tableCode(code);
    Code& c = codes_[code];
    c.letGoByRecord = false;
    if (code == 0 || !c.down) return false;
    c.down = false;
    const std::optional<Key> k = std::exchange(c.key, std::nullopt);
    if (k) letGo(*k, code, time);
    return k.has_value();
}

void Keyboard::followRecord(const std::function<bool(std::uint32_t code)>& down,
                            const std::function<std::optional<Key>(std::uint32_t code)>& name) {
    for (std::uint32_t code = 1; code < codes_.size(); ++code) {
        Code& c = codes_[code];
        const bool isDown = down(code);
        if (c.down && !isDown) {
            const bool heldKey = releaseCode(code, 0);
            c.letGoByRecord = heldKey;
        } else if (!c.down && isDown) {
            pressCode(code, name(code), Where::Game, 0, true);
        }
    }
}

void Keyboard::releaseAll() {
    for (State& s : keys_) {
        s.heldNameless = false;
        s.codes = 0;
        s.owner = Owner::Game;
        s.pressed = false;
    }
    codes_.fill(Code{});
    awaitedCount_ = 0;
}

void Keyboard::dropUnreadPresses() {
    for (State& s : keys_) s.pressed = false;
}

void Keyboard::latch() {
    for (State& s : keys_) {
        const bool down = isHeld(s);
        if (s.reading && s.released) {
            s.reading = false;  // a press since the release waits for the next reading
            s.released = false;
        } else {
            s.reading = (down && s.owner == Owner::Game) || s.pressed;
            s.pressed = false;
            // A tap read after it was let go is up in the next reading too,
            // whatever press comes before it.
            s.released = s.reading && !down;
        }
    }
}

}  // namespace cw
