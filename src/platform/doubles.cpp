/*
 * Implements the test doubles: ScriptedRandom hands out queued values, then the seeded generator
 * or an exception, and RecordingSound keeps each player's last file so replay can record it.
 */
#include "platform/doubles.h"

namespace cw {

double ScriptedRandom::next() {
    ++draws_;
    if (!queue_.empty()) {
        const double v = queue_.front();
        queue_.pop_front();
        return v;
    }
    // draws_ already counts this failing draw, so the message names its number.
    if (!fallback_)
        throw std::runtime_error("ScriptedRandom: draw number " + std::to_string(draws_) +
                                 " but no value was queued");
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
}

void RecordingSound::play(int player, const QString& file, int volume) {
    // at() throws for a player outside 0..4.
    loaded.at(player) = file;
    played.push_back({player, file, volume});
}

void RecordingSound::load(int player, const QString& file) { loaded.at(player) = file; }

void RecordingSound::replay(int player, int volume) {
    // A player with nothing loaded records no replay.
    if (!loaded.at(player).isEmpty()) played.push_back({player, loaded.at(player), volume});
}

}  // namespace cw
