#pragma once
// The production sound: the five players are the channels of SDL_mixer, a
// mixer made for games. Only this file's .cpp sees SDL; nothing above the
// platform does.

#include "platform/files.h"
#include "platform/services.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <span>
#include <string>

class QTimer;
struct Mix_Chunk;
struct SDL_Thread;

namespace cw {

// Player n is mixer channel n: it holds one sound, a new sound on it takes
// the place of the old one and a replay restarts it from its beginning. The
// loudness v of 0..200 is v/200 of the mixer's full volume.
//
// The game's thread never waits for the sound server. The output is opened
// on a thread of its own, started by open() (not when the sound is made, so
// the window shows its first frame first); the game's calls return at once
// meanwhile and play nothing, and the players keep what they are given.
//
// The sound looks after its output by itself, from a timer that open()
// starts on the game's thread (its event loop runs it) as well as at every
// call of the game: it sees an opening end, and an output that is lost (the sound
// server went away or restarted: SDL stops the device), without waiting for
// a sound. A lost output is closed off the game's thread too (SDL lets a
// closing output drain for two buffers) and opened again, one try as soon as
// it is closed, then at most one a second; so is an output that could not be
// opened at the start (no sound server yet, or one that hung and failed).
// Once an output has opened, the players load what they hold, so the first
// sound the game plays after a server answers is heard. The players keep
// their files across all of it: the footstep the game loaded once still
// plays after a reopening.
//
// What the player's terminal is told, one line per change: that the sound
// starts without an output, that an output was lost, that one is open (again),
// and that an opening still waits after a few seconds (said once, and not
// again until an output has opened; no other try starts while one waits).
// While an opening or a closing runs, nothing else touches SDL.
//
// Only a RIFF/WAVE file of PCM samples within bounds is decoded (see
// checkedWav); anything else is a sound that does not decode, which leaves
// its player empty and is said once per version of the file.
//
// One instance at a time: SDL's audio is one per process.
class SdlSound : public SoundOutput {
public:
    // Milliseconds from some start; paces the tries to open an output again.
    using Milliseconds = std::function<std::int64_t()>;
    // Runs on the opening's thread around each opening of the output and
    // calls open, which asks SDL for it; the default does only that. A test
    // holds an opening back with it, as a sound server that does not answer
    // would, and sees when one is over.
    using Opening = std::function<void(const std::function<void()>& open)>;

    // The system's audio output (the driver SDL picks, which the
    // SDL_AUDIODRIVER variable can name); notices go to standard error.
    SdlSound();
    // The output of the named SDL audio driver (nullptr: the one SDL picks),
    // notices on the given stream, time from the given clock (nothing: the
    // system's monotonic clock).
    SdlSound(const char* driver, std::ostream& notice, Milliseconds clock = {}, Opening opening = {});
    // Closes the output, waiting half a second at most; does not wait for an
    // opening under way: a thread that is still at work is left to end by
    // itself (an opening then asks SDL for nothing more, or closes what it
    // had opened), and the next sound's opening waits for it on its own thread.
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Starts opening the output, and looking after it; only the first call
    // does something.
    void open() override;

    void play(int player, const QString& file, int volume) override;
    void load(int player, const QString& file) override;
    void replay(int player, int volume) override;

private:
    // Missing: the first opening found no output; Lost: an open output was lost.
    // Both are tried again.
    enum class Output { NotYetOpened, Opening, Open, Lost, Missing };
    using Chunks = std::array<Mix_Chunk*, 5>;
    struct Job;

    void keepOutput();
    void startOpening();
    void startClosing();
    void finishJob();
    bool lost();
    void decode(int player);
    void unload(int player);
    void refuse(const QString& file, const FileStamp& stamp, const std::string& why);

    std::string driver_;  // empty: the one SDL picks (until the first opening tells which)
    std::ostream& notice_;
    Milliseconds clock_;
    Opening opening_;
    Output output_ = Output::NotYetOpened;
    std::int64_t lastTry_ = 0;   // when the last opening started
    unsigned device_ = 0;        // SDL's number of the open output (0: lost as it opened)
    std::unique_ptr<QTimer> watch_;
    bool saidWaiting_ = false;   // an opening was said to wait, and none has opened since
    std::shared_ptr<Job> job_;   // the opening or closing under way on worker_
    SDL_Thread* worker_ = nullptr;
    Chunks chunks_{};
    std::array<QString, 5> files_{};  // what each player was given, decoded or not
    std::map<QString, FileStamp> refused_;  // the version of each file that did not decode
};

// Checks the bytes of a sound file before anything decodes them (the bounds
// and the rules are in sdl_sound.cpp). An empty result when the file plays,
// wav then holding the same samples as a plain WAV file (a 16-byte format
// chunk, then the data chunk of whole frames), so the decoder sees exactly
// what was checked; otherwise why the file is refused.
std::string checkedWav(std::span<const char> file, QByteArray& wav);

}  // namespace cw
