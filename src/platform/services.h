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

// The keys as the game sees them. A front end reports presses and releases as
// they come; the game's keyboard poll takes one reading per tick (latch) and
// asks about it (isDown). A key is down in a reading when it is held at that
// moment or was pressed at any time since the reading before, so a tap that
// begins and ends between two polls is still seen, by one reading. A key that
// a reading saw down and that has been let go since is up in the next reading,
// whatever came after the release: a press that followed is seen by the
// reading after that. So two presses never merge into one.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    // A press of a key already down, with no release since, is the window
    // system's repeat: the key stays down and no new press is pending.
    void press(Key k) {
        if (held_[index(k)]) return;
        held_[index(k)] = true;
        pressed_[index(k)] = true;
    }
    // A press that went elsewhere (to a dialog or a menu) and acted there: the
    // key is down but spent, up in every reading until it is let go and pressed
    // again, so none of its repeats is a press. A key already down is left as
    // it is: one the game holds stays the game's press.
    void spend(Key k) {
        if (held_[index(k)]) return;
        held_[index(k)] = true;
        spent_[index(k)] = true;
    }
    void release(Key k) {
        spentAtRelease_[index(k)] = spent_[index(k)];
        held_[index(k)] = false;
        spent_[index(k)] = false;
        released_[index(k)] = true;
    }
    // The key let go by its last release is held again, spent if it was: the
    // release was the window system's auto-repeat, not the player's. Unless a
    // reading has seen the release, it never happened.
    void holdAgain(Key k) {
        held_[index(k)] = true;
        spent_[index(k)] = spentAtRelease_[index(k)];
        released_[index(k)] = false;
    }
    // Lets go of every key and forgets the presses no reading has seen yet.
    void releaseAll() {
        held_.fill(false);
        spent_.fill(false);
        pressed_.fill(false);
    }
    // Forgets the presses no reading has seen yet; the keys held stay down.
    void dropUnreadPresses() { pressed_.fill(false); }
    // Takes the reading for one poll.
    void latch() {
        for (std::size_t i = 0; i < reading_.size(); ++i) {
            if (reading_[i] && released_[i]) {
                reading_[i] = false;  // a press since the release waits for the next reading
            } else {
                reading_[i] = (held_[i] && !spent_[i]) || pressed_[i];
                pressed_[i] = false;
            }
            released_[i] = false;
        }
    }
    // Whether the key is down in the last reading.
    bool isDown(Key k) const { return reading_[index(k)]; }
    // Whether the key is down now with a press of the game's (not spent).
    bool holds(Key k) const { return held_[index(k)] && !spent_[index(k)]; }

private:
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    using KeySet = std::array<bool, static_cast<std::size_t>(Key::Count)>;
    KeySet held_{};      // down now
    KeySet pressed_{};   // pressed since the last reading
    KeySet released_{};  // released since the last reading
    KeySet spent_{};     // down, but its press went elsewhere
    KeySet spentAtRelease_{};
    KeySet reading_{};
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
