// The cave map file reader: byte order, refusals and short files.
#include "cave/cave.h"
#include "cave/cave_map.h"
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace cw {
namespace {

// A value that differs for neighbouring cells, planes and floors.
unsigned char pattern(int floor, int plane, int x, int y) {
    return static_cast<unsigned char>((floor * 31 + plane * 7 + x * 17 + y * 3 + 1) % 256);
}

// A map file of `length` bytes: the tag, then the pattern at the offsets the
// file layout gives (12 + 2925 floor + 225 plane + 15 x + y), then filler.
QByteArray mapBytes(int length, const QByteArray& tag = "endless cave") {
    QByteArray b(length, '\xEE');
    for (int i = 0; i < tag.size() && i < length; ++i) b[i] = tag[i];
    for (int fl = 0; fl < 10; ++fl)
        for (int p = 0; p < 13; ++p)
            for (int x = 0; x < 15; ++x)
                for (int y = 0; y < 15; ++y) {
                    const int at = 12 + 2925 * fl + 225 * p + 15 * x + y;
                    if (at < length) b[at] = static_cast<char>(pattern(fl, p, x, y));
                }
    return b;
}

struct MapReader : ::testing::Test {
    test::GameFixture f;
    Window1& w = f.game();

    QString fdat() const { return w.path("fdat"); }
    void write(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(fdat());
        QFile file(QDir(fdat()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Marks the whole map so that an untouched map can be told from a read one.
    void mark() {
        for (int fl = 0; fl < 10; ++fl)
            for (int p = 0; p < 14; ++p)
                for (int x = 0; x < 15; ++x)
                    for (int y = 0; y < 15; ++y) w.mdat2(fl, p, x, y) = 300 + p;
    }
    bool untouched() {
        for (int fl = 0; fl < 10; ++fl)
            for (int p = 0; p < 14; ++p)
                for (int x = 0; x < 15; ++x)
                    for (int y = 0; y < 15; ++y)
                        if (w.mdat2(fl, p, x, y) != 300 + p) return false;
        return true;
    }
    // Every value of planes 0..12 matches the pattern up to byte `length`, and 0 past it.
    ::testing::AssertionResult readUpTo(int length) {
        for (int fl = 0; fl < 10; ++fl)
            for (int p = 0; p < 13; ++p)
                for (int x = 0; x < 15; ++x)
                    for (int y = 0; y < 15; ++y) {
                        const int at = 12 + 2925 * fl + 225 * p + 15 * x + y;
                        const int want = at < length ? pattern(fl, p, x, y) : 0;
                        if (w.mdat2(fl, p, x, y) != want)
                            return ::testing::AssertionFailure()
                                   << "mdat2(" << fl << "," << p << "," << x << "," << y << ")="
                                   << w.mdat2(fl, p, x, y) << " want " << want;
                    }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(MapReader, FullFileFillsPlanes0To12InFileOrderAndKeepsTheRest) {
    write("mapd.txt", mapBytes(29262));
    mark();
    w.mxy(Facing) = 2;
    w.mxy(Floor) = 1;
    w.mxy(PosX) = 7;
    w.mxy(PosY) = 3;
    syssl(w);
    EXPECT_TRUE(readUpTo(29262));
    // Plane 13 (an opened chest, a beaten guardian) and the party stay.
    EXPECT_EQ(w.mdat2(0, 13, 0, 0), 313);
    EXPECT_EQ(w.mdat2(9, 13, 14, 14), 313);
    EXPECT_EQ(w.mxy(Facing), 2);
    EXPECT_EQ(w.mxy(Floor), 1);
    EXPECT_EQ(w.mxy(PosX), 7);
    EXPECT_EQ(w.mxy(PosY), 3);
    // Spot checks of the order: y innermost, then x, then plane, then floor.
    EXPECT_EQ(w.mdat2(0, 0, 0, 1), pattern(0, 0, 0, 1));
    EXPECT_EQ(w.mdat2(0, 0, 1, 0), pattern(0, 0, 1, 0));
    EXPECT_EQ(w.mdat2(9, 12, 14, 14), pattern(9, 12, 14, 14));
}

TEST_F(MapReader, BytesAreUnsignedAndTrailingBytesAreIgnored) {
    QByteArray b = mapBytes(30000);
    b[12] = static_cast<char>(0xFF);   // (0, 0, 0, 0)
    b[29261] = static_cast<char>(0x80);   // (9, 12, 14, 14), the last value
    write("mapd.txt", b);
    w.mdat2(9, 13, 14, 14) = 7;
    syssl(w);
    EXPECT_EQ(w.mdat2(0, 0, 0, 0), 255);
    EXPECT_EQ(w.mdat2(9, 12, 14, 14), 128);
    EXPECT_EQ(w.mdat2(9, 13, 14, 14), 7);   // the 738 extra bytes go nowhere
}

TEST_F(MapReader, ScenarioSelectsTheFile) {
    write("mapd.txt", mapBytes(29262));
    QByteArray second = mapBytes(29262);
    second[12] = 42;
    write("mapd1.txt", second);
    for (int variant : {0, 1, 2, -1}) {
        SCOPED_TRACE(variant);
        w.mdat2(0, 0, 0, 0) = -5;
        w.ptd(QuestVariant) = variant;
        syssl(w);
        EXPECT_EQ(w.mdat2(0, 0, 0, 0), variant == 0 ? pattern(0, 0, 0, 0) : 42);
    }
}

TEST_F(MapReader, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(MapReader&)> setup;
    };
    const std::vector<Case> cases = {
        {"no fdat folder", [](MapReader&) {}},
        {"fdat is a file",
         [](MapReader& t) {
             QFile file(t.fdat());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(mapBytes(29262));
         }},
        {"map file missing", [](MapReader& t) { t.write("mapd1.txt", mapBytes(29262)); }},
        {"map file is a folder", [](MapReader& t) { QDir().mkpath(QDir(t.fdat()).filePath("mapd.txt")); }},
        {"19 bytes with the tag", [](MapReader& t) { t.write("mapd.txt", mapBytes(19)); }},
        {"empty file", [](MapReader& t) { t.write("mapd.txt", QByteArray()); }},
        {"twelfth byte differs", [](MapReader& t) { t.write("mapd.txt", mapBytes(29262, "endless cavE")); }},
        {"other letter case", [](MapReader& t) { t.write("mapd.txt", mapBytes(29262, "Endless Cave")); }},
        {"no tag at all", [](MapReader& t) { t.write("mapd.txt", mapBytes(29262, "")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a root without fdat.
        QDir(fdat()).removeRecursively();
        QFile::remove(fdat());
        c.setup(*this);
        mark();
        syssl(w);
        EXPECT_TRUE(untouched());
    }
}

// A file that holds the tag and at least 20 bytes is read as far as it goes;
// every value past its end becomes 0 (the previous map does not show through).
TEST_F(MapReader, ShortFileReadsMissingValuesAsZero) {
    for (int length : {20, 12 + 225 + 7, 12 + 2925 * 3 + 1, 29261}) {
        SCOPED_TRACE(length);
        write("mapd.txt", mapBytes(length));
        mark();
        syssl(w);
        EXPECT_TRUE(readUpTo(length));
        EXPECT_EQ(w.mdat2(4, 13, 3, 3), 313);
    }
}

TEST(MapFileLayout, OffsetsAndLength) {
    EXPECT_EQ(MapFileLength, 29262);
    EXPECT_EQ(mapFileOffset(0, 0, 0, 0), 12);
    EXPECT_EQ(mapFileOffset(1, 2, 3, 4), 12 + 2925 + 450 + 45 + 4);
    EXPECT_EQ(mapFileOffset(9, 12, 14, 14), 29261);
}

}  // namespace
}  // namespace cw
