#include "platform/sdl_sound.h"

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <SDL_mixer.h>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>

namespace cw {

namespace {

// 1024 frames at 44.1 kHz: about 23 ms of sound per buffer, so an effect starts
// within a couple of ticks of the call that plays it, with room for the mixing
// thread to be late now and then without a gap in the sound.
constexpr int Rate = 44100;
constexpr int BufferFrames = 1024;
constexpr int Players = 5;

// An output that is lost, or could not be opened, is tried again at most this
// often.
constexpr std::int64_t RetryMs = 1000;
// How often the sound looks after its output between the game's calls: an
// opening or a closing that has ended, an output that was lost.
constexpr std::chrono::milliseconds WatchInterval{50};
// An opening that has not ended after this long is said to wait (a sound
// server opens an output in some tens of milliseconds, one starting up in a
// second or so).
constexpr std::int64_t WaitingMs = 3000;
// Quitting waits this long at most for the output to close (it drains for
// two buffers, some 50 ms).
constexpr std::chrono::milliseconds QuitWait{500};

// The bounds of a sound file. The game's own sounds are 16-bit mono WAV files
// at 44.1 kHz, under two seconds and 160 KB each; four seconds of CD-quality
// stereo still fit in the size bound. Within these bounds the decoding and the
// conversion to the mixer's format take a few milliseconds (the conversion of
// an 8 kHz or a 192 kHz file costs most), and the decoded sound under 1 MB.
constexpr qint64 MaxFileBytes = 1024 * 1024;
constexpr std::uint32_t MinRate = 8000;
constexpr std::uint32_t MaxRate = 192000;
constexpr std::uint32_t MaxSeconds = 4;

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

bool validPlayer(int player) { return player >= 0 && player < Players; }

std::int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// ALSA writes each failed look for a sound card to standard error; while the
// output is being opened the sound's own notice is the one line a machine
// without a device shows. Afterwards ALSA speaks again.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

std::uint16_t u16(const char* p) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

std::uint32_t u32(const char* p) { return u16(p) | static_cast<std::uint32_t>(u16(p + 2)) << 16; }

void put16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// The number SDL gave the mixer's output: the one audio device of this
// process that is not stopped. 0 when none is: it was lost as it opened.
unsigned openDevice() {
    for (SDL_AudioDeviceID id = 1; id < 64; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    }
    return 0;
}

// Opens the output through the named driver (empty: the one SDL picks) and
// says which driver opened it and SDL's number of the device, or why none did.
bool openOutput(const std::string& driver, std::string& opened, unsigned& device, std::string& error) {
    // Only the audio part of SDL: it must not take over the process's signals
    // (Qt's event loop handles the window and quitting). Once an output has
    // been opened, every later opening goes through the driver that opened
    // it: a lost sound server is waited for, not replaced by another way out.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    snd_lib_error_set_handler(quietAlsa);
    bool ok = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        ok = Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, 2, BufferFrames, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0;
        if (!ok) {
            error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    } else {
        error = SDL_GetError();
    }
    snd_lib_error_set_handler(nullptr);
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) {
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        return false;
    }
    Mix_AllocateChannels(Players);
    if (const char* name = SDL_GetCurrentAudioDriver()) opened = name;
    device = openDevice();
    return true;
}

// Starts task on a thread of SDL's making: SDL frees what it keeps for a
// thread (its error text) when one of its own ends, and keeps it for good for
// a thread of another making. Null when no thread could be made.
SDL_Thread* startThread(std::function<void()> task) {
    auto owned = std::make_unique<std::function<void()>>(std::move(task));
    SDL_Thread* thread = SDL_CreateThread(
        [](void* data) {
            const std::unique_ptr<std::function<void()>> task(static_cast<std::function<void()>*>(data));
            (*task)();
            return 0;
        },
        "cryptwright sound", owned.get());
    if (thread) owned.release();
    return thread;
}

// The SDL work of the sound's own threads, one at a time, also across
// sounds: the opening of a new sound waits, on its thread, for an opening or
// a closing that the sound before it left behind.
std::mutex& threadWork() {
    static auto* work = new std::mutex;  // never destroyed: a thread left behind may hold it at exit
    return *work;
}

// Lets go of the sounds and closes the output, and SDL's audio with it.
void closeOutput(const std::array<Mix_Chunk*, Players>& chunks) {
    Mix_HaltChannel(-1);  // the channels let go of the sounds before they are freed
    for (Mix_Chunk* chunk : chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace

// The header's size fields are taken as decoders take them: the RIFF chunk
// ends at its declared size, or at the file's end when that size is 0, too
// small to hold the form type, or past the file (a stream's all-ones, a file
// cut short); a chunk that starts before that end is read, its header from the
// file even where the declared end cuts it; each chunk holds what the file
// holds of its declared size (the data chunk of a file cut short plays the
// whole frames there are), and a chunk running past the end ends the walk. The
// samples are frames of their channels and bits: a block size smaller than
// that is taken as the frame (the decoder plays a block that divides the frame
// so), a larger one is refused, as the decoder refuses it. Otherwise only what
// the file is (no RIFF/WAVE file of PCM or float samples) and its bounds refuse
// it.
std::string checkedWav(std::span<const char> file, QByteArray& wav) {
    const char* b = file.data();
    const qint64 size = qint64(file.size());
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        return "not a RIFF/WAVE file";
    const qint64 riff = u32(b + 4);
    const qint64 end = riff < 4 || riff > size - 8 ? size : 8 + riff;

    const char* fmt = nullptr;
    qint64 fmtSize = 0;
    qint64 data = -1, dataSize = 0;
    bool cut = false;  // a chunk runs past the file's end
    for (qint64 at = 12; at < end && at + 8 <= size;) {
        const qint64 body = at + 8;
        const qint64 chunk = u32(b + at + 4);
        const qint64 held = std::min(chunk, size - body);
        if (!fmt && std::memcmp(b + at, "fmt ", 4) == 0) {
            fmt = b + body;
            fmtSize = held;
        } else if (data < 0 && std::memcmp(b + at, "data", 4) == 0) {
            data = body;
            dataSize = held;
        }
        cut = held < chunk;
        at = body + chunk + (chunk & 1);
    }
    if (!fmt) return cut ? "a chunk runs past the end of the file before the format chunk" : "no format chunk";
    if (data < 0) return cut ? "a chunk runs past the end of the file before the data chunk" : "no data chunk";
    if (fmtSize < 16) return "a format chunk of " + std::to_string(fmtSize) + " bytes";

    std::uint16_t format = u16(fmt);
    const std::uint16_t channels = u16(fmt + 2);
    const std::uint32_t rate = u32(fmt + 4);
    const std::uint16_t blockAlign = u16(fmt + 12);
    const std::uint16_t bits = u16(fmt + 14);
    if (format == FormatExtensible) {
        // The real format is the first two bytes of the sub-format's GUID.
        if (fmtSize < 40 || u16(fmt + 16) < 22) return "an extensible format chunk that is too short";
        format = u16(fmt + 24);
    }
    if (format != FormatPcm && format != FormatFloat)
        return "samples of format " + std::to_string(format) + ", not PCM";
    if (channels < 1 || channels > 2) return std::to_string(channels) + " channels";
    if (rate < MinRate || rate > MaxRate) return "a sample rate of " + std::to_string(rate) + " Hz";
    const bool bitsOk = format == FormatFloat ? bits == 32 : bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!bitsOk) return std::to_string(bits) + "-bit samples";
    const std::uint32_t frameBytes = channels * bits / 8u;
    if (blockAlign > frameBytes)
        return "a block size of " + std::to_string(blockAlign) + " bytes, larger than a frame of " +
               std::to_string(frameBytes) + " bytes";
    const qint64 frames = dataSize / frameBytes;
    if (frames == 0) return "no samples";
    if (frames > qint64(MaxSeconds) * rate) return "longer than " + std::to_string(MaxSeconds) + " seconds";

    const auto dataBytes = static_cast<std::uint32_t>(frames * frameBytes);
    wav.clear();
    wav.reserve(44 + qsizetype(dataBytes));
    wav.append("RIFF", 4);
    put32(wav, 36 + dataBytes);
    wav.append("WAVEfmt ", 8);
    put32(wav, 16);
    put16(wav, format);
    put16(wav, channels);
    put32(wav, rate);
    put32(wav, rate * frameBytes);
    put16(wav, static_cast<std::uint16_t>(frameBytes));
    put16(wav, bits);
    wav.append("data", 4);
    put32(wav, dataBytes);
    wav.append(b + data, qsizetype(dataBytes));
    return {};
}

// An opening or a closing of the output, on a thread of its own. The thread
// shares it with the sound, and may outlive the sound: an opening left
// waiting for a sound server, or a closing held up by one, when the game quits.
// Whether the job's outcome is the sound's or nobody's is settled once, under
// its lock: the thread ends it, or the sound leaves it, whichever comes first.
struct SdlSound::Job {
    bool opening = false;
    // An opening's outcome, written before it ends.
    bool opened = false;
    std::string driver;   // the driver that opened it
    unsigned device = 0;  // SDL's number of the device
    std::string error;    // why it did not open

    bool over() const { return done_; }
    // The thread's work is over. False when the sound has left it: then what
    // the work made is nobody's, and the thread undoes it.
    bool end() {
        std::lock_guard lock(m_);
        if (abandoned_) return false;
        done_ = true;
        ended_.notify_all();
        return true;
    }
    // The sound leaves the job to its thread. False when it had already ended:
    // then its outcome is still the sound's.
    bool abandon() {
        std::lock_guard lock(m_);
        if (done_) return false;
        abandoned_ = true;
        return true;
    }
    bool abandoned() {
        std::lock_guard lock(m_);
        return abandoned_;
    }
    bool waitFor(std::chrono::milliseconds time) {
        std::unique_lock lock(m_);
        return ended_.wait_for(lock, time, [this] { return done_.load(); });
    }

private:
    std::atomic<bool> done_{false};
    bool abandoned_ = false;  // the sound is gone: ask SDL for nothing more
    std::mutex m_;
    std::condition_variable ended_;
};

SdlSound::SdlSound() : SdlSound(nullptr, std::cerr) {}

SdlSound::SdlSound(const char* driver, std::ostream& notice, Milliseconds clock, Opening opening)
    : driver_(driver ? driver : ""),
      notice_(notice),
      clock_(clock ? std::move(clock) : steadyMilliseconds),
      opening_(opening ? std::move(opening) : [](const std::function<void()>& open) { open(); }) {}

SdlSound::~SdlSound() {
    // Quitting does not wait for the sound server: an opening that waits for
    // it, or a closing that it holds up for longer than a moment, is left to
    // its thread, and nothing here touches the output then.
    watch_.reset();
    const auto leave = [this] {
        if (!job_->abandon()) return false;
        SDL_DetachThread(worker_);
        return true;
    };
    if (job_) {
        if ((job_->opening || !job_->waitFor(QuitWait)) && leave()) return;
        SDL_WaitThread(worker_, nullptr);
        if (job_->opening && job_->opened) output_ = Output::Open;
        job_.reset();
    }
    if (output_ != Output::Open) return;
    startClosing();
    if (job_->waitFor(QuitWait) || !leave()) SDL_WaitThread(worker_, nullptr);
}

void SdlSound::open() {
    if (output_ != Output::NotYetOpened) return;
    output_ = Output::Opening;
    startOpening();
    watch_ = std::make_unique<QTimer>();
    QObject::connect(watch_.get(), &QTimer::timeout, [this] { keepOutput(); });
    watch_->start(WatchInterval);
}

void SdlSound::startOpening() {
    lastTry_ = clock_();
    auto job = std::make_shared<Job>();
    job->opening = true;
    job_ = job;
    worker_ = startThread([job, driver = driver_, opening = opening_] {
        opening([&] {
            std::lock_guard lock(threadWork());
            if (job->abandoned()) return;
            job->opened = openOutput(driver, job->driver, job->device, job->error);
            // Opened for a sound that is gone: nobody would close it.
            if (!job->end() && job->opened) closeOutput({});
        });
        job->end();
    });
    if (!worker_) {
        job->error = SDL_GetError();
        job->end();
    }
}

void SdlSound::startClosing() {
    auto job = std::make_shared<Job>();
    job_ = job;
    worker_ = startThread([job, chunks = chunks_] {
        std::lock_guard lock(threadWork());
        closeOutput(chunks);
        job->end();
    });
    if (!worker_) {
        closeOutput(chunks_);
        job->end();
    }
    chunks_ = {};
}

void SdlSound::finishJob() {
    SDL_WaitThread(worker_, nullptr);
    worker_ = nullptr;
    const std::shared_ptr<Job> job = std::move(job_);
    if (!job->opening) return;
    if (!job->opened) {
        if (output_ == Output::Opening) {
            output_ = Output::Missing;
            notice_ << "cryptwright: no audio output device found (" << job->error
                    << "); the game plays on without sound until one appears" << std::endl;
        }
        return;  // tried again
    }
    if (driver_.empty()) driver_ = job->driver;
    if (output_ == Output::Lost) notice_ << "cryptwright: the audio output is open again" << std::endl;
    else if (output_ == Output::Missing || saidWaiting_) notice_ << "cryptwright: the audio output is open" << std::endl;
    saidWaiting_ = false;
    output_ = Output::Open;
    device_ = job->device;
    for (int player = 0; player < Players; ++player) decode(player);
}

bool SdlSound::lost() {
    // SDL stops a device it has lost (and says so with an event too, which
    // nobody here reads: the queue is only kept from growing). A device that
    // plays is not lost, whatever an event left from the output before a
    // reopening says.
    SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
    return device_ == 0 || SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

void SdlSound::keepOutput() {
    if (job_ && !job_->over()) {
        if (job_->opening && !saidWaiting_ && clock_() - lastTry_ >= WaitingMs) {
            saidWaiting_ = true;
            notice_ << "cryptwright: the audio output does not answer; the game plays on without sound until it does"
                    << std::endl;
        }
        return;
    }
    if (job_) finishJob();
    if (output_ == Output::Open) {
        if (!lost()) return;
        notice_ << "cryptwright: the audio output was lost; the game opens it again when it comes back" << std::endl;
        // Closing lets the dead output drain for two buffers (some 50 ms).
        output_ = Output::Lost;
        startClosing();
        lastTry_ = clock_() - RetryMs;  // the first try as soon as it is closed
        return;
    }
    const bool without = output_ == Output::Lost || output_ == Output::Missing;
    if (without && clock_() - lastTry_ >= RetryMs) startOpening();
}

void SdlSound::unload(int player) {
    // The channel lets go of the sound before it is freed.
    Mix_HaltChannel(player);
    if (chunks_[player]) Mix_FreeChunk(chunks_[player]);
    chunks_[player] = nullptr;
}

void SdlSound::refuse(const QString& file, const FileStamp& stamp, const std::string& why) {
    refused_[file] = stamp;
    notice_ << "cryptwright: " << file.toStdString() << ": the sound does not decode (" << why
            << "); it plays nothing" << std::endl;
}

void SdlSound::decode(int player) {
    unload(player);
    const QString& file = files_[player];
    if (file.isEmpty()) return;
    // A file that cannot be read (only a regular file is) leaves the player
    // empty without a word, as a missing one does. A version of a file that
    // was refused is not looked into again: the stat tells it.
    const std::optional<FileStamp> stamp = regularFileStamp(file);
    if (!stamp) return;
    const auto known = refused_.find(file);
    if (known != refused_.end() && known->second == *stamp) return;
    if (stamp->size > MaxFileBytes) return refuse(file, *stamp, "larger than 1 MiB");
    FileStamp read;
    const std::optional<QByteArray> bytes = readRegularFile(file, MaxFileBytes + 1, &read);
    if (!bytes) return;
    if (bytes->size() > MaxFileBytes) return refuse(file, read, "larger than 1 MiB");
    QByteArray wav;
    const std::string why = checkedWav({bytes->constData(), std::size_t(bytes->size())}, wav);
    if (!why.empty()) return refuse(file, read, why);
    chunks_[player] = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.constData(), int(wav.size())), 1);
    if (!chunks_[player]) return refuse(file, read, SDL_GetError());
    refused_.erase(file);
}

void SdlSound::load(int player, const QString& file) {
    if (!validPlayer(player)) return;
    keepOutput();
    files_[player] = file;
    if (output_ == Output::Open) decode(player);
}

void SdlSound::play(int player, const QString& file, int volume) {
    load(player, file);
    replay(player, volume);
}

void SdlSound::replay(int player, int volume) {
    if (!validPlayer(player)) return;
    keepOutput();
    if (output_ != Output::Open || !chunks_[player]) return;
    Mix_Volume(player, MIX_MAX_VOLUME * std::clamp(volume, 0, 200) / 200);
    Mix_PlayChannel(player, chunks_[player], 0);  // from the start, also when it is still sounding
}

}  // namespace cw
