#pragma once
// The production sound: the five players are the channels of SDL_mixer, a
// mixer made for games. Only this file's .cpp sees SDL; nothing above the
// platform does.

#include "platform/services.h"

#include <array>
#include <iosfwd>

struct Mix_Chunk;

namespace cw {

// Player n is mixer channel n: it holds one sound, a new sound on it takes
// the place of the old one and a replay restarts it from its beginning. The
// loudness v of 0..200 is v/200 of the mixer's full volume. Without an audio
// output the sound says so once, on the given stream, and then plays nothing.
// One instance at a time: SDL's audio is one per process.
class SdlSound : public SoundOutput {
public:
    // Opens the system's audio output; the notice goes to standard error.
    SdlSound();
    // Opens the output through the named SDL audio driver (nullptr: the one
    // SDL picks, which the SDL_AUDIODRIVER variable can name).
    SdlSound(const char* driver, std::ostream& notice);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(int player, const QString& file, int volume) override;
    void load(int player, const QString& file) override;
    void replay(int player, int volume) override;

private:
    bool open_ = false;
    std::array<Mix_Chunk*, 5> chunks_{};
};

}  // namespace cw
