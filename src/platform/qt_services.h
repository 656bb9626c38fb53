#pragma once
// The production services on Qt (the sound is in sdl_sound.h).

#include "platform/services.h"

#include <QElapsedTimer>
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

// Translates the toolkit's key events of the game's windows for the keyboard
// (Keyboard), which keeps the keys' state. Auto-repeat is no press, whether or
// not the toolkit flags it: the X server repeats a held key as a release and a
// press with one and the same event time, which the toolkit flags only when it
// finds the press already queued behind the release; with detectable
// auto-repeat, and on other window systems, it repeats a held key as presses
// alone, which the keyboard takes as no new press.
//
// An event can be seen more than once on its way (by each widget it passes):
// each sighting after the first finds the key as the first left it and changes
// nothing. Where the window system's own key events count the keys (on X11
// and on Wayland, read beside the toolkit), the toolkit's say only where each
// press went (countEvents(false)): to the game's window, to another window of
// the game, or to none (a menu's shortcut took it, a modal dialog blocked it).
// Counting itself, the toolkit lets go of a key by its release's code: the
// name of a held key can change under it.
class ToolkitKeyTranslator {
public:
    explicit ToolkitKeyTranslator(Keyboard& keys) : keys_(keys) {}
    // Whether the toolkit's events count the keys (the default).
    void countEvents(bool on) { counting_ = on; }
    // Whether the toolkit makes the key repeats itself and flags each one (on
    // Wayland, where the game's own keyboard cannot be had): a press it does
    // not flag is then a new press, also of a key that is down
    // (Keyboard::pressAnew).
    void flagsEveryRepeat(bool on) { flagsEveryRepeat_ = on; }
    // A key event that went to the game's window. Returns whether it is one of
    // the game's keys; the window passes the others on.
    bool takeForGame(const QKeyEvent& e);
    // A key event on its way to another window of the game (a dialog, a menu):
    // a press there acts there and is spent for the game; a release lets go.
    // Returns whether that window must not get the event: a press that is the
    // game's (a repeat of a key the game holds).
    bool takeElsewhere(const QKeyEvent& e);
    static bool mapKey(int qtKey, Key& out);

private:
    // Counts the event of game key k; for a press, returns whether the key is
    // the game's (Keyboard::press), for a release false.
    bool take(const QKeyEvent& e, Key k, Keyboard::Where where);

    Keyboard& keys_;
    bool counting_ = true;
    bool flagsEveryRepeat_ = false;
};

// Sound off: the script driver and headless runs use it.
class SilentSound : public SoundOutput {
public:
    void play(int, const QString&, int) override {}
    void load(int, const QString&) override {}
    void replay(int, int) override {}
};

}  // namespace cw
