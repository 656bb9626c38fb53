#pragma once
// Test doubles of the platform services: deterministic and inspectable.

#include "platform/services.h"

#include <array>
#include <deque>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

namespace cw {

// Values queued by a test come out first, in order. When the queue is empty the
// stream either fails loudly (the default: a test made an unexpected draw) or
// falls back to a seeded generator.
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::uint64_t fallbackSeed) : fallback_(true), gen_(fallbackSeed) {}
    // Switches the fallback generator on (seeded) or off (strict: an empty queue throws).
    void allowFallback(std::uint64_t seed) { fallback_ = true; gen_.seed(seed); }
    void strict() { fallback_ = false; }
    void push(double v) { queue_.push_back(v); }
    void push(std::initializer_list<double> vs) { for (double v : vs) queue_.push_back(v); }
    std::size_t remaining() const { return queue_.size(); }
    int draws() const { return draws_; }
    double next() override;

private:
    std::deque<double> queue_;
    bool fallback_ = false;
    std::mt19937_64 gen_;
    int draws_ = 0;
};

// A clock that moves only when told; idle() advances one tick so waits end.
class FakeClock : public Clock {
public:
    std::int64_t now = 0;
    QDate date{2026, 1, 15};
    std::int64_t ticks() override { return now; }
    QDate today() override { return date; }
    void idle() override { ++now; }
};

// Keys pressed and released by a test or a script.
class FakeKeyboard : public Keyboard {
public:
    void set(Key k, bool down) {
        if (down) press(k);
        else release(k);
    }
};

class FakePointer : public Pointer {
public:
    QPoint p{0, 0};
    QPoint pos() const override { return p; }
};

// Records every sound started: which file on which player at which volume.
class RecordingSound : public SoundOutput {
public:
    struct Played { int player; QString file; int volume; };
    std::vector<Played> played;
    std::array<QString, 5> loaded;
    void play(int player, const QString& file, int volume) override;
    void load(int player, const QString& file) override;
    void replay(int player, int volume) override;
};

}  // namespace cw
