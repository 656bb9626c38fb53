#pragma once
// Floor 0, the platform: the thin layer over Qt (pictures and drawing, sound,
// files, keys, pointer, clock, random) with its test doubles. It uses Qt, and
// SDL_mixer for the sound output alone.
//
// The services the game takes from the platform, as small interfaces. The Qt
// implementations live in qt_services.*, the sound output in sdl_sound.*, the
// test doubles in doubles.*.

#include <QDate>
#include <QPoint>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace cw {

// The clock: 1/60 s ticks since some start, and today's date.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t ticks() = 0;
    virtual QDate today() = 0;
    // Lets a little time pass while the pacing waits for the next tick.
    virtual void idle() = 0;
};

// One stream of uniform doubles in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

// Physical keys the game polls.
enum class Key {
    Down, S, Up, W, Left, A, Right, D,
    X, Return, Space, Z, Escape, Shift, Control,
    Count
};

// The keys as the game sees them, and the one place that keeps each key's
// state. A front end reports the window system's key events as they come; the
// game's keyboard poll takes one reading per tick (latch) and asks about it
// (isDown).
//
// A key is down in a reading when it is held as the game's press at that
// moment (down and not spent) or was pressed for the game at any time since
// the reading before, so a tap that begins and ends between two polls is
// still seen, by one reading. A key that a reading saw down and that has been
// let go since is up in the next reading, whatever came after the release: a
// press that followed is seen by the reading after that. So two presses never
// merge into one.
//
// A key is down from its press to its release, wherever either went:
// - A press the game's window got is the game's. While another window of the
//   game (a dialog, a menu) has the keys, a key the game holds stays the
//   game's press: that window must not act on its repeats.
// - A press that went to another window of the game, or that no window got (a
//   menu's shortcut took it, a modal dialog blocked it), has acted there or
//   nowhere: the key is spent, up in every reading until it is let go and
//   pressed again.
// - Where the window system's own events count the keys, in its order, before
//   the toolkit routes them (X11), a press is pending until the toolkit
//   delivers it (delivered): the game's once it reaches the game's window,
//   spent until then and for good if it reaches another window or none.
// - A press of a key already down adds nothing: it is the window system's
//   repeat, or the same press seen again on its way. Where the toolkit makes
//   the repeats itself and flags each one (Wayland), a press it does not flag
//   is the keyboard's own, also of a key down: its release went where no
//   window of the game saw it (pressAnew).
// - A release lets go of what its physical key pressed, whatever the key names
//   by then (releaseCode); a release of a key already up changes nothing.
// - While another application has the keys, a key keeps its state: the front
//   end lets go of the keys let go meanwhile from the window system's own
//   record of the keys that are down (releaseKeysUp) as a window of the game
//   gets the keys back, or, where it has no such record, of every key as the
//   game loses the keys (releaseAll). A record can come before the window
//   system has put back the keys still held (XWayland): the repeat it makes
//   of such a key, which the record let go, is no new press.
// The window system stamps its events with a time in milliseconds (0: none,
// as for events a program makes itself; the time wraps at 2^32) and names the
// physical key by a code (0: none). The times tell its repeat pairs and which
// press the toolkit delivers; the codes tie the keys to its record of the
// keys that are down.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    enum class Where { Game, Elsewhere, Pending };

    // A press, to the game's window, to another window of the game, or yet to
    // be delivered by the toolkit (Pending). `repeat`: the window system made
    // the press itself, no key went down. Returns whether the key is now held
    // as the game's press: for one that went to another window, that window
    // must not act on it (a repeat of a key the game holds).
    bool press(Key k, Where where = Where::Game, std::uint64_t time = 0, std::uint32_t code = 0, bool repeat = false);
    // A press the window system says the keyboard made (not its repeat): a
    // key still down was let go where no window of the game saw it.
    bool pressAnew(Key k, Where where, std::uint64_t time, std::uint32_t code = 0);
    // The toolkit delivered the press of `code` at `time` to the game's window
    // or to another window of the game. Returns whether that window must not
    // act on it: a repeat of a key the game holds.
    bool delivered(std::uint32_t code, std::uint64_t time, Where where);
    void release(Key k, std::uint64_t time = 0);
    // Lets go of the key that the physical key pressed; whether it held one.
    bool releaseCode(std::uint32_t code, std::uint64_t time = 0);
    // The window system's own record of the keys that are down, in the order
    // of its events: a key down here and up there was let go where no window
    // of the game saw it.
    void releaseKeysUp(const std::function<bool(std::uint32_t code)>& down);
    // Lets go of every key and forgets the presses no reading has seen yet.
    void releaseAll();
    // Forgets the presses no reading has seen yet; the keys held stay down.
    void dropUnreadPresses();
    // Takes the reading for one poll.
    void latch();
    // Whether the key is down in the last reading.
    bool isDown(Key k) const { return at(k).reading; }
    // Whether the key is down now as the game's press (held and not spent).
    bool heldForGame(Key k) const { return at(k).down && !at(k).spent; }

private:
    struct State {
        bool down = false;      // held now
        bool spent = false;     // down, but its press is not the game's (yet)
        bool pressed = false;   // pressed for the game since the last reading
        bool released = false;  // let go since the last reading
        bool reading = false;   // down in the last reading
        bool letGoByRecord = false;     // let go by releaseKeysUp while down
        std::uint32_t code = 0;         // the physical key that pressed it
        std::uint64_t pressedAt = 0;    // the time of that press
        std::uint64_t releasedAt = 0;   // the time of its last release ...
        bool spentAtRelease = false;    // ... and whether it was spent then
    };
    // A press yet to be delivered by the toolkit.
    struct Pending {
        Key key = Key::Count;  // Count: none
        std::uint32_t code = 0;
        std::uint64_t time = 0;
    };
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    State& at(Key k) { return keys_[index(k)]; }
    const State& at(Key k) const { return keys_[index(k)]; }

    std::array<State, static_cast<std::size_t>(Key::Count)> keys_{};
    // The last presses awaiting delivery; one the toolkit never delivers is
    // overwritten in time.
    std::array<Pending, 16> pending_{};
    std::size_t nextPending_ = 0;
};

// The pointer position relative to the canvas, readable at any moment.
class Pointer {
public:
    virtual ~Pointer() = default;
    virtual QPoint pos() const = 0;
};

// Five sound players (0..4). Volume runs 0..200.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Gives the file to the player (replacing what it held), rewinds and plays it.
    virtual void play(int player, const QString& file, int volume) = 0;
    // Gives the file to the player without playing it.
    virtual void load(int player, const QString& file) = 0;
    // Rewinds and plays what the player holds; nothing when it holds nothing.
    virtual void replay(int player, int volume) = 0;
    // Opens the output, for one that waits to be opened: the window calls it
    // once its first frame is on screen. Until then nothing sounds; what a
    // player was given by then is what it holds at the opening.
    virtual void open() {}
};

}  // namespace cw
