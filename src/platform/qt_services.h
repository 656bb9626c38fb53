#pragma once
// The production services on Qt.

#include "platform/services.h"

#include <QElapsedTimer>
#include <array>
#include <iosfwd>
#include <memory>
#include <random>

class QSoundEffect;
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
// polls it. Auto-repeat is ignored; the window releases everything when it
// loses activation.
class KeyTracker : public Keyboard {
public:
    // Returns true when the event concerned one of the game's keys.
    bool handle(const QKeyEvent& e, bool pressed);
    static bool mapKey(int qtKey, Key& out);
};

// The five players on Qt. Without an audio output device the sound says so
// once, on the given stream, and then plays nothing.
class QtSound : public SoundOutput {
public:
    // Looks for an audio output device once; the notice goes to standard error.
    QtSound();
    QtSound(bool haveDevice, std::ostream& notice);
    ~QtSound() override;
    void play(int player, const QString& file, int volume) override;
    void load(int player, const QString& file) override;
    void replay(int player, int volume) override;

private:
    bool silent_ = false;
    std::array<std::unique_ptr<QSoundEffect>, 5> players_;
};

// Sound off: the script driver and headless runs use it.
class SilentSound : public SoundOutput {
public:
    void play(int, const QString&, int) override {}
    void load(int, const QString&) override {}
    void replay(int, int) override {}
};

}  // namespace cw
