#include "platform/sdl_sound.h"
#include "hang_guard.h"
#include "recording_host.h"
#include "shell/sound.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>
#include <unistd.h>

namespace cw {
namespace {

struct SoundFixture : test::HostedGame {
    Window1* w = nullptr;
    SoundFixture() {
        w = &make(true);
        QDir(dir.path()).mkpath("fdat/snd");
    }
    QString file(int n) const { return dir.path() + "/fdat/snd/" + soundFileName(n); }
    void provide(std::initializer_list<int> numbers) {
        for (int n : numbers) {
            QFile f(file(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    const RecordingSound::Played& last() const { return sound.played.back(); }
};

TEST(Sound, FileNames) {
    const std::pair<int, const char*> cases[] = {
        {0, "oto00.wav"}, {4, "oto04.wav"}, {5, "oto05.wav"}, {9, "oto09.wav"},
        {10, "oto10.wav"}, {36, "oto36.wav"}, {122, "oto122.wav"}};
    for (const auto& [n, name] : cases) EXPECT_EQ(soundFileName(n), name);
}

TEST(Sound, EffectsTakeTurnsOnPlayersZeroToTwo) {
    SoundFixture f;
    f.provide({5, 36, 122, 9});
    for (int n : {5, 36, 122, 9}) knoto(*f.w, n);
    ASSERT_EQ(f.sound.played.size(), 4u);
    const int players[] = {0, 1, 2, 0};
    const int numbers[] = {5, 36, 122, 9};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.sound.played[i].player, players[i]);
        EXPECT_EQ(f.sound.played[i].file, f.file(numbers[i]));
        EXPECT_EQ(f.sound.played[i].volume, 200);
    }
    EXPECT_EQ(f.w->ddd(NextSoundPlayer), 1);
}

TEST(Sound, MissingFilesPlayNothingAndKeepTheTurn) {
    SoundFixture f;
    f.provide({7});
    f.w->ddd(NextSoundPlayer) = 2;
    knoto(*f.w, 8);                                      // no such file
    QDir(f.dir.path()).mkpath("fdat/snd/oto09.wav");    // a folder in its place
    knoto(*f.w, 9);
    ASSERT_EQ(mkfifo(QFile::encodeName(f.file(10)).constData(), 0600), 0);  // a FIFO in its place
    knoto(*f.w, 10);
    EXPECT_TRUE(f.sound.played.empty());
    EXPECT_EQ(f.w->ddd(NextSoundPlayer), 2);
    knoto(*f.w, 7);
    ASSERT_EQ(f.sound.played.size(), 1u);
    EXPECT_EQ(f.last().player, 2);
    EXPECT_EQ(f.w->ddd(NextSoundPlayer), 0);

    // Without the snd folder (or with a file in its place) nothing plays.
    QDir(f.dir.path() + "/fdat/snd").removeRecursively();
    QFile(f.dir.path() + "/fdat/snd").open(QIODevice::WriteOnly);
    knoto(*f.w, 7);
    EXPECT_EQ(f.sound.played.size(), 1u);
    EXPECT_EQ(f.w->ddd(NextSoundPlayer), 0);
}

TEST(Sound, FootstepIsLoadedOnceIntoPlayerFourAndNeverTakesATurn) {
    SoundFixture f;
    knoto(*f.w, 4);  // before the loading screen has finished: silent
    knoto5(*f.w);    // no oto04.wav yet: nothing loaded
    knoto(*f.w, 4);
    EXPECT_TRUE(f.sound.played.empty());
    EXPECT_TRUE(f.sound.loaded[4].isEmpty());

    f.provide({4});
    knoto5(*f.w);
    EXPECT_EQ(f.sound.loaded[4], f.file(4));
    EXPECT_TRUE(f.sound.played.empty());
    knoto(*f.w, 4);
    knoto(*f.w, 4);
    ASSERT_EQ(f.sound.played.size(), 2u);
    EXPECT_EQ(f.last().player, FootstepPlayer);
    EXPECT_EQ(f.last().file, f.file(4));
    EXPECT_EQ(f.w->ddd(NextSoundPlayer), 0);
}

TEST(Sound, VolumeMenuMovesTheMarkAndSetsTheVolumeOfTheNextSound) {
    SoundFixture f;
    f.provide({4, 27});
    knoto5(*f.w);
    f.host.checked.clear();
    const int volumes[] = {200, 150, 100, 50, 0};
    for (int i : {4, 2, 0, 3, 1}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(musicvolAction(*f.w, i));
        EXPECT_EQ(f.host.checked.back(), i);
        EXPECT_EQ(f.w->setd(VolumeStep), i);
        knoto(*f.w, 27);
        EXPECT_EQ(f.last().volume, volumes[i]);
        knoto(*f.w, 4);
        EXPECT_EQ(f.last().volume, volumes[i]);
    }
    // There are only five items.
    f.host.checked.clear();
    musicvolAction(*f.w, 5);
    musicvolAction(*f.w, -1);
    EXPECT_TRUE(f.host.checked.empty());
    EXPECT_EQ(f.w->setd(VolumeStep), 1);
}

TEST(Sound, ExactlyOneVolumeItemCarriesTheMark) {
    for (int i = 0; i < 5; ++i) {
        const auto marks = volumeCheckMarks(i);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(marks[k], k == i);
    }
    for (int i : {-1, 5}) {
        const auto marks = volumeCheckMarks(i);
        EXPECT_EQ(std::count(marks.begin(), marks.end(), true), 0);
    }
}

// The sound output opens its device through an SDL audio driver the test
// names, so each path runs whatever the machine has: a driver that cannot be
// opened stands for a machine without an audio device, SDL's dummy driver
// (which plays into nothing) for one with a device.
//
// The output is opened on a thread of its own; a test sees its openings
// through Openings: while held, each waits at its start, as one waiting for
// a sound server that does not answer (or only those from the n-th on); and
// the test can wait until a number of them have begun or are over (then SDL
// is the test's again).
class Openings {
public:
    SdlSound::Opening opening() const {
        return [s = state_](const std::function<void()>& open) {
            {
                std::unique_lock lock(s->m);
                const int number = ++s->begun;
                s->changed.notify_all();
                s->changed.wait(lock, [&] { return !s->held || number < s->heldFrom; });
            }
            open();
            std::lock_guard lock(s->m);
            ++s->over;
            s->changed.notify_all();
        };
    }
    void hold(bool held) {
        std::lock_guard lock(state_->m);
        state_->held = held;
        state_->heldFrom = 1;
        state_->changed.notify_all();
    }
    // Lets the openings before the n-th go; the n-th and later are held.
    void holdFrom(int n) {
        std::lock_guard lock(state_->m);
        state_->held = true;
        state_->heldFrom = n;
        state_->changed.notify_all();
    }
    // Whether n openings have begun (are over) within a generous time.
    bool begun(int n) const { return waitFor([&] { return state_->begun >= n; }); }
    bool over(int n) const { return waitFor([&] { return state_->over >= n; }); }
    int count() const {
        std::lock_guard lock(state_->m);
        return state_->begun;
    }

private:
    struct State {
        std::mutex m;
        std::condition_variable changed;
        int begun = 0, over = 0;
        bool held = false;
        int heldFrom = 1;
    };
    bool waitFor(const std::function<bool()>& done) const {
        std::unique_lock lock(state_->m);
        return state_->changed.wait_for(lock, std::chrono::seconds(60), done);
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Keeps SDL from mixing an output (by default the open one) while it lives,
// so that no sound played meanwhile ends, however long the test takes to look
// at it. It takes the output's lock on the test's thread, where the sound's
// calls take it again; a closing of the output, on a thread of the sound's
// own, waits for it.
class MixingHeld {
public:
    explicit MixingHeld(SDL_AudioDeviceID device = 0) : device_(device ? device : playing()) {
        SDL_LockAudioDevice(device_);
    }
    ~MixingHeld() { SDL_UnlockAudioDevice(device_); }
    MixingHeld(const MixingHeld&) = delete;
    MixingHeld& operator=(const MixingHeld&) = delete;

private:
    static SDL_AudioDeviceID playing() {
        for (SDL_AudioDeviceID id = 1; id < 64; ++id) {
            if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
        }
        return 0;
    }
    SDL_AudioDeviceID device_;
};

TEST(SdlSoundWithoutAudioOutput, SaysSoOnceAndPlaysNothing) {
    std::ostringstream notice;
    {
        Openings openings;
        SdlSound sound("no-such-driver", notice, {}, openings.opening());
        sound.open();
        ASSERT_TRUE(openings.over(1));
        const QString file = QStringLiteral(CW_BUILD_DIR "/fdat/snd/oto08.wav");
        sound.load(4, file);
        for (int player = 0; player < 3; ++player) {
            sound.play(player, file, 200);
            sound.replay(4, 200);
        }
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);  // no output: nothing can play
    }
    const std::string text = notice.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("no audio output"), std::string::npos) << text;
}

TEST(SdlSoundWithAudioOutput, EachPlayerIsAChannelAtItsVolume) {
    std::ostringstream notice;
    Openings openings;
    SdlSound sound("dummy", notice, {}, openings.opening());
    sound.open();
    ASSERT_TRUE(openings.over(1));
    EXPECT_EQ(notice.str(), "");
    const QString file = QStringLiteral(CW_BUILD_DIR "/fdat/snd/oto08.wav");
    const MixingHeld held;  // what plays below is still playing when looked at

    sound.replay(4, 200);  // holds nothing yet
    sound.load(4, file);   // holds it, silent
    EXPECT_EQ(Mix_Playing(4), 0);
    const std::pair<int, int> volumes[] = {{200, MIX_MAX_VOLUME}, {150, MIX_MAX_VOLUME * 3 / 4},
                                           {100, MIX_MAX_VOLUME / 2}, {50, MIX_MAX_VOLUME / 4}, {0, 0}};
    for (const auto& [volume, mixed] : volumes) {
        sound.replay(4, volume);
        EXPECT_EQ(Mix_Playing(4), 1) << volume;
        EXPECT_EQ(Mix_Volume(4, -1), mixed) << volume;
    }

    sound.play(1, file, 100);
    EXPECT_EQ(Mix_Playing(1), 1);
    EXPECT_EQ(Mix_Playing(0) + Mix_Playing(2) + Mix_Playing(3), 0);
    // A file that cannot be decoded takes the place of the sound that played.
    QTemporaryDir dir;
    QFile empty(dir.filePath("oto05.wav"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    sound.play(1, empty.fileName(), 200);
    EXPECT_EQ(Mix_Playing(1), 0);
    // Nor is a FIFO in a file's place ever opened for reading.
    const QString fifo = dir.filePath("oto06.wav");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    sound.play(1, fifo, 200);
    EXPECT_EQ(Mix_Playing(1), 0);
    sound.replay(1, 200);
    EXPECT_EQ(Mix_Playing(1), 0);
    EXPECT_EQ(Mix_Playing(4), 1);
}

// Sound files as bytes, small enough to write in the test.
QByteArray le16(unsigned v) {
    const char bytes[] = {char(v & 0xFF), char(v >> 8 & 0xFF)};
    return QByteArray(bytes, 2);
}
QByteArray le32(std::uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }
QByteArray chunk(const char* id, const QByteArray& body, std::optional<std::uint32_t> declared = {}) {
    QByteArray c = QByteArray(id, 4) + le32(declared.value_or(std::uint32_t(body.size()))) + body;
    if (body.size() % 2) c.append('\0');
    return c;
}
QByteArray riff(const QByteArray& chunks, std::optional<std::uint32_t> declared = {}, const char* kind = "WAVE") {
    return "RIFF" + le32(declared.value_or(std::uint32_t(4 + chunks.size()))) + QByteArray(kind, 4) + chunks;
}
// The block size is the frame's unless one is given.
QByteArray fmt(unsigned format, unsigned channels, std::uint32_t rate, unsigned bits,
               std::optional<unsigned> block = {}) {
    const unsigned frame = channels * bits / 8;
    return chunk("fmt ", le16(format) + le16(channels) + le32(rate) + le32(rate * frame) +
                             le16(block.value_or(frame)) + le16(bits));
}
QByteArray wav(unsigned format, unsigned channels, std::uint32_t rate, unsigned bits, int frames) {
    return riff(fmt(format, channels, rate, bits) + chunk("data", QByteArray(frames * int(channels * bits / 8), '\1')));
}

struct SoundFile {
    const char* what;
    QByteArray bytes;
    qint64 sparseSize = 0;  // the file is made this long without writing it
    const char* why = "";   // what the notice says of it
};

void write(const QString& path, const SoundFile& f) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(out.write(f.bytes), f.bytes.size());
    out.close();
    if (f.sparseSize) {
        ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), f.sparseSize), 0);
    }
}

// Whether call returns while what it could wait for (an opening) is held. Were it to wait, letGo frees what it waits for after 20 s, so that
// the test fails rather than hangs.
bool returnsWhileHeld(const std::function<void()>& call, const std::function<void()>& letGo) {
    std::promise<void> returned;
    bool letGoFirst = false;
    std::thread rescue([&, done = returned.get_future()] {
        if (done.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
            letGoFirst = true;
            letGo();
        }
    });
    call();
    returned.set_value();
    rescue.join();
    return !letGoFirst;
}

// The bytes this process has read so far, from files, pipes and the like.
std::uint64_t bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    for (std::uint64_t value; io >> key >> value;)
        if (key == "rchar:") return value;
    return 0;
}

std::size_t linesWith(const std::ostringstream& notice, const std::string& part) {
    std::istringstream lines(notice.str());
    std::size_t n = 0;
    for (std::string line; std::getline(lines, line);) n += line.find(part) != std::string::npos;
    return n;
}

// Runs the event loop (the sound's timer looks after its output from it)
// until done, for 20 s at most; without done, for the given time.
bool runEventsUntil(const std::function<bool()>& done, int ms = 20000) {
    const QDeadlineTimer deadline(ms);
    while (!(done && done())) {
        if (deadline.hasExpired()) return !done;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Whether no output is open, waiting (20 s at most) for the closing that a
// sound gone before may have left to its thread (quitting waits for it only
// briefly).
bool noOutputOpen() {
    return runEventsUntil([] { return Mix_QuerySpec(nullptr, nullptr, nullptr) == 0; });
}

// Waits (20 s at most) for SDL's event that the open output was removed,
// which SDL sends when it loses it, and leaves it in the queue. Its type is
// 0 when none came.
SDL_Event removalOfTheOutput() {
    SDL_Event removal{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (SDL_PeepEvents(&removal, 1, SDL_PEEKEVENT, SDL_AUDIODEVICEREMOVED, SDL_AUDIODEVICEREMOVED) < 1 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return removal;
}

// Whether the disk driver's mix file carries a sound within 20 s (the driver
// writes it in time with the sound, later on a loaded machine).
bool heardIn(const QString& mix) {
    for (int i = 0; i < 2000; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QFile out(mix);
        if (!out.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = out.readAll();
        if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return c != 0; })) return true;
    }
    return false;
}

// Only a RIFF/WAVE file of PCM samples within bounds (1 MiB, 8 to 192 kHz,
// 4 seconds) is decoded; each of these is refused before anything decodes
// it, whatever it declares: the notice gives the reason of the check (a file
// that reached the decoder would be refused with the decoder's words, if at
// all), and no more than the check's bound of the file is read. It is said
// once per version of the file.
TEST(SdlSoundWithAudioOutput, RefusesHostileFilesBeforeDecodingAndSaysSoOncePerVersion) {
    QByteArray midi = "MThd" + QByteArray::fromHex("00000006000000010060") + "MTrk" +
                      QByteArray::fromHex("0000000f00903c7f8fffff7f803c0000ff2f00");  // one note of hours
    QByteArray mod = QByteArray(1080, '\0') + "M.K.";
    QByteArray flac = "fLaC" + QByteArray::fromHex("80000022100010000000000000000ac442f000000000") + QByteArray(16, '\0');
    QByteArray mp3 = "ID3" + QByteArray::fromHex("04000000000000") + QByteArray::fromHex("fffb9064") + QByteArray(413, '\0');
    const QByteArray good = wav(1, 1, 44100, 16, 441);
    const QByteArray goodFmt = fmt(1, 1, 44100, 16);
    const QByteArray samples = chunk("data", QByteArray(882, '\1'));
    const QByteArray oddBlock = fmt(1, 1, 44100, 16, 3);
    const SoundFile hostile[] = {
        {"2 samples a second", wav(1, 1, 2, 16, 5000), 0, "a sample rate of 2 Hz"},
        {"7999 samples a second", wav(1, 1, 7999, 16, 100), 0, "a sample rate of 7999 Hz"},
        {"200000 samples a second", wav(1, 1, 200000, 16, 100), 0, "a sample rate of 200000 Hz"},
        {"a MIDI file", midi, 0, "not a RIFF/WAVE file"},
        {"a MIDI file in RIFF", riff(chunk("data", midi), {}, "RMID"), 0, "not a RIFF/WAVE file"},
        {"a MOD file", mod, 0, "not a RIFF/WAVE file"},
        {"a FLAC file", flac, 0, "not a RIFF/WAVE file"},
        {"an Ogg file", "OggS" + QByteArray(60, '\0'), 0, "not a RIFF/WAVE file"},
        {"an MP3 file", mp3, 0, "not a RIFF/WAVE file"},
        {"an empty file", QByteArray(), 0, "not a RIFF/WAVE file"},
        {"a RIFF header alone", QByteArray("RIFF"), 0, "not a RIFF/WAVE file"},
        {"a chunk running past the end", riff(chunk("LIST", QByteArray(10, 'x'), 5000) + goodFmt + samples),
         0, "a chunk runs past the end"},
        {"no format chunk", riff(samples), 0, "no format chunk"},
        {"no data chunk", riff(goodFmt), 0, "no data chunk"},
        {"an empty format chunk", riff(chunk("fmt ", QByteArray()) + samples), 0, "a format chunk of 0 bytes"},
        {"a format chunk of 14 bytes", riff(chunk("fmt ", goodFmt.mid(8, 14)) + samples),
         0, "a format chunk of 14 bytes"},
        {"no channels", wav(1, 0, 44100, 16, 100), 0, "0 channels"},
        {"six channels", wav(1, 6, 44100, 16, 100), 0, "6 channels"},
        {"12-bit samples", wav(1, 1, 44100, 12, 100), 0, "12-bit samples"},
        {"64-bit float samples", wav(3, 1, 44100, 64, 100), 0, "64-bit samples"},
        {"ADPCM samples", wav(2, 1, 44100, 16, 100), 0, "samples of format 2"},
        {"a block size larger than a frame", riff(oddBlock + samples), 0, "a block size"},
        {"no samples", wav(1, 1, 44100, 16, 0), 0, "no samples"},
        {"5 seconds", riff(fmt(1, 1, 8000, 8) + "data" + le32(40000), 36 + 40000),
         44 + 40000, "longer than 4 seconds"},
        {"one byte past 1 MiB", riff(goodFmt + "data" + le32(1024 * 1024)),
         1024 * 1024 + 1, "larger than 1 MiB"},
        {"a 4 GiB file", riff(goodFmt + "data" + le32(0xFFFFFFD0u), 0xFFFFFFFFu),
         (qint64(1) << 32) + 16, "larger than 1 MiB"},
    };
    std::ostringstream notice;
    Openings openings;
    SdlSound sound("dummy", notice, {}, openings.opening());
    sound.open();
    ASSERT_TRUE(openings.over(1));
    QTemporaryDir dir;
    const QString goodFile = dir.filePath("good.wav");
    write(goodFile, {"good", good});
    const QString file = dir.filePath("oto05.wav");
    for (const SoundFile& f : hostile) {
        SCOPED_TRACE(f.what);
        write(file, f);
        const MixingHeld held;  // the good sound, 10 ms long, still plays when looked at
        sound.play(0, goodFile, 200);
        ASSERT_EQ(Mix_Playing(0), 1);
        notice.str("");
        // Twice, then once more after the file was touched: one line for each version.
        for (int version = 0; version < 2; ++version) {
            for (int i = 0; i < 2; ++i) {
                const std::uint64_t before = bytesRead();
                sound.play(0, file, 200);
                EXPECT_LT(bytesRead() - before, 2u << 20);  // nothing past the check's 1 MiB
                EXPECT_EQ(Mix_Playing(0), 0);
            }
            EXPECT_EQ(linesWith(notice, file.toStdString() + ": the sound does not decode (" + f.why),
                      std::size_t(version + 1))
                << notice.str();
            EXPECT_EQ(linesWith(notice, ""), std::size_t(version + 1)) << notice.str();
            QFile touched(file);
            ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
            ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(10 + version),
                                            QFileDevice::FileModificationTime));
        }
    }
}

// Samples in which no byte is 0: a chunk header read from them declares a
// chunk longer than any file here.
QByteArray samples(int n) {
    QByteArray s(n, '\0');
    for (int i = 0; i < n; ++i) s[i] = char(1 + i % 251);
    return s;
}

struct Checked {
    std::string what;
    QByteArray file;
    int played = -1;      // the bytes of samples that play, from the first; -1: refused
    std::string why = {};  // why it is refused
};

// The size fields of a header as decoders take them, and the exact edges of
// the check. Each file is checked from a heap block of exactly its size, so
// the sanitizers see any read past its end.
TEST(SoundFileCheck, TakesSizeFieldsAsDecodersDoAndReadsNothingPastTheFile) {
    const QByteArray mono = fmt(1, 1, 44100, 16), stereo = fmt(1, 2, 44100, 16);
    const QByteArray pcm = samples(400);             // 100 stereo frames
    const QByteArray plain = stereo + chunk("data", pcm);
    const std::uint32_t riffSize = 4 + plain.size();  // the file's size less 8
    std::vector<Checked> cases = {
        {"a tool writing to a pipe, mono", riff(mono + chunk("data", pcm, 0x7FFFF000u), 0x7FFFF024u), 400},
        {"a tool writing to a pipe, stereo", riff(stereo + chunk("data", pcm, 0x7FFFF000u), 0x7FFFF024u), 400},
        {"RIFF and data sizes all ones", riff(stereo + chunk("data", pcm, 0xFFFFFFFFu), 0xFFFFFFFFu), 400},
        {"a RIFF size of 0", riff(plain, 0), 400},
        {"a RIFF size too small for the form type", riff(plain, 2), 400},
        {"a RIFF size of the file's size", riff(plain, riffSize + 8), 400},
        {"a RIFF size one byte short of the data's end", riff(plain, riffSize - 1), 400},
        {"a data size of 0x7FFFF000", riff(stereo + chunk("data", pcm, 0x7FFFF000u)), 400},
        {"a file cut short inside a frame", riff(plain).chopped(3), 396},
        {"an odd 8-bit data chunk without its pad byte at the end",
         riff(fmt(1, 1, 8000, 8) + chunk("data", samples(101))).chopped(1), 101},
        {"no format chunk before a chunk that runs past the end",
         riff(chunk("LIST", samples(10), 11) + stereo + chunk("data", pcm)).left(12 + 8 + 10), -1,
         "a chunk runs past the end of the file before the format chunk"},
        {"no data chunk before a chunk that runs past the end", riff(stereo + chunk("LIST", samples(10), 11)).chopped(1),
         -1, "a chunk runs past the end of the file before the data chunk"},
    };
    for (int k = -8; k <= 8; ++k) {
        const std::string by = k < 0 ? std::to_string(-k) + " short of the file's end"
                                     : std::to_string(k) + " past the file's end";
        cases.push_back({"a RIFF size " + by, riff(plain, riffSize + k), 400});
        cases.push_back({"a data size " + by, riff(stereo + chunk("data", pcm, 400 + k)), std::min(400, 400 + k) / 4 * 4});
    }
    // A RIFF size ending inside a chunk's header: decoders read the whole
    // header from the file, and the chunk with it; one ending before the
    // header reads no more.
    for (int k = 0; k <= 7; ++k) {
        cases.push_back({"a RIFF size ending " + std::to_string(k) + " bytes into the data chunk's header",
                         riff(plain, std::uint32_t(4 + stereo.size() + k)), k == 0 ? -1 : 400,
                         k == 0 ? "no data chunk" : ""});
    }
    for (int k = 1; k <= 8; ++k) {
        const std::string by = " " + std::to_string(k) + " bytes too long at the end";
        cases.push_back({"a list chunk" + by, riff(plain + "LIST" + le32(10 + k) + samples(10)), 400});
        cases.push_back({"a format chunk" + by, riff(chunk("data", pcm) + "fmt " + le32(16 + k) + stereo.mid(8)), 400});
    }
    // The extensible format names its samples 24 bytes into the chunk, in a
    // chunk of 40 bytes; one of fewer at the file's end is refused.
    const QByteArray extensible = le16(0xFFFE) + le16(2) + le32(48000) + le32(48000 * 6) + le16(6) + le16(24) +
                                  le16(22) + le16(24) + le32(3) + le16(1) +
                                  QByteArray::fromHex("000000001000800000aa00389b71");
    const QByteArray samples24 = chunk("data", samples(600));  // 100 frames
    cases.push_back({"an extensible format chunk of 40 bytes", riff(samples24 + chunk("fmt ", extensible)), 600});
    for (int n = 18; n < 40; ++n) {
        const std::string of = std::to_string(n) + " bytes at the end";
        const char* why = "an extensible format chunk that is too short";
        cases.push_back({"an extensible format chunk of " + of, riff(samples24 + "fmt " + le32(n) + extensible.left(n)),
                         -1, why});
        cases.push_back({"an extensible format chunk of 40 bytes cut to " + of,
                         riff(samples24 + "fmt " + le32(40) + extensible.left(n)), -1, why});
    }
    // A block size smaller than the frame of the channels and bits is taken
    // as that frame (the decoder plays 8-, 16- and 32-bit files so when the
    // block divides the frame); a larger one it refuses, and so does the check.
    struct Block {
        unsigned channels, bits, block;
        int played;
        const char* why = "";
    };
    for (const Block& b : {Block{1, 16, 1, 406}, Block{1, 16, 0, 406}, Block{2, 16, 1, 404}, Block{2, 16, 2, 404},
                           Block{2, 16, 3, 404}, Block{2, 8, 1, 406}, Block{2, 24, 3, 402},
                           Block{2, 16, 8, -1, "a block size of 8 bytes, larger than a frame of 4 bytes"}}) {
        cases.push_back({std::to_string(b.bits) + "-bit, " + std::to_string(b.channels) +
                             " channels, a block size of " + std::to_string(b.block),
                         riff(fmt(1, b.channels, 44100, b.bits, b.block) + chunk("data", samples(406))), b.played,
                         b.why});
    }
    // The length bound counts frames: 16-bit stereo around 4 seconds.
    const int fourSeconds = 4 * 44100 * 4;
    for (const auto& [bytes, played] : std::initializer_list<std::pair<int, int>>{
             {44100 * 6, 44100 * 6}, {fourSeconds - 4, fourSeconds - 4}, {fourSeconds, fourSeconds},
             {fourSeconds + 3, fourSeconds}, {fourSeconds + 4, -1}}) {
        cases.push_back({"16-bit stereo, " + std::to_string(bytes) + " bytes", riff(stereo + chunk("data", samples(bytes))),
                         played, played < 0 ? "longer than 4 seconds" : ""});
    }

    for (const Checked& c : cases) {
        SCOPED_TRACE(c.what);
        const auto exact = std::make_unique<char[]>(std::size_t(c.file.size()));
        std::memcpy(exact.get(), c.file.constData(), std::size_t(c.file.size()));
        QByteArray wav;
        const std::string why = checkedWav({exact.get(), std::size_t(c.file.size())}, wav);
        EXPECT_EQ(why, c.why);
        if (c.played < 0 || !why.empty()) continue;
        EXPECT_EQ(wav.size(), 44 + c.played);
        EXPECT_EQ(wav.mid(44), samples(c.played));
    }
}

// What the game ships and what a player may put in its place: each plays at
// its full length.
TEST(SdlSoundWithAudioOutput, PlaysTheShippedSoundsAndOtherPcmWaves) {
    std::ostringstream notice;
    Openings openings;
    SdlSound sound("dummy", notice, {}, openings.opening());
    sound.open();
    ASSERT_TRUE(openings.over(1));
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    const auto heardSeconds = [&](int player) {
        const Mix_Chunk* chunk = Mix_GetChunk(player);
        return chunk ? double(chunk->alen) / (channels * SDL_AUDIO_BITSIZE(format) / 8) / rate : 0.0;
    };

    QTemporaryDir dir;
    QByteArray listThenFormat = riff(chunk("LIST", "INFOISFT" + le32(3) + QByteArray("cw\0", 3)) +
                                     fmt(1, 1, 44100, 16) + chunk("data", QByteArray(44100 * 2 + 1, '\1')) +
                                     chunk("junk", "x"));
    QByteArray extensible = riff(chunk("fmt ", le16(0xFFFE) + le16(2) + le32(48000) + le32(48000 * 6) + le16(6) +
                                                    le16(24) + le16(22) + le16(24) + le32(3) + le16(1) +
                                                    QByteArray::fromHex("000000001000800000aa00389b71")) +
                                 chunk("data", QByteArray(48000 * 6 / 2, '\1')));
    const std::pair<SoundFile, double> others[] = {
        {{"8-bit stereo at 22050 Hz", wav(1, 2, 22050, 8, 22050)}, 1.0},
        {{"24-bit mono at 48 kHz", wav(1, 1, 48000, 24, 24000)}, 0.5},
        {{"32-bit stereo at 192 kHz", wav(1, 2, 192000, 32, 19200)}, 0.1},
        {{"float stereo at 96 kHz", wav(3, 2, 96000, 32, 48000)}, 0.5},
        {{"8 kHz mono, four seconds", wav(1, 1, 8000, 8, 32000)}, 4.0},
        {{"an extensible format, 24-bit stereo", extensible}, 0.5},
        {{"an odd list chunk first, a half sample and a chunk after the data", listThenFormat}, 1.0},
        {{"RIFF and data sizes of 4 GiB, as a stream writes them",
          riff(fmt(1, 1, 44100, 16) + chunk("data", QByteArray(44100, '\1'), 0xFFFFFFF0u), 0xFFFFFFFFu)}, 0.5},
        {{"a data chunk longer than the file", riff(fmt(1, 2, 44100, 16) + chunk("data", QByteArray(44100 * 4, '\1'), 1u << 30))},
         1.0},
    };
    for (const auto& [f, seconds] : others) {
        SCOPED_TRACE(f.what);
        const QString file = dir.filePath("oto05.wav");
        write(file, f);
        const MixingHeld held;
        sound.play(1, file, 200);
        EXPECT_EQ(Mix_Playing(1), 1);
        EXPECT_NEAR(heardSeconds(1), seconds, 0.01);
    }

    const QDir shipped(QStringLiteral(CW_BUILD_DIR "/fdat/snd"));
    const QStringList names = shipped.entryList({QStringLiteral("oto*.wav")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString file = shipped.filePath(name);
        const MixingHeld held;
        sound.play(2, file, 200);
        EXPECT_EQ(Mix_Playing(2), 1);
        EXPECT_NEAR(heardSeconds(2), double(QFileInfo(file).size() - 44) / 2 / 44100, 0.01);
    }
    EXPECT_EQ(notice.str(), "");
}

// SDL's disk driver writes the mix to a file: /dev/full takes no byte, so the
// output is lost at its first write, as when the sound server goes away; a
// file in a folder that does not exist cannot be opened, as while the server
// is down; once the folder exists the output opens again.
TEST(SdlSoundWithAudioOutput, ALostOutputIsOpenedAgainAtMostOnceASecond) {
    QTemporaryDir dir;
    const QString footstep = QStringLiteral(CW_BUILD_DIR "/fdat/snd/oto04.wav");
    const QString mix = dir.filePath("server/mix.raw");
    std::int64_t now = 0;
    std::ostringstream notice;
    Openings openings;
    qputenv("SDL_DISKAUDIOFILE", "/dev/full");
    SdlSound sound("disk", notice, [&] { return now; }, openings.opening());
    sound.load(4, footstep);  // given before the opening: held for it
    sound.open();
    ASSERT_TRUE(openings.over(1));
    EXPECT_EQ(notice.str(), "");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(mix));

    // The loss is seen at a call of the game, which does not wait for the
    // output to close: the closing, on a thread of its own, waits here for the
    // lost output, which the test holds (a call that waited for it would never
    // return: the guard ends the run). No try starts before it is closed; the
    // try made when it is closed fails.
    const SDL_Event removal = removalOfTheOutput();
    ASSERT_EQ(removal.type, Uint32(SDL_AUDIODEVICEREMOVED));
    {
        const test::HangGuard guard("a call that saw the output lost");
        const MixingHeld held(removal.adevice.which);
        for (int i = 0; i < 3; ++i) sound.replay(4, 200);
        ASSERT_EQ(linesWith(notice, "the audio output was lost"), 1u) << notice.str();
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1);  // not closed on the game's thread
        EXPECT_EQ(openings.count(), 1);
    }
    ASSERT_TRUE(runEventsUntil([&] { return openings.count() == 2; }));
    ASSERT_TRUE(openings.over(2));
    sound.replay(4, 200);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);

    // While it is down the game plays on, tries once a second, says nothing
    // more: each try is waited for, and none other starts before its second.
    for (int tries = 2; now < 4100; now += 250) {
        if (now > 0 && now % 1000 == 0) {
            ++tries;
            ASSERT_TRUE(runEventsUntil([&] { return openings.count() == tries; })) << now;
            ASSERT_TRUE(openings.over(tries)) << now;
        }
        sound.play(0, footstep, 200);
        sound.replay(4, 200);
        runEventsUntil({}, 100);
        EXPECT_EQ(openings.count(), tries) << now;
    }
    EXPECT_EQ(openings.count(), 6);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    // It comes back just after the try of the fourth second: the next try,
    // a second after that one, opens it; none before.
    ASSERT_TRUE(QDir(dir.path()).mkdir("server"));
    for (; now < 5000; now += 100) {
        sound.replay(4, 200);
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << now;
        EXPECT_EQ(openings.count(), 6) << now;
    }
    sound.replay(4, 200);
    ASSERT_TRUE(openings.over(7));
    {
        const MixingHeld held;
        sound.replay(4, 200);  // the first call after the try sees the output open
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1);
        EXPECT_EQ(Mix_Playing(4), 1);  // the footstep held since the first opening
    }
    EXPECT_EQ(linesWith(notice, "the audio output is open again"), 1u) << notice.str();
    EXPECT_EQ(linesWith(notice, ""), 2u) << notice.str();

    EXPECT_TRUE(heardIn(mix));  // the mix carries the step
    qunsetenv("SDL_DISKAUDIOFILE");
}

// A removal event of a closed output, come late, does not close the output
// opened after it (SDL gives that one the same device number).
TEST(SdlSoundWithAudioOutput, ALateRemovalOfAClosedOutputLeavesTheOutputOpenedAfterIt) {
    QTemporaryDir dir;
    std::ostringstream notice;
    Openings openings;
    qputenv("SDL_DISKAUDIOFILE", "/dev/full");
    SdlSound sound("disk", notice, {}, openings.opening());
    sound.load(4, QStringLiteral(CW_BUILD_DIR "/fdat/snd/oto04.wav"));
    sound.open();
    ASSERT_TRUE(openings.over(1));
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir.filePath("mix.raw")));

    // The output is lost at its first write; its removal as SDL sends it is
    // kept, to be sent again later.
    SDL_Event removal = removalOfTheOutput();
    ASSERT_EQ(removal.type, Uint32(SDL_AUDIODEVICEREMOVED));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (openings.count() < 2 && std::chrono::steady_clock::now() < deadline) {
        sound.replay(4, 200);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(openings.over(2));
    sound.replay(4, 200);
    ASSERT_EQ(linesWith(notice, "the audio output is open again"), 1u) << notice.str();

    const MixingHeld held;
    ASSERT_EQ(SDL_PushEvent(&removal), 1);
    sound.replay(4, 200);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Mix_Playing(4), 1);
    EXPECT_EQ(linesWith(notice, "lost"), 1u) << notice.str();
    EXPECT_EQ(openings.count(), 2);
    qunsetenv("SDL_DISKAUDIOFILE");
}

// The game never waits for the opening: while it waits for the sound server
// (here: held), the game's calls return and play nothing; the players keep
// what they are given, and once it is open what they hold plays.
TEST(SdlSoundWithAudioOutput, TheGameDoesNotWaitForTheOpeningAndItsPlayersPlayOnceItIsOpen) {
    const QString footstep = QStringLiteral(CW_BUILD_DIR "/fdat/snd/oto04.wav");
    const QString effect = QStringLiteral(CW_BUILD_DIR "/fdat/snd/oto08.wav");
    std::ostringstream notice;
    Openings openings;
    ASSERT_TRUE(noOutputOpen());  // nor is any other: what SDL has open below is this sound's
    openings.hold(true);
    const auto letGo = [&] { openings.hold(false); };
    // The clock stands still: the opening is never said to wait.
    SdlSound sound("dummy", notice, [] { return std::int64_t(0); }, openings.opening());
    sound.load(4, footstep);
    ASSERT_TRUE(returnsWhileHeld([&] { sound.open(); }, letGo));
    ASSERT_TRUE(openings.begun(1));
    EXPECT_TRUE(returnsWhileHeld(
        [&] {
            for (int i = 0; i < 3; ++i) {
                sound.play(1, effect, 200);
                sound.load(2, effect);
                sound.replay(4, 200);
            }
        },
        letGo));
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);  // the opening waits before it asks SDL

    openings.hold(false);
    ASSERT_TRUE(openings.over(1));
    const MixingHeld held;
    sound.replay(4, 200);
    EXPECT_EQ(Mix_Playing(4), 1);
    EXPECT_EQ(Mix_Playing(1), 0);  // an effect played while it opened does not sound late
    sound.replay(1, 200);
    sound.replay(2, 200);
    EXPECT_EQ(Mix_Playing(1) + Mix_Playing(2), 2);
    EXPECT_EQ(openings.count(), 1);
    EXPECT_EQ(notice.str(), "");
}

// An opening that does not end (a sound server that accepts the connection and
// never answers) is said once after a few seconds; no other is started while it
// waits, and quitting does not wait for it.
TEST(SdlSoundWithAudioOutput, AnOpeningThatDoesNotEndIsSaidOnceAndQuittingDoesNotWaitForIt) {
    const QString effect = QStringLiteral(CW_BUILD_DIR "/fdat/snd/oto08.wav");
    std::int64_t now = 0;
    std::ostringstream notice;
    Openings openings;
    openings.hold(true);
    const auto letGo = [&] { openings.hold(false); };
    auto sound = std::make_unique<SdlSound>("dummy", notice, [&] { return now; }, openings.opening());
    ASSERT_TRUE(returnsWhileHeld([&] { sound->open(); }, letGo));
    ASSERT_TRUE(openings.begun(1));
    EXPECT_TRUE(returnsWhileHeld(
        [&] {
            for (; now < 60000; now += 100) {
                sound->play(0, effect, 200);
                sound->replay(0, 200);
                if (now == 2000) {
                    EXPECT_EQ(notice.str(), "");
                }
            }
        },
        letGo));
    EXPECT_EQ(linesWith(notice, "the audio output does not answer"), 1u) << notice.str();
    EXPECT_EQ(linesWith(notice, ""), 1u) << notice.str();
    EXPECT_EQ(openings.count(), 1);

    EXPECT_TRUE(returnsWhileHeld([&] { sound.reset(); }, letGo));
    // Let go afterwards, the opening of a sound that is gone asks SDL for nothing.
    openings.hold(false);
    ASSERT_TRUE(openings.over(1));
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

// The sound looks after its output by itself, without waiting for a sound of
// the game: it sees a lost output and opens it again, and the first sound
// played afterwards is heard. Each wait for a server that does not answer is
// said, the second one too, after an output has opened in between.
TEST(SdlSoundWithAudioOutput, SeesALostOutputAndOpensItAgainWithoutWaitingForASound) {
    QTemporaryDir dir;
    const QString mix = dir.filePath("mix.raw");
    std::int64_t now = 0;
    std::ostringstream notice;
    Openings openings;
    openings.hold(true);
    qputenv("SDL_DISKAUDIOFILE", "/dev/full");  // lost at its first write
    SdlSound sound("disk", notice, [&] { return now; }, openings.opening());
    sound.load(4, QStringLiteral(CW_BUILD_DIR "/fdat/snd/oto04.wav"));
    sound.open();
    ASSERT_TRUE(openings.begun(1));
    now = 3000;
    ASSERT_TRUE(runEventsUntil([&] { return linesWith(notice, "does not answer") == 1; })) << notice.str();
    openings.holdFrom(2);
    ASSERT_TRUE(openings.over(1));
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(mix));

    // No call of the game from here on until the output is open again.
    ASSERT_TRUE(runEventsUntil([&] { return linesWith(notice, "lost") == 1 && openings.count() == 2; }))
        << notice.str();
    now = 6000;
    ASSERT_TRUE(runEventsUntil([&] { return linesWith(notice, "does not answer") == 2; })) << notice.str();
    openings.hold(false);
    ASSERT_TRUE(runEventsUntil([&] { return linesWith(notice, "the audio output is open again") == 1; }))
        << notice.str();
    {
        const MixingHeld held;
        sound.replay(4, 200);
        EXPECT_EQ(Mix_Playing(4), 1);
    }
    EXPECT_TRUE(heardIn(mix));
    const char* said[] = {"does not answer", "the audio output is open", "the audio output was lost",
                          "does not answer", "the audio output is open again"};
    std::istringstream lines(notice.str());
    for (const char* part : said) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << notice.str();
        EXPECT_NE(line.find(part), std::string::npos) << line;
    }
    EXPECT_EQ(linesWith(notice, ""), 5u) << notice.str();
    EXPECT_EQ(openings.count(), 2);
    qunsetenv("SDL_DISKAUDIOFILE");
}

// Started without an output (no sound server yet, or one that hung and
// failed), the sound says so once and tries again by itself at most once a
// second; once an output opens, the first sound plays.
TEST(SdlSoundWithoutAudioOutput, TriesAgainUntilOneOpensAndPlaysFromTheFirstSound) {
    QTemporaryDir dir;
    const QString mix = dir.filePath("server/mix.raw");  // cannot be opened until the folder exists
    std::int64_t now = 0;
    std::ostringstream notice;
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(mix));
    Openings openings;
    SdlSound sound("disk", notice, [&] { return now; }, openings.opening());
    sound.load(4, QStringLiteral(CW_BUILD_DIR "/fdat/snd/oto04.wav"));
    sound.open();
    ASSERT_TRUE(runEventsUntil([&] { return linesWith(notice, "no audio output") == 1; })) << notice.str();
    EXPECT_NE(notice.str().find("until one appears"), std::string::npos) << notice.str();
    for (int tries = 1; now < 2500; now += 250) {
        if (now > 0 && now % 1000 == 0) {
            ++tries;
            ASSERT_TRUE(runEventsUntil([&] { return openings.count() == tries; })) << now;
            ASSERT_TRUE(openings.over(tries)) << now;
        }
        runEventsUntil({}, 100);
        EXPECT_EQ(openings.count(), tries) << now;
    }
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);

    ASSERT_TRUE(QDir(dir.path()).mkdir("server"));
    now = 3000;
    ASSERT_TRUE(runEventsUntil([&] { return linesWith(notice, "the audio output is open") == 1; }))
        << notice.str();
    {
        const MixingHeld held;
        sound.replay(4, 200);
        EXPECT_EQ(Mix_Playing(4), 1);
    }
    EXPECT_TRUE(heardIn(mix));
    EXPECT_EQ(linesWith(notice, ""), 2u) << notice.str();
    EXPECT_EQ(openings.count(), 4);
    qunsetenv("SDL_DISKAUDIOFILE");
}

// An opening that ends only after its sound is gone (quitting left it inside
// a connection that did not answer: here a FIFO without a reader) closes what
// it opened: the next sound opens the output as the only one.
TEST(SdlSoundWithAudioOutput, AnOpeningThatEndsAfterItsSoundIsGoneClosesWhatItOpened) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("server");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(fifo));
    const test::HangGuard guard("an output opened for a sound that is gone");  // it would never close
    std::ostringstream notice;
    Openings left;
    {
        SdlSound sound("disk", notice, {}, left.opening());
        sound.open();
        ASSERT_TRUE(left.begun(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // into the opening of the FIFO
    }
    // A reader lets the opening on; it reads what the output writes until it closes.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::thread drain([reader] {
        ::fcntl(reader, F_SETFL, 0);
        char buffer[4096];
        while (::read(reader, buffer, sizeof buffer) != 0) {
        }
    });
    ASSERT_TRUE(left.over(1));  // what it did with SDL is done
    Openings next;
    {
        SdlSound sound("dummy", notice, {}, next.opening());
        sound.open();
        ASSERT_TRUE(next.over(1));
        sound.replay(0, 200);
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1);  // opened once: by this sound alone
    }
    EXPECT_TRUE(noOutputOpen());
    drain.join();
    ::close(reader);
    qunsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
}  // namespace cw
