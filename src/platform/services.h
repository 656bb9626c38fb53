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
#include <optional>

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
// moment or was pressed for the game at any time since the reading before, so
// a tap that begins and ends between two polls is still seen, by one reading.
// A key that a reading saw down and that has been let go since is up in the
// next reading, whatever came after the release: a press that followed is
// seen by the reading after that. So two presses never merge into one.
//
// Physical keys and game keys. The window system names each physical key by
// a code (1..255; 0: a key event without one, as a program makes itself) and
// each event by what the keyboard names the key at that moment. A physical
// key holds the game key its press named until it is let go, whatever it
// names by then (a group switch, Num Lock, Shift): its repeats add nothing,
// and its release lets go of what it holds. A game key is down while any
// physical key holds it; a press of a game key already down (a second key of
// one game key, as the keypad's Down beside Down) adds nothing, and the key is
// down until the last of them is let go. A physical key that names no game
// key is counted all the same, where the window system's own events count the
// keys: its repeats then start nothing either.
//
// Whose a press is (Owner), wherever its release went:
// - A press the game's window got is the game's. While another window of the
//   game (a dialog, a menu) has the keys, a key the game holds stays the
//   game's press: that window must not act on its repeats.
// - A press that went to another window of the game, or that no window got (a
//   menu's shortcut took it, a modal dialog blocked it), has acted there or
//   nowhere: the key is spent, up in every reading until it is let go and
//   pressed again.
// - Where the window system's own events count the keys, in its order, before
//   the toolkit routes them (X11, Wayland), a press awaits the toolkit's
//   delivery (Where::Pending; delivered): the game's once it reaches the
//   game's window, spent if it reaches another window. The toolkit delivers
//   the presses in their order: a delivery settles every older press still
//   awaiting one as delivered nowhere.
// - A press the window system says it made itself (its repeat) is never a new
//   press. Of a physical key no event of which the game has seen (pressed
//   while another application had the keys), it shows that the key is held:
//   held as the game's from now, with no press of its own; the key poll's
//   held-key rule says whether it acts.
// - While another application has the keys, a key keeps its state: the front
//   end hands the window system's own record of the keys that are down to
//   followRecord as a window of the game gets the keys back. A key down here
//   and up there is let go; a key up here and down there is held as the
//   game's, as above. Where it has no such record, the front end lets go of
//   every key as the game loses the keys (releaseAll). A record can come
//   before the window system has put back the keys still held (XWayland):
//   its repeat of a key the record let go, or a later record that has it
//   down again, holds it on, spent: it acted before.
// The window system stamps its events with a time in milliseconds (0: none;
// the time wraps at 2^32). A release and a press of one key at one time are
// the window system's repeat: the key is held again as it was. The times also
// tell which press the toolkit delivers.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    enum class Where { Game, Elsewhere, Pending };

    // A press of game key k, to the game's window, to another window of the
    // game, or yet to be delivered by the toolkit (Pending), by the physical
    // key `code`. `repeat`: the window system made the press itself, no key
    // went down. Returns whether the key is now held as the game's press: for
    // one that went to another window, that window must not act on it (a
    // repeat of a key the game holds).
    bool press(Key k, Where where = Where::Game, std::uint64_t time = 0, std::uint32_t code = 0, bool repeat = false);
    // A press of the physical key `code` that names game key `name`, or none.
    bool pressCode(std::uint32_t code, std::optional<Key> name, Where where, std::uint64_t time, bool repeat);
    // A press the window system says the keyboard made (not its repeat), of a
    // key that may still be down: its release went where no window of the
    // game saw it. The same press seen again on its way changes nothing.
    bool pressAnew(Key k, Where where, std::uint64_t time, std::uint32_t code = 0);
    // The toolkit delivered the press of `code` at `time` to the game's window
    // or to another window of the game. Returns whether that window must not
    // act on it: a repeat of a key the game holds.
    bool delivered(std::uint32_t code, std::uint64_t time, Where where);
    // Lets go of game key k, whatever holds it.
    void release(Key k, std::uint64_t time = 0);
    // Lets go of the physical key and of the game key it holds; whether it
    // held one.
    bool releaseCode(std::uint32_t code, std::uint64_t time = 0);
    // The window system's own record of the keys that are down (`down`), in
    // the order of its events; `name` names a physical key the record has down
    // and the game has not seen.
    void followRecord(const std::function<bool(std::uint32_t code)>& down,
                      const std::function<std::optional<Key>(std::uint32_t code)>& name);
    // Lets go of every key and forgets the presses no reading has seen yet.
    void releaseAll();
    // Forgets the presses no reading has seen yet; the keys held stay down.
    void dropUnreadPresses();
    // Takes the reading for one poll.
    void latch();
    // Whether the key is down in the last reading.
    bool isDown(Key k) const { return at(k).reading; }
    // Whether the key is down now as the game's press (held and not spent).
    bool heldForGame(Key k) const { return isHeld(at(k)) && at(k).owner == Owner::Game; }

    // Presses awaiting the toolkit's delivery at most; a press still waiting
    // when one more comes went nowhere.
    static constexpr std::size_t kAwaitedPresses = 32;

private:
    enum class Owner : std::uint8_t {
        Game,       // the game's press
        Elsewhere,  // acted in another window of the game, or nowhere: spent
        Awaiting,   // not yet delivered by the toolkit
    };
    struct State {
        Owner owner = Owner::Game;     // whose the press that holds the key down is
        bool heldNameless = false;     // held by a key event without a code
        int codes = 0;                 // the physical keys that hold it
        bool pressed = false;          // pressed for the game since the last reading
        bool released = false;         // let go since the last reading
        bool reading = false;          // down in the last reading
        std::uint64_t pressedAt = 0;   // the time of the press that holds it
        std::uint64_t releasedAt = 0;  // its last release: the time,
        std::uint32_t releasedBy = 0;  // the physical key let go,
        Owner ownerAtRelease = Owner::Game;  // and whose it was then
    };
    struct Code {
        bool down = false;               // held, as far as the game's windows have seen
        std::optional<Key> key;          // the game key its press named
        bool letGoByRecord = false;      // the record let go of it while it held a key
    };
    // A press awaiting the toolkit's delivery, oldest first.
    struct Awaited {
        std::uint32_t code = 0;
        std::uint64_t time = 0;
        std::optional<Key> key;
    };
    // How a physical key came to hold a game key.
    enum class Hold { Press, Shown };  // its press; a repeat or the record
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    State& at(Key k) { return keys_[index(k)]; }
    const State& at(Key k) const { return keys_[index(k)]; }
    static bool isHeld(const State& s) { return s.heldNameless || s.codes > 0; }
    bool hold(Key k, std::uint32_t code, Hold how, Where where, std::uint64_t time, bool letGoByRecord);
    void letGo(Key k, std::uint32_t code, std::uint64_t time);
    void await(std::uint32_t code, std::uint64_t time, std::optional<Key> key);
    void settle(const Awaited& press, Where where);

    std::array<State, static_cast<std::size_t>(Key::Count)> keys_{};
    std::array<Code, 256> codes_{};
    std::array<Awaited, kAwaitedPresses> awaited_{};
    std::size_t awaitedCount_ = 0;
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
