#pragma once
// The production services on Qt (the sound is in sdl_sound.h).

#include "platform/services.h"

#include <QElapsedTimer>
#include <array>
#include <cstdint>
#include <random>

class QKeyEvent;

namespace cw {

class SystemClock : public Clock {
public:
    SystemClock() { timer_.start(); }
    std::int64_t ticks() override { return timer_.elapsed() * 60 / 1000; }
    QDate today() override { return QDate::currentDate(); }
    void idle() override;

private:
    QElapsedTimer timer_;
};

class SystemRandom : public Random {
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed) : gen_(seed) {}
    double next() override { return dist_(gen_); }

private:
    std::mt19937_64 gen_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

// Feeds the keyboard state from the window's press and release events; the game
// polls it. Auto-repeat is ignored, whether or not the toolkit flags it: the X
// server repeats a held key as a release and a press with one and the same
// event time, which the toolkit flags only when it finds the press already
// queued behind the release; with detectable auto-repeat it repeats a held key
// as presses alone, which the keyboard takes as no new press. The window
// releases everything when it loses activation.
class KeyTracker : public Keyboard {
public:
    // Returns true when the event concerned one of the game's keys.
    bool handle(const QKeyEvent& e, bool pressed);
    // An event that went to another window of the game (a dialog, a menu):
    // a press there acts there and is spent for the game (Keyboard::spend), a
    // release lets go. Returns true for a press that is a repeat of a key the
    // game holds, or held when that window took the keys: it must act there
    // neither.
    bool handleElsewhere(const QKeyEvent& e, bool pressed);
    // The window loses the keys: every key is let go. When another window of
    // the game takes them, the keys the game held are carried over to it.
    void windowDeactivated(bool toOwnWindow);
    // The window has the keys again: the taps no reading has seen are dropped
    // (they were made elsewhere) and the keys held stay down.
    void windowActivated();
    static bool mapKey(int qtKey, Key& out);

private:
    bool take(const QKeyEvent& e, bool pressed, bool toGame);

    // Keys the game held when another window of the game took the keys,
    // until they are let go.
    std::array<bool, static_cast<std::size_t>(Key::Count)> carried_{};
    // The event time of each key's last release; 0, as events made by the
    // program itself carry, is no time.
    std::array<std::uint64_t, static_cast<std::size_t>(Key::Count)> releasedAt_{};
};

// Sound off: the script driver and headless runs use it.
class SilentSound : public SoundOutput {
public:
    void play(int, const QString&, int) override {}
    void load(int, const QString&) override {}
    void replay(int, int) override {}
};

}  // namespace cw
