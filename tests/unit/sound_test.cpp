#include "platform/sdl_sound.h"
#include "recording_host.h"
#include "shell/sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <SDL_mixer.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <sstream>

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
TEST(SdlSoundWithoutAudioOutput, SaysSoOnceAndPlaysNothing) {
    std::ostringstream notice;
    {
        SdlSound sound("no-such-driver", notice);
        const QString file = QStringLiteral(CW_BUILD_DIR "/fdat/snd/oto08.wav");
        sound.load(4, file);
        for (int player = 0; player < 3; ++player) {
            sound.play(player, file, 200);
            sound.replay(4, 200);
        }
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
    const std::string text = notice.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("no audio output"), std::string::npos) << text;
}

TEST(SdlSoundWithAudioOutput, EachPlayerIsAChannelAtItsVolume) {
    std::ostringstream notice;
    SdlSound sound("dummy", notice);
    EXPECT_EQ(notice.str(), "");
    const QString file = QStringLiteral(CW_BUILD_DIR "/fdat/snd/oto08.wav");  // 1.7 s: still sounding below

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

}  // namespace
}  // namespace cw
