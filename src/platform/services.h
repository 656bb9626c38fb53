#pragma once
// Floor 0, the platform: the thin layer over Qt (pictures and drawing, sound,
// files, keys, pointer, clock, random) with its test doubles. It uses Qt only.
//
// The services the game takes from the platform, as small interfaces. The Qt
// implementations live in qt_services.*, the test doubles in doubles.*.

#include <QDate>
#include <QPoint>
#include <QString>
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

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual bool isDown(Key k) const = 0;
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
};

}  // namespace cw
