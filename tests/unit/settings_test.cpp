/*
 * Tests of the settings file, which holds a six-byte tag followed by ten 32-bit entries. The tests
 * write the file, read it back at start-up, reset a volume step outside the menu, and ignore files
 * they cannot read or write. Each test builds its own fixture, so a save folder and a file from
 * one case never reach the next.
 */
#include "recording_host.h"
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include "file_helpers.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

using test::readFile;
using test::writeFile;
// Builds the expected file bytes: the tag, then each value big-endian, its highest byte first; -5,
// for example, becomes FF FF FF FB.
QByteArray settingsBytes(std::initializer_list<std::int32_t> values, const char* tag = "TOVSET") {
    QByteArray b(tag);
    for (std::int32_t v : values)
        for (int s = 24; s >= 0; s -= 8) b.append(char((std::uint32_t(v) >> s) & 0xFF));
    return b;
}

// Every fixture starts with an empty save folder; cases that need it gone or replaced change it
// after construction.
struct SettingsFixture : test::HostedGame {
    SettingsFixture() { QDir(dir.path()).mkdir("save"); }
    QString file() const { return dir.path() + "/save/setd.txt"; }
    void setAll(Window1& w, std::initializer_list<std::int32_t> values) {
        int i = 0;
        for (auto v : values) w.setd(i++) = v;
    }
    // Copies the ten entries the file holds out of the settings array, in order.
    std::vector<std::int32_t> all(Window1& w) {
        return std::vector<std::int32_t>(w.setd.data(), w.setd.data() + 10);
    }
};

TEST(Settings, WritesFortySixBytesAndReadsThemBack) {
    SettingsFixture f;
    Window1& w = f.make(true);
    // The values cover both signs, both 32-bit limits and a value needing the third byte, so a
    // wrong byte order or sign handling shows up.
    f.setAll(w, {3, 1, -5, INT_MAX, INT_MIN, 0, 7, -1, 65536, 2});
    btsave2(w, SettingsWrite);
    EXPECT_EQ(readFile(f.file()), settingsBytes({3, 1, -5, INT_MAX, INT_MIN, 0, 7, -1, 65536, 2}));
    // 6 tag bytes plus 10 entries of 4 bytes each give the 46 the test name states.
    EXPECT_EQ(readFile(f.file()).size(), SettingsFileSize);

    Window1& next = f.make(false);
    btsave2(next, SettingsRead);
    EXPECT_EQ(f.all(next), (std::vector<std::int32_t>{3, 1, -5, INT_MAX, INT_MIN, 0, 7, -1, 65536, 2}));
}

// A step outside 0 to 4 becomes 0 while the other nine entries, -9 among them, are kept, and the
// menu marks item 0.
TEST(Settings, VolumeStepOutsideTheMenuReadsAsFullVolume) {
    for (int step : {-1, 5, 99, INT_MIN}) {
        SCOPED_TRACE(step);
        SettingsFixture f;
        writeFile(f.file(), settingsBytes({step, 1, 2, 3, 4, 5, 6, 7, 8, -9}));
        Window1& w = f.make(true);
        EXPECT_EQ(f.all(w), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, -9}));
        EXPECT_EQ(f.host.checked, std::vector<int>{0});
    }
}

// For each step from 0 to 4, reading at start-up keeps the step and checks that same item in the
// volume menu.
TEST(Settings, StartUpReadsTheFileAndChecksItsVolume) {
    for (int step = 0; step <= 4; ++step) {
        SettingsFixture f;
        writeFile(f.file(), settingsBytes({step, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
        Window1& w = f.make(true);
        EXPECT_EQ(w.setd(VolumeStep), step);
        EXPECT_EQ(w.setd(SecondQuestUnlocked), 1);
        EXPECT_EQ(f.host.checked, std::vector<int>{step});
    }
}

// Files that cannot be read leave the start-up defaults (full volume, second
// scenario locked) and check "音量100%".
TEST(Settings, UnreadableFilesAreIgnoredSilently) {
    // A valid file, damaged below in one way per case; "short" keeps 45 of its 46 bytes.
    const QByteArray good = settingsBytes({3, 1, 5, 5, 5, 5, 5, 5, 5, 5});
    struct Case { const char* what; std::function<void(const QString& dir)> make; };
    const Case cases[] = {
        {"no save folder", [](const QString& d) { QDir(d).rmdir("save"); }},
        {"no file", [](const QString&) {}},
        {"folder in its place", [](const QString& d) { QDir(d).mkpath("save/setd.txt"); }},
        {"wrong tag", [&](const QString& d) { writeFile(d + "/save/setd.txt", settingsBytes({3, 1, 5, 5, 5, 5, 5, 5, 5, 5}, "TOVSAV")); }},
        {"short", [&](const QString& d) { writeFile(d + "/save/setd.txt", good.left(45)); }},
        {"locked", [&](const QString& d) {
             writeFile(d + "/save/setd.txt", good);
             QFile::setPermissions(d + "/save/setd.txt", QFileDevice::ReadOwner);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsFixture f;
        c.make(f.dir.path());
        Window1& w = f.make(false);
        // Non-default values placed before opening show which entries a failed read resets: the
        // volume step and the unlock flag go back to 0, entry 5 keeps 9.
        w.setd(VolumeStep) = 2;
        w.setd(SecondQuestUnlocked) = 1;
        w.setd(5) = 9;
        f.openGame(w);
        EXPECT_EQ(w.setd(VolumeStep), 0);
        EXPECT_EQ(w.setd(SecondQuestUnlocked), 0);
        EXPECT_EQ(w.setd(5), 9);
        EXPECT_EQ(f.host.checked, std::vector<int>{0});
        // No dialog is raised, so the failure stays silent.
        EXPECT_EQ(w.ver(DialogId), 0);
    }
}

// Writing leaves a read-only file's old bytes, a folder standing in for the file, and a missing
// save folder all as they were.
TEST(Settings, WritingSkipsLockedFilesFoldersAndAMissingSaveFolder) {
    {
        SettingsFixture f;
        const QByteArray old = settingsBytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        writeFile(f.file(), old);
        QFile::setPermissions(f.file(), QFileDevice::ReadOwner);
        Window1& w = f.make(true);
        w.setd(VolumeStep) = 4;
        btsave2(w, SettingsWrite);
        EXPECT_EQ(readFile(f.file()), old);
    }
    {
        SettingsFixture f;
        QDir(f.dir.path()).mkpath("save/setd.txt");
        btsave2(f.make(true), SettingsWrite);
        EXPECT_TRUE(QFileInfo(f.file()).isDir());
    }
    {
        SettingsFixture f;
        QDir(f.dir.path()).rmdir("save");
        btsave2(f.make(true), SettingsWrite);
        EXPECT_FALSE(QFileInfo::exists(f.dir.path() + "/save"));
    }
}

}  // namespace
}  // namespace cw
