#include "platform/qt_services.h"
#include "recording_host.h"
#include "shell/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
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

// Qt warns at every sound it cannot play for want of an audio device; the Qt
// sound told there is none says so once itself and plays nothing. Qt loads and
// plays in the background, so the event loop runs a little before the check.
TEST(QtSoundWithoutAudioOutput, SaysSoOnceAndPlaysNothing) {
    static QStringList qtMessages;
    qtMessages.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { qtMessages << m; });
    std::ostringstream notice;
    {
        QtSound sound(false, notice);
        const QString file = QStringLiteral(CW_BUILD_DIR "/fdat/snd/oto05.wav");
        sound.load(4, file);
        for (int player = 0; player < 3; ++player) {
            sound.play(player, file, 200);
            sound.replay(4, 200);
        }
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 300) QCoreApplication::processEvents();
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(qtMessages.isEmpty()) << qtMessages.join('\n').toStdString();
    const std::string text = notice.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("no audio output"), std::string::npos) << text;
}

}  // namespace
}  // namespace cw
