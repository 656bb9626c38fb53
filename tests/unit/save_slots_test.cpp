#include "fixture.h"
#include "shell/file_write.h"
#include "shell/save_slots.h"
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <csignal>
#include <functional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "file_helpers.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

const char* const kNoFolder = "saveフォルダがない！？";
const char* const kCannotCreate = "ファイルが作れない！？";
const char* const kFolderInTheWay = "同名のディレクトリが！？";
const char* const kLocked = "ファイルがロックされてる！？";
const char* const kNotFound = "ファイルが見つからない！？";

using test::readFile;
using test::writeFile;
using test::lock;

// Expected file bytes, built by hand from the layout.
struct Bytes {
    QByteArray b;
    Bytes& raw(const char* s) { b.append(s); return *this; }
    Bytes& zeros(int n) { b.append(QByteArray(n, '\0')); return *this; }
    Bytes& i32(std::int32_t v) {
        for (int s = 24; s >= 0; s -= 8) b.append(char((std::uint32_t(v) >> s) & 0xFF));
        return *this;
    }
};
std::int32_t int32At(const QByteArray& b, int off) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u = (u << 8) | std::uint8_t(b[off + i]);
    return std::int32_t(u);
}

struct SlotFixture : test::GameFixture {
    SlotFixture() { QDir(dir.path()).mkdir("save"); }
    QString slot(int n) const { return dir.path() + QString("/save/save0%1.txt").arg(n); }
    Window1& w() { return game(); }
    void expectNotice(const char* text) {
        EXPECT_EQ(w().ver(DialogId), DlgNotice);
        EXPECT_EQ(w().gomi(NoticeText), text);
    }
    void expectNoNotice() {
        EXPECT_EQ(w().ver(DialogId), 0);
        EXPECT_EQ(w().gomi(NoticeText), "");
    }
};

// Puts a distinct value, negative ones included, into every element a slot keeps.
void fillSaved(Window1& w, int seed) {
    std::uint32_t k = std::uint32_t(seed);
    auto next = [&k] { k = k * 1103515245u + 12345u; return int(k >> 8) - (1 << 22); };
    for (std::size_t i = 0; i < w.mdat.size(); ++i) w.mdat.data()[i] = next();
    for (int i = 0; i < 9; ++i) w.tboo(i) = (next() & 1) != 0;
    for (int i = 0; i < 10; ++i) w.ptd(i) = next();
    for (int i = 0; i < 1000; ++i) w.pshoji(i) = next();
    for (int i = 0; i < 20; ++i) w.pfukuro(i, BagItem) = next();
    const char* names[] = {"アレス", "Bo", "六文字の名前", "x", "", "Ünï", "勇者", "abcdef", "ζ", "末尾"};
    for (int r = 0; r < 10; ++r) w.pchat(r, 0) = names[(r + seed) % 10];
    for (std::size_t i = 0; i < w.pchad.size(); ++i) w.pchad.data()[i] = next();
    for (std::size_t i = 0; i < w.pchaab.size(); ++i) w.pchaab.data()[i] = next();
    for (std::size_t i = 0; i < w.pabflagd.size(); ++i) w.pabflagd.data()[i] = next();
}

// Every array a slot keeps, for comparing whole states.
struct SavedState {
    std::vector<i32> ints;
    std::vector<bool> flags;
    std::vector<std::string> names;
    explicit SavedState(Window1& w) {
        auto add = [this](const auto& a) { ints.insert(ints.end(), a.data(), a.data() + a.size()); };
        add(w.mdat); add(w.ptd); add(w.pshoji); add(w.pchad); add(w.pchaab); add(w.pabflagd);
        for (int i = 0; i < 20; ++i) ints.push_back(w.pfukuro(i, BagItem));
        for (int i = 0; i < 9; ++i) flags.push_back(w.tboo(i));
        for (int r = 0; r < 10; ++r) names.push_back(w.pchat(r, 0));
    }
    bool operator==(const SavedState&) const = default;
};

TEST(SaveSlots, NewGameMatchesTheLayoutByteForByte) {
    SlotFixture f;
    ASSERT_TRUE(btsave(f.w(), SlotSave, 0));
    f.expectNoNotice();
    Bytes e;
    e.raw("TOVSAV").zeros(36000).raw("000000000");
    for (int v : {-1, -1, -1, 100, 0, 15, 0, 29, 0, 0}) e.i32(v);
    e.zeros(4000 + 80 + 10 * 2 + 4000 + 2000);
    EXPECT_EQ(e.b.size(), 46155);
    EXPECT_EQ(readFile(f.slot(0)), e.b);
}

TEST(SaveSlots, EveryBlockSitsAtItsOffset) {
    SlotFixture f;
    auto& w = f.w();
    w.mdat(1, 2, 3, 4) = -2;
    w.mdat(9, 3, 14, 14) = 0x01020304;
    w.tboo(0) = w.tboo(2) = w.tboo(8) = true;
    w.ptd(9) = 7;
    w.pshoji(999) = -99;
    w.pfukuro(19, BagItem) = 55;
    w.pfukuro(3, UsesSpent) = 9;  // not kept
    w.pchat(0, 0) = "勇者ABC";       // 9 bytes
    w.pchat(9, 0) = "六文字の名前";  // 18 bytes
    w.pchad(0, 0) = 4;
    w.pchad(9, 49) = 123456789;
    w.pchaab(0, 0) = 3;
    w.pabflagd(49, 9) = -1;
    w.mxy(PosX) = 5;                 // not kept
    ASSERT_TRUE(btsave(w, SlotSave, 3));
    const QByteArray b = readFile(f.slot(3));
    const int n = 27;
    ASSERT_EQ(b.size(), 46155 + n);
    EXPECT_EQ(slotFileSize(n), 46155 + n);
    EXPECT_EQ(int32At(b, 6 + 4 * (((1 * 4 + 2) * 15 + 3) * 15 + 4)), -2);
    EXPECT_EQ(int32At(b, 36006 - 4), 0x01020304);
    EXPECT_EQ(b.mid(36006, 9), QByteArray("101000001"));
    EXPECT_EQ(int32At(b, 36015), -1);
    EXPECT_EQ(int32At(b, 36015 + 9 * 4), 7);
    EXPECT_EQ(int32At(b, 36055 + 999 * 4), -99);
    EXPECT_EQ(int32At(b, 40055 + 19 * 4), 55);
    // Names: 16-bit length, then the UTF-8 bytes; empty names take just the length.
    EXPECT_EQ(b.mid(40135, 2 + 9), QByteArray("\x00\x09", 2) + QByteArray("勇者ABC"));
    for (int r = 1; r < 9; ++r) EXPECT_EQ(b.mid(40135 + 11 + 2 * (r - 1), 2), QByteArray(2, '\0'));
    EXPECT_EQ(b.mid(40135 + 11 + 16, 2 + 18), QByteArray("\x00\x12", 2) + QByteArray("六文字の名前"));
    // Roster rows: 50 numbers, then 50 ability levels, row after row.
    EXPECT_EQ(int32At(b, 40155 + n), 4);
    EXPECT_EQ(int32At(b, 40155 + n + 200), 3);
    EXPECT_EQ(int32At(b, 40155 + n + 9 * 400 + 49 * 4), 123456789);
    EXPECT_EQ(int32At(b, 44155 + n + (49 * 10 + 9) * 4), -1);
}

TEST(SaveSlots, SaveThenLoadRestoresEveryKeptArrayAndNothingElse) {
    SlotFixture f;
    auto& w = f.w();
    fillSaved(w, 1);
    const SavedState saved(w);
    ASSERT_TRUE(btsave(w, SlotSave, 9));
    fillSaved(w, 2);
    ASSERT_FALSE(saved == SavedState(w));
    w.mxy(PosX) = 6;
    w.pfukuro(0, UsesSpent) = 2;
    w.ddd(CurrentSaveSlot) = 4;
    w.ptakara(0, FoundItem) = 12;
    w.mdat2(0, PlaneCellEventState, 1, 1) = 2;

    ASSERT_TRUE(btsave(w, SlotLoad, 9));
    f.expectNoNotice();
    EXPECT_TRUE(saved == SavedState(w));
    EXPECT_EQ(w.mxy(PosX), 6);
    EXPECT_EQ(w.pfukuro(0, UsesSpent), 2);
    EXPECT_EQ(w.ddd(CurrentSaveSlot), 4);
    EXPECT_EQ(w.ptakara(0, FoundItem), 12);
    EXPECT_EQ(w.mdat2(0, PlaneCellEventState, 1, 1), 2);
}

TEST(SaveSlots, EmptyNameLoadsAsEmpty) {
    SlotFixture f;
    auto& w = f.w();
    w.pchat(2, 0) = "";
    ASSERT_TRUE(btsave(w, SlotSave, 0));
    w.pchat(2, 0) = "古い名";
    ASSERT_TRUE(btsave(w, SlotLoad, 0));
    EXPECT_EQ(w.pchat(2, 0), "");
}

TEST(SaveSlots, FlagCharactersOtherThanOneReadFalse) {
    SlotFixture f;
    auto& w = f.w();
    ASSERT_TRUE(btsave(w, SlotSave, 0));
    QByteArray b = readFile(f.slot(0));
    b.replace(36006, 9, "1x1 0000T");
    writeFile(f.slot(0), b);
    for (int i = 0; i < 9; ++i) w.tboo(i) = true;
    ASSERT_TRUE(btsave(w, SlotLoadMap, 0));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w.tboo(i), i == 0 || i == 2) << i;
}

TEST(SaveSlots, MapLoadTakesOnlyTheMapAndTheToolFlags) {
    SlotFixture f;
    auto& w = f.w();
    fillSaved(w, 3);
    const SavedState saved(w);
    ASSERT_TRUE(btsave(w, SlotSave, 1));
    fillSaved(w, 4);
    const SavedState before(w);
    ASSERT_TRUE(btsave(w, SlotLoadMap, 1));
    const SavedState after(w);
    EXPECT_TRUE(std::equal(saved.ints.begin(), saved.ints.begin() + 9000, after.ints.begin()));
    EXPECT_TRUE(std::equal(before.ints.begin() + 9000, before.ints.end(), after.ints.begin() + 9000));
    EXPECT_EQ(after.flags, saved.flags);
    EXPECT_EQ(after.names, before.names);
}

// A cave map file whose every cell byte is `v`.
void writeCaveMap(const QString& root, const char* name, char v) {
    QDir(root).mkpath("fdat");
    writeFile(root + "/fdat/" + name, QByteArray("endless cave") + QByteArray(10 * 13 * 15 * 15, v));
}

TEST(SaveSlots, FullLoadRereadsTheCaveMapOfTheLoadedScenario) {
    SlotFixture f;
    auto& w = f.w();
    writeCaveMap(f.dir.path(), "mapd.txt", 3);
    writeCaveMap(f.dir.path(), "mapd1.txt", 7);
    w.ptd(QuestVariant) = 1;
    ASSERT_TRUE(btsave(w, SlotSave, 0));
    w.ptd(QuestVariant) = 0;
    ASSERT_TRUE(btsave(w, SlotLoad, 0));
    EXPECT_EQ(w.mdat2(0, 0, 0, 0), 7);

    // A foreign file loads nothing but the cave map is read all the same;
    // a map-only load never touches it.
    w.mdat2(0, 0, 0, 0) = 0;
    ASSERT_TRUE(btsave(w, SlotLoadMap, 0));
    EXPECT_EQ(w.mdat2(0, 0, 0, 0), 0);
    writeFile(f.slot(1), QByteArray("TOVSAW") + QByteArray(46149, '\0'));
    w.ptd(QuestVariant) = 0;
    EXPECT_FALSE(btsave(w, SlotLoad, 1));
    f.expectNoNotice();
    EXPECT_EQ(w.ptd(QuestVariant), 0);
    EXPECT_EQ(w.mdat2(0, 0, 0, 0), 3);
}

TEST(SaveSlots, ShortOrDamagedFilesChangeNothing) {
    SlotFixture f;
    auto& w = f.w();
    writeCaveMap(f.dir.path(), "mapd.txt", 3);
    fillSaved(w, 5);
    w.ptd(QuestVariant) = 0;
    const SavedState saved(w);
    ASSERT_TRUE(btsave(w, SlotSave, 0));
    const QByteArray good = readFile(f.slot(0));
    auto refill = [&w] {
        fillSaved(w, 6);
        w.ptd(QuestVariant) = 0;
    };
    refill();
    const SavedState before(w);
    // What a map-load of the good file makes of `before`: its map and flags.
    SavedState withMap = before;
    std::copy(saved.ints.begin(), saved.ints.begin() + 9000, withMap.ints.begin());
    withMap.flags = saved.flags;

    QByteArray longName = good;  // the first name's length now runs past the end
    longName[40135] = char(0x7F);
    QByteArray noTag = good;
    noTag[0] = 't';  // the tag is compared exactly
    // A file without the tag is not read but a full load still re-reads the cave
    // map; a file with the tag that ends early or is damaged changes nothing in a
    // full load. A map-load reads only the tag, the map and the flags: it takes
    // them when they are whole, whatever follows, and otherwise changes nothing.
    struct Case { const char* what; QByteArray bytes; bool tagged, mapWhole; };
    const Case cases[] = {
        {"empty", QByteArray(), false, false},
        {"wrong tag", noTag, false, false},
        {"tag only", good.left(6), true, false},
        {"map cut short", good.left(36006 - 1), true, false},
        {"flags cut short", good.left(36015 - 1), true, false},
        {"ends after the flags", good.left(36015), true, true},
        {"ends inside the names", good.left(40140), true, true},
        {"last byte missing", good.left(good.size() - 1), true, true},
        {"name length too long", longName, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(f.slot(0), c.bytes);
        EXPECT_FALSE(btsave(w, SlotLoad, 0));
        f.expectNoNotice();
        EXPECT_TRUE(before == SavedState(w));
        EXPECT_EQ(w.mdat2(0, 0, 0, 0), c.tagged ? 0 : 3);
        w.mdat2(0, 0, 0, 0) = 0;
        EXPECT_EQ(btsave(w, SlotLoadMap, 0), c.mapWhole);
        f.expectNoNotice();
        EXPECT_TRUE((c.mapWhole ? withMap : before) == SavedState(w));
        EXPECT_EQ(w.mdat2(0, 0, 0, 0), 0);
        refill();
    }
    // Bytes after a complete file are ignored.
    writeFile(f.slot(0), good + "tail");
    EXPECT_TRUE(btsave(w, SlotLoad, 0));
}

TEST(SaveSlots, NoticesLeaveStateAndFilesAlone) {
    SlotFixture f;
    auto& w = f.w();
    QDir(f.dir.path()).mkpath("save/save04.txt");  // a folder in a slot's place
    ASSERT_TRUE(btsave(w, SlotSave, 5));
    lock(f.slot(5));
    const QByteArray lockedBytes = readFile(f.slot(5));
    fillSaved(w, 7);
    const SavedState before(w);

    struct Case { int mode, slot; const char* text; };
    const Case cases[] = {
        {SlotSave, 4, kFolderInTheWay}, {SlotLoad, 4, kFolderInTheWay}, {SlotLoadMap, 4, kFolderInTheWay},
        {SlotSave, 5, kLocked},         {SlotLoad, 5, kLocked},         {SlotLoadMap, 5, kLocked},
        {SlotLoad, 6, kNotFound},       {SlotLoadMap, 6, kNotFound},
        {SlotSave, 10, kCannotCreate},  {SlotLoad, -1, kCannotCreate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " slot " << c.slot);
        w.ver(DialogId) = 0;
        w.gomi(NoticeText).clear();
        EXPECT_FALSE(btsave(w, c.mode, c.slot));
        f.expectNotice(c.text);
        EXPECT_TRUE(before == SavedState(w));
    }
    EXPECT_EQ(readFile(f.slot(5)), lockedBytes);
    EXPECT_FALSE(QFileInfo::exists(f.slot(6)));
    EXPECT_TRUE(QFileInfo(f.slot(4)).isDir());
}

TEST(SaveSlots, WithoutTheSaveFolderEveryModeShowsTheNotice) {
    test::GameFixture f;
    auto& w = f.game();
    w.psavet(2) = "2001年1月1日0:00";
    for (int mode : {SlotList, SlotSave, SlotLoad, SlotLoadMap}) {
        w.ver(DialogId) = DlgSaveList;
        w.gomi(NoticeText).clear();
        EXPECT_FALSE(btsave(w, mode, 0));
        EXPECT_EQ(w.ver(DialogId), DlgNotice);
        EXPECT_EQ(w.gomi(NoticeText), kNoFolder);
    }
    EXPECT_EQ(w.psavet(2), "2001年1月1日0:00");
    EXPECT_FALSE(QFileInfo::exists(f.dir.path() + "/save"));
}

TEST(SaveSlots, ListShowsFileTimesWithoutPadding) {
    SlotFixture f;
    auto& w = f.w();
    for (int n : {0, 2, 7}) ASSERT_TRUE(btsave(w, SlotSave, n));
    auto setTime = [&](int n, QDateTime t) {
        QFile file(f.slot(n));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(t, QFileDevice::FileModificationTime));
    };
    setTime(0, QDateTime(QDate(2008, 3, 5), QTime(9, 7)));
    setTime(2, QDateTime(QDate(2024, 12, 25), QTime(23, 59)));
    setTime(7, QDateTime(QDate(2010, 10, 1), QTime(0, 0)));
    lock(f.slot(7));                              // listed like any other
    QDir(f.dir.path()).mkpath("save/save03.txt");  // a folder: no caption
    for (int n = 0; n < 10; ++n) w.psavet(n) = "stale";

    EXPECT_FALSE(btsave(w, SlotList, 99));
    f.expectNoNotice();
    EXPECT_EQ(w.psavet(0), "2008年3月5日9:07");
    EXPECT_EQ(w.psavet(2), "2024年12月25日23:59");
    EXPECT_EQ(w.psavet(7), "2010年10月1日0:00");
    for (int n : {1, 3, 4, 5, 6, 8, 9}) EXPECT_EQ(w.psavet(n), "") << n;
}

// The temporary file written beside the slot cannot be made (its name passes the
// system's path limit while the slot's own name does not), so the write fails
// the way a full or read-only disk would, even for a privileged user.
TEST(SaveSlots, FailedWriteKeepsTheOldSlot) {
    QTemporaryDir tmp;
    QString root = tmp.path();
    const int slotTail = int(QString("/save/save00.txt").size());
    while (root.size() + slotTail < 4092 - 200) root += "/" + QString(200, 'd');
    root += "/" + QString(4092 - slotTail - root.size() - 1, 'r');
    ASSERT_EQ(root.size() + slotTail, 4092);
    ASSERT_TRUE(QDir().mkpath(root + "/save"));
    const QString slot = root + "/save/save00.txt";
    writeFile(slot, "old slot");

    test::GameFixture f;
    Window1 w(Services{&f.clock, &f.random, &f.keys, &f.pointer, &f.sound, nullptr}, root);
    f.openGame(w);
    EXPECT_FALSE(btsave(w, SlotSave, 0));
    EXPECT_EQ(w.ver(DialogId), DlgNotice);
    EXPECT_EQ(w.gomi(NoticeText), kCannotCreate);
    EXPECT_EQ(readFile(slot), QByteArray("old slot"));
    EXPECT_EQ(QDir(root + "/save").entryList(QDir::Files), QStringList{"save00.txt"});
}

// A save or the settings write never replaces what is not a regular file in
// the file's place: the write fails and the entry stays as it was.
TEST(SaveSlots, AFifoOrAFolderInAFilesPlaceIsNeverReplaced) {
    for (const bool fifo : {true, false}) {
        QTemporaryDir tmp;
        const QString root = tmp.path();
        ASSERT_TRUE(QDir().mkpath(root + "/save"));
        for (const QString name : {QStringLiteral("save01.txt"), QString(SettingsFileName)}) {
            const QString p = root + "/save/" + name;
            if (fifo) ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0);
            else ASSERT_TRUE(QDir().mkpath(p + "/inside"));
        }
        test::GameFixture f;
        Window1 w(Services{&f.clock, &f.random, &f.keys, &f.pointer, &f.sound, nullptr}, root);
        f.openGame(w);
        EXPECT_FALSE(btsave(w, SlotSave, 1)) << fifo;
        EXPECT_EQ(w.gomi(NoticeText), fifo ? kCannotCreate : kFolderInTheWay) << fifo;
        btsave2(w, SettingsWrite);
        for (const QString name : {QStringLiteral("save01.txt"), QString(SettingsFileName)}) {
            struct stat st {};
            ASSERT_EQ(lstat(QFile::encodeName(root + "/save/" + name).constData(), &st), 0);
            EXPECT_TRUE(fifo ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode)) << name.toStdString();
        }
        EXPECT_EQ(QDir(root + "/save").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{"save01.txt", QString(SettingsFileName)})) << fifo;
    }
}

// While it lives no file may grow past `bytes`: a longer write fails part way,
// as on a full disk (also for a privileged user).
struct FileSizeLimit {
    rlimit before{};
    void (*handler)(int) = nullptr;
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
};

// A write of a slot or of the settings file that stops part way (like one cut
// by a kill or a power loss) keeps the old file whole and leaves nothing beside
// it. The slot reports it; the settings file stays silent.
TEST(SaveSlots, AWriteCutShortKeepsTheOldFile) {
    struct Case { const char* file; std::function<void(Window1&)> write; const char* text; };
    const Case cases[] = {
        {"save03.txt", [](Window1& w) { EXPECT_FALSE(btsave(w, SlotSave, 3)); }, kCannotCreate},
        {SettingsFileName, [](Window1& w) { btsave2(w, SettingsWrite); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SlotFixture f;
        const QString file = f.dir.path() + "/save/" + c.file;
        const QByteArray old = "the file as it was";
        writeFile(file, old);
        f.w().setd(VolumeStep) = 4;
        {
            FileSizeLimit limit(SettingsFileSize / 2);
            c.write(f.w());
        }
        EXPECT_EQ(readFile(file), old);
        EXPECT_EQ(test::entries(f.dir.path() + "/save"), c.file);
        EXPECT_EQ(f.w().gomi(NoticeText), c.text);
    }
}

// A killed write can leave its temporary file beside the file it was writing:
// the file's name, ".cryptwright-tmp-", the id of the writing process, "-" and
// eight lowercase hex digits. Such files go at start-up (those of every slot and
// of the settings file), at a save (that slot's) and at the close (the settings
// file's), once their writer has gone (a second copy of the game that is still
// writing keeps its file; a leftover carrying this process's own id is from an
// earlier run). Every other entry of the folder stays byte for byte: the
// player's copies and look-alikes of any kind.
TEST(SaveSlots, LeftoversOfKilledWritesAreRemovedAndNothingElse) {
    enum Kind { File, Folder, LinkToFile, LinkToFolder, Fifo };
    struct Entry { const char* name; Kind kind; bool goneAtStartUp, goneAtSaveOfSlot3, goneAtClose; };
    // {dead}: an id no process can have; {live}: a running process (this one's
    // parent); {self}: this process.
    const Entry entries[] = {
        {"save03.txt.cryptwright-tmp-{dead}-0f3a9b2c", File, true, true, false},
        {"save03.txt.cryptwright-tmp-{self}-00000000", File, true, true, false},
        {"save00.txt.cryptwright-tmp-{dead}-ffffffff", File, true, false, false},
        {"save09.txt.cryptwright-tmp-{dead}-12345678", File, true, false, false},
        {"setd.txt.cryptwright-tmp-{dead}-abcdef01", File, true, false, true},
        {"save03.txt.cryptwright-tmp-{live}-0f3a9b2c", File, false, false, false},
        {"setd.txt.cryptwright-tmp-{live}-abcdef01", File, false, false, false},
        {"save03.txt.TXwfAx", File, false, false, false},
        {"save03.txt.zzzzzz", File, false, false, false},
        {"save00.txt.AbCdEf", File, false, false, false},
        {"save09.txt.QQQQQQ", File, false, false, false},
        {"setd.txt.kLmNoP", File, false, false, false},
        {"save01.txt.backup", File, false, false, false},
        {"save03.txt.backup", File, false, false, false},
        {"save03.txt.BACKUP", File, false, false, false},
        {"save03.txt.before", File, false, false, false},
        {"save00.txt.before", File, false, false, false},
        {"save05.txt.mycopy", File, false, false, false},
        {"setd.txt.backup", File, false, false, false},
        {"setd.txt.BACKUP", File, false, false, false},
        {"save03.txt", File, false, false, false},
        {"setd.txt", File, false, false, false},
        {"save03.txt.bak", File, false, false, false},
        {"save03.txt.ABCDE", File, false, false, false},
        {"save03.txt.ABCDEFG", File, false, false, false},
        {"save03.txt.AB12CD", File, false, false, false},
        {"save03.txt.AB-_CD", File, false, false, false},
        {"save03.txt.ABCDEF.bak", File, false, false, false},
        {"save03.txtXABCDEF", File, false, false, false},
        {"Save03.txt.ABCDEF", File, false, false, false},
        {"xsave03.txt.ABCDEF", File, false, false, false},
        {".save03.txt.ABCDEF", File, false, false, false},
        {"save3.txt.ABCDEF", File, false, false, false},
        {"save10.txt.ABCDEF", File, false, false, false},
        {"setd.txt.ABCDEFG", File, false, false, false},
        {"notes.txt", File, false, false, false},
        {"notes.txt.ABCDEF", File, false, false, false},
        // Near misses of the mark.
        {"save03.txt.CRYPTWRIGHT-TMP-{dead}-0f3a9b2c", File, false, false, false},
        {"save03.txt.cryptwright-tmp-{dead}-0F3A9B2C", File, false, false, false},
        {"save03.txt.cryptwright-tmp-{dead}-0f3a9b2", File, false, false, false},
        {"save03.txt.cryptwright-tmp-{dead}-0f3a9b2c0", File, false, false, false},
        {"save03.txt.cryptwright-tmp-{dead}-0f3a9b2c.bak", File, false, false, false},
        {"save03.txt.cryptwright-tmp-{dead}0f3a9b2c", File, false, false, false},
        {"save03.txt.cryptwright-tmp--0f3a9b2c", File, false, false, false},
        {"save03.txt.cryptwright-tmp-0-0f3a9b2c", File, false, false, false},
        {"save03.txt.cryptwright-tmp-0{dead}-0f3a9b2c", File, false, false, false},
        {"save03.txt.cryptwright-tmp-99999999999-0f3a9b2c", File, false, false, false},
        {"save03.txt.cryptwright-tmp-+{dead}-0f3a9b2c", File, false, false, false},
        {"save03.txtcryptwright-tmp-{dead}-0f3a9b2c", File, false, false, false},
        {"Save03.txt.cryptwright-tmp-{dead}-0f3a9b2c", File, false, false, false},
        {"save3.txt.cryptwright-tmp-{dead}-0f3a9b2c", File, false, false, false},
        {"notes.txt.cryptwright-tmp-{dead}-0f3a9b2c", File, false, false, false},
        {".save03.txt.cryptwright-tmp-{dead}-0f3a9b2c", File, false, false, false},
        // Entries of other kinds under the mark.
        {"save03.txt.cryptwright-tmp-{dead}-f01de500", Folder, false, false, false},
        {"save03.txt.cryptwright-tmp-{dead}-11000f11", LinkToFile, false, false, false},
        {"save04.txt.cryptwright-tmp-{dead}-11000f0d", LinkToFolder, false, false, false},
        {"save03.txt.cryptwright-tmp-{dead}-0000f1f0", Fifo, false, false, false},
        {"setd.txt.cryptwright-tmp-{dead}-0000f1f0", Fifo, false, false, false},
    };
    const auto name = [](const char* pattern) {
        return QString(pattern)
            .replace("{dead}", "2147483646")  // above the largest id the system hands out
            .replace("{live}", QString::number(getppid()))
            .replace("{self}", QString::number(getpid()));
    };
    enum Action { StartUp, SaveOfSlot3, Close };
    for (Action action : {StartUp, SaveOfSlot3, Close}) {
        SCOPED_TRACE(testing::Message() << "action " << action);
        test::GameFixture f(false);
        const QString root = f.dir.path();
        QDir(root).mkpath("save/sub");
        QDir(root).mkpath("elsewhere/save04.txt.AbCdEf");
        writeFile(root + "/elsewhere/target", "target");
        writeFile(root + "/save/sub/save03.txt.AbCdEf", "below");
        writeFile(root + "/save/sub/" + name("save03.txt.cryptwright-tmp-{dead}-0f3a9b2c"), "below");
        auto populate = [&] {
            for (const Entry& e : entries) {
                const QString p = root + "/save/" + name(e.name);
                switch (e.kind) {
                    case File: writeFile(p, e.name); break;
                    case Folder: QDir().mkpath(p); break;
                    case LinkToFile: QFile::link(root + "/elsewhere/target", p); break;
                    case LinkToFolder: QFile::link(root + "/elsewhere", p); break;
                    case Fifo: ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); break;
                }
            }
        };
        Window1& w = f.game();
        if (action == StartUp) {
            populate();
            f.openGame(w);
        } else {
            f.openGame(w);
            populate();
            if (action == SaveOfSlot3) EXPECT_TRUE(btsave(w, SlotSave, 3));
            else eventClose(w);
        }
        for (const Entry& e : entries) {
            const bool gone = action == StartUp ? e.goneAtStartUp
                              : action == SaveOfSlot3 ? e.goneAtSaveOfSlot3 : e.goneAtClose;
            const QString p = root + "/save/" + name(e.name);
            const QFileInfo fi(p);
            EXPECT_EQ(!fi.exists() && !fi.isSymLink(), gone) << e.name;
            if (gone) continue;
            EXPECT_EQ(fi.isDir(), e.kind == Folder || e.kind == LinkToFolder) << e.name;
            EXPECT_EQ(fi.isSymLink(), e.kind == LinkToFile || e.kind == LinkToFolder) << e.name;
            struct stat st {};
            EXPECT_EQ(lstat(QFile::encodeName(p).constData(), &st) == 0 && S_ISFIFO(st.st_mode), e.kind == Fifo)
                << e.name;
            // The written slot and settings file are the game's; every other file is as it was.
            const bool written = (action == SaveOfSlot3 && fi.fileName() == "save03.txt") ||
                                 (action == Close && fi.fileName() == SettingsFileName);
            if (e.kind == File && !written) {
                EXPECT_EQ(readFile(p), QByteArray(e.name)) << e.name;
            }
        }
        EXPECT_EQ(readFile(root + "/elsewhere/target"), "target");
        EXPECT_TRUE(QFileInfo(root + "/elsewhere/save04.txt.AbCdEf").isDir());
        EXPECT_EQ(readFile(root + "/save/sub/save03.txt.AbCdEf"), "below");
        EXPECT_EQ(readFile(root + "/save/sub/" + name("save03.txt.cryptwright-tmp-{dead}-0f3a9b2c")), "below");
        // The captions go by the slot files alone.
        btsave(w, SlotList, 0);
        for (int n = 0; n < 10; ++n) EXPECT_EQ(w.psavet(n).empty(), n != 3) << n;
        EXPECT_EQ(w.ver(DialogId), 0);
    }
}

// A save killed after its temporary file was written in part: the next start
// clears the leftover, and the slot holds the last completed save.
TEST(SaveSlots, StartUpAfterAKilledSaveKeepsTheLastCompletedOne) {
    SlotFixture f;
    fillSaved(f.w(), 8);
    const SavedState saved(f.w());
    ASSERT_TRUE(btsave(f.w(), SlotSave, 0));
    const QByteArray slot = readFile(f.slot(0));
    writeFile(f.slot(0) + ".cryptwright-tmp-2147483646-5d1a0c3e", slot.left(20000));

    test::GameFixture next(false);
    Window1 again(Services{&next.clock, &next.random, &next.keys, &next.pointer, &next.sound, nullptr}, f.dir.path());
    next.openGame(again);
    EXPECT_EQ(test::entries(f.dir.path() + "/save"), "save00.txt");
    EXPECT_EQ(readFile(f.slot(0)), slot);
    ASSERT_TRUE(btsave(again, SlotLoad, 0));
    EXPECT_TRUE(saved == SavedState(again));
}

// The write end of the pipe on which a stopped writer reports.
int stoppedWriterFd = -1;
// Reports and waits to be killed: a write that has stopped part way.
extern "C" void stopWriter(int) {
    const char c = 'x';
    (void)!write(stoppedWriterFd, &c, 1);
    for (;;) pause();
}

// A real write stopped part way, in another process (a second copy of the game
// on the same folder): while that process runs, its temporary file stays through
// a start-up and a save of the same slot; once it has been killed, the next
// start-up clears the file it left. The slot always holds a completed save.
TEST(SaveSlots, AWriteOfAnotherCopyStaysUntilItsWriterIsGone) {
    SlotFixture f;
    ASSERT_TRUE(btsave(f.w(), SlotSave, 0));
    const QString slot = f.slot(0);
    const QString folder = f.dir.path() + "/save";
    const QByteArray old = readFile(slot);
    const QByteArray stopped(old.size(), 'n');

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Past 20,000 bytes the file-size signal stops the write.
        stoppedWriterFd = ready[1];
        struct sigaction sa {};
        sa.sa_handler = stopWriter;
        sigaction(SIGXFSZ, &sa, nullptr);
        const rlimit limit{20000, 20000};
        setrlimit(RLIMIT_FSIZE, &limit);
        writeWhole(slot, stopped);
        _exit(1);
    }
    struct Reap {
        pid_t pid;
        ~Reap() {
            if (pid <= 0) return;  // never a group or every process
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } reap{writer};
    close(ready[1]);
    // The writer stops at once; a writer that never reports fails the test
    // rather than hanging it.
    pollfd report{ready[0], POLLIN, 0};
    char c = 0;
    const bool writerStopped = poll(&report, 1, 20000) == 1 && read(ready[0], &c, 1) == 1;
    close(ready[0]);
    ASSERT_TRUE(writerStopped);

    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    ASSERT_EQ(entries.size(), 2);
    const QString temporary = entries[0] == "save00.txt" ? entries[1] : entries[0];
    EXPECT_TRUE(QRegularExpression(QString("^save00\\.txt\\.cryptwright-tmp-%1-[0-9a-f]{8}$").arg(writer))
                    .match(temporary)
                    .hasMatch())
        << temporary.toStdString();
    EXPECT_EQ(readFile(folder + "/" + temporary), stopped.left(20000));
    EXPECT_EQ(readFile(slot), old);

    auto startUp = [&](auto&& then) {
        test::GameFixture next(false);
        Window1 game(Services{&next.clock, &next.random, &next.keys, &next.pointer, &next.sound, nullptr},
                     f.dir.path());
        next.openGame(game);
        then(game);
    };
    startUp([&](Window1& game) {
        EXPECT_EQ(test::entries(folder), ("save00.txt " + temporary).toStdString());
        game.ptd(PartyGold) = 777;
        ASSERT_TRUE(btsave(game, SlotSave, 0));
        EXPECT_EQ(test::entries(folder), ("save00.txt " + temporary).toStdString());
    });
    const QByteArray saved = readFile(slot);
    EXPECT_EQ(int32At(saved, 36015 + 3 * 4), 777);

    reap.pid = 0;
    ASSERT_EQ(kill(writer, SIGKILL), 0);
    ASSERT_EQ(waitpid(writer, nullptr, 0), writer);
    startUp([&](Window1&) {
        EXPECT_EQ(test::entries(folder), "save00.txt");
        EXPECT_EQ(readFile(slot), saved);
    });
}

// Without the save folder start-up goes on as ever and creates nothing.
TEST(SaveSlots, StartUpWithoutTheSaveFolderCreatesNothing) {
    test::GameFixture f;
    EXPECT_EQ(f.game().ver(DialogId), 0);
    EXPECT_EQ(test::entries(f.dir.path()), "");
}

}  // namespace
}  // namespace cw
