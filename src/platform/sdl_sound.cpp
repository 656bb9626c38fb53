#include "platform/sdl_sound.h"

#include "platform/files.h"

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <iostream>

namespace cw {

namespace {

// 1024 frames at 44.1 kHz: about 23 ms of sound per buffer, so an effect starts
// within a couple of ticks of the call that plays it, with room for the mixing
// thread to be late now and then without a gap in the sound.
constexpr int Rate = 44100;
constexpr int BufferFrames = 1024;
constexpr int Players = 5;

bool validPlayer(int player) { return player >= 0 && player < Players; }

// ALSA writes each failed look for a sound card to standard error; the
// sound's own notice is the one line a machine without a device shows.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SdlSound::SdlSound() : SdlSound(nullptr, std::cerr) {}

SdlSound::SdlSound(const char* driver, std::ostream& notice) {
    // Only the audio part of SDL: it must not take over the process's signals
    // (Qt's event loop handles the window and quitting).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    snd_lib_error_set_handler(quietAlsa);
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, 2, BufferFrames, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0) {
            open_ = true;
            Mix_AllocateChannels(Players);
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!open_) {
        notice << "cryptwright: no audio output device found (" << SDL_GetError()
               << "); the game runs without sound" << std::endl;
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
}

SdlSound::~SdlSound() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk*& chunk : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlSound::load(int player, const QString& file) {
    if (!open_ || !validPlayer(player)) return;
    // The channel lets go of the old sound before it is freed; a file that
    // cannot be read (only a regular file is) or decoded leaves the player empty.
    Mix_HaltChannel(player);
    if (chunks_[player]) Mix_FreeChunk(chunks_[player]);
    chunks_[player] = nullptr;
    const std::optional<QByteArray> bytes = readRegularFile(file);
    if (!bytes || bytes->isEmpty()) return;
    chunks_[player] = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->constData(), int(bytes->size())), 1);
}

void SdlSound::play(int player, const QString& file, int volume) {
    load(player, file);
    replay(player, volume);
}

void SdlSound::replay(int player, int volume) {
    if (!open_ || !validPlayer(player) || !chunks_[player]) return;
    Mix_Volume(player, MIX_MAX_VOLUME * std::clamp(volume, 0, 200) / 200);
    Mix_PlayChannel(player, chunks_[player], 0);  // from the start, also when it is still sounding
}

}  // namespace cw
