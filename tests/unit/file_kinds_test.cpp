// Only regular files, or links to one, are read: a FIFO, a device or a folder
// in a file's place is a file that cannot be read, wherever the game reads.
#include "cave/cave.h"
#include "cave/wall_pictures.h"
#include "file_helpers.h"
#include "fixture.h"
#include "hang_guard.h"
#include "platform/files.h"
#include "shell/resources.h"
#include "shell/save_slots.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace cw {
namespace {

using test::HangGuard;
using test::writeFile;

void makeFifo(const QString& path) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << path.toStdString();
}

TEST(RegularFiles, OnlyARegularFileOrALinkToOneIsRead) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    writeFile(d.filePath("file"), "abc");
    ASSERT_TRUE(QFile::link(d.filePath("file"), d.filePath("link")));
    makeFifo(d.filePath("fifo"));
    ASSERT_TRUE(QFile::link(d.filePath("fifo"), d.filePath("link-to-fifo")));
    ASSERT_TRUE(d.mkdir("folder"));
    ASSERT_TRUE(QFile::link(d.filePath("gone"), d.filePath("dangling")));
    struct Case { QString path; std::optional<QByteArray> bytes; };
    const Case cases[] = {
        {d.filePath("file"), "abc"},
        {d.filePath("link"), "abc"},
        {d.filePath("fifo"), std::nullopt},
        {d.filePath("link-to-fifo"), std::nullopt},
        {d.filePath("folder"), std::nullopt},
        {d.filePath("missing"), std::nullopt},
        {d.filePath("dangling"), std::nullopt},
        {QStringLiteral("/dev/zero"), std::nullopt},  // read to its end, it never ends
    };
    HangGuard guard("reading special files");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(readRegularFile(c.path), c.bytes);
        EXPECT_EQ(isRegularFile(c.path), c.bytes.has_value());
    }
    // A limit cuts the read; the stamp is the file's size and time.
    FileStamp stamp;
    EXPECT_EQ(readRegularFile(d.filePath("file"), 2, &stamp), QByteArray("ab"));
    EXPECT_EQ(stamp.size, 3);
    EXPECT_EQ(regularFileStamp(d.filePath("link")), stamp);
}

// A FIFO in the place of each file the game reads: start-up, a new game's cave
// map, a picture, the slot list and both loads go on as for an unreadable file.
TEST(RegularFiles, AFifoInAFilesPlaceIsAnUnreadableFile) {
    struct Case {
        const char* file;
        std::function<void(Window1&)> check;
    };
    const Case cases[] = {
        {"save/setd.txt", [](Window1& w) {
             EXPECT_EQ(w.setd(VolumeStep), 0);
             EXPECT_EQ(w.setd(SecondQuestUnlocked), 0);
         }},
        {"fdat/mapd.txt", [](Window1& w) {
             w.ptd(QuestVariant) = 0;
             w.mdat2(0, 0, 0, 0) = 77;
             syssl(w);
             EXPECT_EQ(w.mdat2(0, 0, 0, 0), 77);
         }},
        {"resources/face.PNG", [](Window1& w) { EXPECT_EQ(face(w), nullptr); }},
        {"fdat/kabe000.png", [](Window1& w) {
             loadWallPictureKind(w, 0);
             EXPECT_FALSE(w.ofkp[0][0]);
         }},
        {"save/save02.txt", [](Window1& w) {
             EXPECT_FALSE(btsave(w, SlotList, 0));
             EXPECT_NE(w.psavet(2), "");  // listed, as any entry that is not a folder
             EXPECT_NE(w.psavet(1), "");  // a slot file beside it
             EXPECT_NE(w.psavet(3), "");  // a link to one
             w.mdat(0, 0, 0, 0) = 5;
             for (int mode : {SlotLoad, SlotLoadMap}) {
                 SCOPED_TRACE(mode);
                 w.ver(DialogId) = 0;
                 EXPECT_FALSE(btsave(w, mode, 2));
                 EXPECT_EQ(w.ver(DialogId), DlgNotice);
                 EXPECT_EQ(w.gomi(NoticeText), "ファイルがロックされてる！？");
                 EXPECT_EQ(w.mdat(0, 0, 0, 0), 5);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        test::GameFixture f(false);
        const QDir root(f.dir.path());
        for (const char* folder : {"save", "fdat", "resources"}) ASSERT_TRUE(root.mkdir(folder));
        writeFile(root.filePath("save/save01.txt"), "a slot");
        ASSERT_TRUE(QFile::link(root.filePath("save/save01.txt"), root.filePath("save/save03.txt")));
        makeFifo(root.filePath(c.file));
        HangGuard guard(c.file);
        f.openGame(f.game());
        c.check(f.game());
    }
}

}  // namespace
}  // namespace cw
