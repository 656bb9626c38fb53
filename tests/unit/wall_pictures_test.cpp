// Wall and door pictures: the shipped files (names, sizes, trapezoids, the door's
// place in each variant), the derivation of the variants from a face, and the
// loader knoff3.
#include "cave/wall_pictures.h"
#include "fixture.h"
#include "platform/picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace cw {
namespace {

// The variant table as the game defines it: size, near edge, slope.
struct VariantRule {
    int width, height;
    bool side, nearLeft, oneInThree;
    int faceSize;                 // the face a side variant reads: 360 or the 288 face
    std::array<int, 3> widths;    // face columns per picture column, by third (or one group)
    int groupColumns;             // picture columns per group
    int anchor;                   // first face column (left variants) or last (right variants)
};

const VariantRule kRules[16] = {
    {288, 288, false, false, false, 0, {}, 0, 0},
    {144, 144, false, false, false, 0, {}, 0, 0},
    {96, 96, false, false, false, 0, {}, 0, 0},
    {72, 72, false, false, false, 0, {}, 0, 0},
    {36, 360, true, true, false, 360, {1, 1, 1}, 36, 324},
    {36, 360, true, false, false, 360, {1, 1, 1}, 36, 35},
    {72, 288, true, true, false, 288, {3, 4, 5}, 24, 0},
    {72, 288, true, false, false, 288, {3, 4, 5}, 24, 287},
    {24, 144, true, true, false, 288, {11, 12, 13}, 8, 0},
    {24, 144, true, false, false, 288, {11, 12, 13}, 8, 287},
    {36, 96, true, true, true, 288, {7, 8, 9}, 12, 0},
    {12, 96, true, true, false, 288, {24, 24, 24}, 12, 0},
    {12, 96, true, false, false, 288, {24, 24, 24}, 12, 287},
    {36, 96, true, false, true, 288, {7, 8, 9}, 12, 287},
    {36, 120, true, true, true, 288, {3, 4, 5}, 12, 144},
    {36, 120, true, false, true, 288, {3, 4, 5}, 12, 143},
};

int nearDistance(int v, int x) { return kRules[v].nearLeft ? x : kRules[v].width - 1 - x; }
int inset(int v, int x) {
    if (!kRules[v].side) return 0;
    const int c = nearDistance(v, x);
    return kRules[v].oneInThree ? c / 3 : c;
}
// Face columns [first, last] shown by picture column x of a side variant.
std::pair<int, int> band(int v, int x) {
    const VariantRule& r = kRules[v];
    const int c = nearDistance(v, x);
    int before = 0;
    for (int i = 0; i < c; ++i) before += r.widths[static_cast<std::size_t>(i / r.groupColumns)];
    const int n = r.widths[static_cast<std::size_t>(c / r.groupColumns)];
    if (r.nearLeft) return {r.anchor + before, r.anchor + before + n - 1};
    return {r.anchor - before - n + 1, r.anchor - before};
}

bool isWhite(QRgb c) { return (c & 0xFFFFFFu) == 0xFFFFFFu; }

QString fdat(const QString& name) { return QDir(QStringLiteral(CW_BUILD_DIR "/fdat")).filePath(name); }

QString fileOf(int kind, int v) { return QString::fromStdString(wallPictureFile(kind, v)); }

TEST(WallPictureRules, AnchorsOfTheBandsReadAsDescribed) {
    // The worked statements about which face columns each variant shows.
    EXPECT_EQ(band(4, 0), std::make_pair(324, 324));
    EXPECT_EQ(band(4, 35), std::make_pair(359, 359));
    EXPECT_EQ(band(5, 7), std::make_pair(7, 7));
    EXPECT_EQ(band(6, 0), std::make_pair(0, 2));
    EXPECT_EQ(band(6, 71), std::make_pair(283, 287));
    EXPECT_EQ(band(7, 71), std::make_pair(285, 287));
    EXPECT_EQ(band(7, 0), std::make_pair(0, 4));
    EXPECT_EQ(band(11, 3), std::make_pair(72, 95));
    EXPECT_EQ(band(12, 3), std::make_pair(72, 95));
    EXPECT_EQ(band(14, 0), std::make_pair(144, 146));
    EXPECT_EQ(band(14, 35), std::make_pair(283, 287));
    EXPECT_EQ(band(15, 35), std::make_pair(141, 143));
    EXPECT_EQ(band(15, 0), std::make_pair(0, 4));
    // Far-edge painted heights.
    const int farRows[][2] = {{4, 290}, {5, 290}, {6, 146}, {7, 146}, {8, 98}, {9, 98}, {10, 74},
                              {11, 74}, {12, 74}, {13, 74}, {14, 98}, {15, 98}};
    for (const auto& fr : farRows) {
        const int v = fr[0], farX = kRules[v].nearLeft ? kRules[v].width - 1 : 0;
        EXPECT_EQ(kRules[v].height - 2 * inset(v, farX), fr[1]) << "variant " << v;
    }
}

TEST(WallPictureFiles, NamesFollowTheKindAndTwoDigitVariant) {
    EXPECT_EQ(wallPictureFile(2, 7), "kabe207.png");
    EXPECT_EQ(wallPictureFile(0, 15), "kabe015.png");
    EXPECT_EQ(wallPictureFile(1, 9), "kabe109.png");
    EXPECT_EQ(wallPictureFile(1, 10), "kabe110.png");
    EXPECT_EQ(wallPictureFile(10, 3), "tobira003.png");
    EXPECT_EQ(wallPictureFile(12, 3), "tobira003.png");
    EXPECT_EQ(wallPictureFile(10, 15), "tobira015.png");
}

// Every shipped wall picture has its variant's size; outside the trapezoid it is
// white, inside it is painted everywhere (a wall has no holes).
TEST(WallPictureFiles, WallsFillExactlyTheirTrapezoid) {
    for (int kind = 0; kind < 3; ++kind)
        for (int v = 0; v < 16; ++v) {
            const QString path = fdat(fileOf(kind, v));
            const QImage img(path);
            ASSERT_FALSE(img.isNull()) << path.toStdString();
            ASSERT_EQ(img.width(), kRules[v].width) << path.toStdString();
            ASSERT_EQ(img.height(), kRules[v].height) << path.toStdString();
            EXPECT_EQ(wallVariantSize(v), img.size());
            int wrong = 0;
            for (int x = 0; x < img.width(); ++x) {
                const int k = inset(v, x);
                for (int y = 0; y < img.height(); ++y) {
                    const bool inside = y >= k && y <= img.height() - 1 - k;
                    if (isWhite(img.pixel(x, y)) == inside) ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0) << path.toStdString();
        }
}

// The three wall kinds differ at a glance: their mean colours lie apart.
TEST(WallPictureFiles, TheThreeWallKindsLookDifferent) {
    std::array<std::array<double, 3>, 3> mean{};
    for (int kind = 0; kind < 3; ++kind) {
        const QImage img(fdat(fileOf(kind, 0)));
        ASSERT_FALSE(img.isNull());
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                mean[kind][0] += qRed(c), mean[kind][1] += qGreen(c), mean[kind][2] += qBlue(c);
            }
        for (auto& m : mean[kind]) m /= img.width() * img.height();
    }
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            double d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(mean[a][c] - mean[b][c]);
            EXPECT_GT(d, 20) << "kinds " << a << " and " << b;
        }
}

// The door stands in the rectangle x 90..269, y 90..359 of its face. In each
// variant, pixels whose source lies well inside the door are painted and pixels
// whose source lies well outside it are white.
TEST(WallPictureFiles, DoorStandsWhereItsFacePutsIt) {
    for (int v = 0; v < 16; ++v) {
        const QString path = fdat(fileOf(DoorKind, v));
        const QImage img(path);
        ASSERT_FALSE(img.isNull()) << path.toStdString();
        ASSERT_EQ(img.width(), kRules[v].width);
        ASSERT_EQ(img.height(), kRules[v].height);
        int wrong = 0, checked = 0;
        for (int x = 0; x < img.width(); ++x) {
            // The face columns of this picture column, in 360 units, and the
            // 360-unit height of one picture row.
            double f0, f1, rowsPerPixel;
            int k = inset(v, x), painted = img.height() - 2 * k;
            if (!kRules[v].side) {
                const double s = 360.0 / img.width();
                f0 = x * s, f1 = (x + 1) * s, rowsPerPixel = s;
            } else {
                const double s = 360.0 / kRules[v].faceSize;
                const auto [a, b] = band(v, x);
                f0 = a * s, f1 = (b + 1) * s, rowsPerPixel = 360.0 / painted;
            }
            const bool colInside = f0 >= 90 + 2 && f1 <= 270 - 2;
            const bool colOutside = f1 <= 90 - 2 || f0 >= 270 + 2;
            for (int y = 0; y < img.height(); ++y) {
                const bool inTrapezoid = y >= k && y <= img.height() - 1 - k;
                const double r0 = (y - k) * rowsPerPixel, r1 = r0 + rowsPerPixel;
                const bool rowInside = inTrapezoid && r0 >= 90 + 2;
                const bool rowOutside = !inTrapezoid || r1 <= 90 - 2;
                if (colInside && rowInside) {
                    ++checked;
                    if (isWhite(img.pixel(x, y))) ++wrong;
                } else if (colOutside || rowOutside) {
                    ++checked;
                    if (!isWhite(img.pixel(x, y))) ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << path.toStdString();
        EXPECT_GT(checked, img.width() * img.height() / 2) << path.toStdString();
    }
}

// A face with a red stripe down face columns 100..104 and 330..334 (so 80..83
// and 264..267 of the 288 face) shows the red exactly in the picture columns
// whose band takes in a striped column: the bands run the right way and the
// face is never mirrored.
TEST(WallVariantDerivation, BandsTakeTheirFaceColumnsInOrder) {
    QImage face(360, 360, QImage::Format_ARGB32);
    face.fill(qRgb(60, 60, 60));
    for (int y = 0; y < 360; ++y)
        for (int x : {100, 101, 102, 103, 104, 330, 331, 332, 333, 334}) face.setPixel(x, y, qRgb(220, 30, 30));
    auto striped = [](int faceSize, int a, int b) {
        for (int c = a; c <= b; ++c) {
            const int at360 = faceSize == 360 ? c : c * 360 / 288;
            if ((at360 >= 100 && at360 <= 104) || (at360 >= 330 && at360 <= 334)) return true;
        }
        return false;
    };
    for (int v = 0; v < 16; ++v) {
        const QImage img = deriveWallVariant(face, v);
        ASSERT_EQ(img.size(), QSize(kRules[v].width, kRules[v].height));
        for (int x = 0; x < img.width(); ++x) {
            const int k = inset(v, x);
            const QRgb c = img.pixel(x, k + 2);
            const bool red = qRed(c) > qGreen(c) + 3;
            bool expected;
            if (kRules[v].side) {
                const auto [a, b] = band(v, x);
                expected = striped(kRules[v].faceSize, a, b);
            } else {
                const double s = 360.0 / img.width();
                expected = ((x + 1) * s > 100 && x * s < 105) || ((x + 1) * s > 330 && x * s < 335);
            }
            EXPECT_EQ(red, expected) << "variant " << v << " column " << x;
        }
    }
}

// Each painted column shows the band's full height squeezed into its painted
// rows: a blue line across the face at rows 180..184 lands in the middle of
// every column, and the face's top and bottom rows at the column's ends.
TEST(WallVariantDerivation, ColumnsSqueezeTheFullHeight) {
    QImage face(360, 360, QImage::Format_ARGB32);
    face.fill(qRgb(60, 60, 60));
    for (int x = 0; x < 360; ++x) {
        for (int y = 180; y < 185; ++y) face.setPixel(x, y, qRgb(30, 30, 220));
        for (int y = 0; y < 5; ++y) face.setPixel(x, y, qRgb(30, 200, 30));
        for (int y = 355; y < 360; ++y) face.setPixel(x, y, qRgb(30, 200, 30));
    }
    for (int v = 4; v < 16; ++v) {
        const QImage img = deriveWallVariant(face, v);
        for (int x = 0; x < img.width(); ++x) {
            const int k = inset(v, x), bottom = img.height() - 1 - k;
            EXPECT_GT(qGreen(img.pixel(x, k)), 100) << "variant " << v << " column " << x;
            EXPECT_GT(qGreen(img.pixel(x, bottom)), 100) << "variant " << v << " column " << x;
            const int middle = (k + bottom + 1) / 2;
            EXPECT_GT(qBlue(img.pixel(x, middle)), 100) << "variant " << v << " column " << x;
            EXPECT_TRUE(isWhite(img.pixel(x, k - 1 < 0 ? 0 : k - 1)) == (k > 0));
        }
    }
}

// A white face pixel never survives as white inside the picture: white is the
// transparent colour, so a painted white would become a hole in the wall.
TEST(WallVariantDerivation, PaintedPixelsAreNeverPureWhite) {
    QImage face(360, 360, QImage::Format_ARGB32);
    face.fill(qRgb(255, 255, 255));
    for (int v = 0; v < 16; ++v) {
        const QImage img = deriveWallVariant(face, v);
        for (int x = 0; x < img.width(); ++x) {
            const int k = inset(v, x);
            ASSERT_FALSE(isWhite(img.pixel(x, k))) << "variant " << v;
        }
    }
}

// ---- knoff3 ------------------------------------------------------------------

class WallLoader : public ::testing::Test {
protected:
    test::GameFixture f;
    Window1& w = f.game();
    QDir root{w.root()};

    void writePicture(const QString& name, int width, int height) {
        root.mkpath("fdat");
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(qRgb(90, 80, 70));
        img.setPixel(0, 0, qRgb(255, 255, 255));
        ASSERT_TRUE(img.save(root.filePath("fdat/" + name), "PNG"));
    }
};

TEST_F(WallLoader, LoadsTheFileWhiteTransparentAtItsOwnSize) {
    writePicture("kabe207.png", 5, 4);
    knoff3(w, 72, 288, 2, 7, 1);
    const PicturePtr& p = w.ofkp[2][7];
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width(), 5);  // the size given by the caller is not used
    EXPECT_EQ(p->height(), 4);
    EXPECT_TRUE(p->whiteTransparent());
    EXPECT_EQ(qAlpha(p->pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(p->pixel(1, 0)), 255);
    EXPECT_EQ(ofkg(w, 2, 7), p.get());
    // Only that slot changed.
    for (int k = 0; k < WallKindCount; ++k)
        for (int v = 0; v < WallVariantCount; ++v) {
            if (k != 2 || v != 7) EXPECT_FALSE(w.ofkp[k][v]);
        }
}

TEST_F(WallLoader, EveryOverlayKindReadsTheDoorFile) {
    writePicture("tobira003.png", 3, 3);
    knoff3(w, 72, 72, 12, 3, 1);
    ASSERT_TRUE(w.ofkp[12][3]);
    EXPECT_EQ(w.ofkp[12][3]->width(), 3);
}

TEST_F(WallLoader, MissingFolderFileOrUnreadablePictureFailSilently) {
    // No fdat folder at all.
    knoff3(w, 288, 288, 0, 0, 1);
    EXPECT_FALSE(w.ofkp[0][0]);
    // The folder is there but not the file.
    root.mkpath("fdat");
    knoff3(w, 288, 288, 0, 0, 1);
    EXPECT_FALSE(w.ofkp[0][0]);
    // A folder in place of the file leaves the slot as it was.
    root.mkpath("fdat/kabe001.png");
    w.ofkp[0][1] = Picture::create(2, 2);
    const Picture* before = w.ofkp[0][1].get();
    knoff3(w, 144, 144, 0, 1, 1);
    EXPECT_EQ(w.ofkp[0][1].get(), before);
    // A file that is no picture empties the slot.
    QFile junk(root.filePath("fdat/kabe002.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    w.ofkp[0][2] = Picture::create(2, 2);
    knoff3(w, 96, 96, 0, 2, 1);
    EXPECT_FALSE(w.ofkp[0][2]);
    EXPECT_EQ(ofkg(w, 0, 2), nullptr);
}

TEST_F(WallLoader, AKindOutsideTheSetIsABoundsError) {
    EXPECT_THROW(knoff3(w, 72, 72, 20, 0, 1), std::out_of_range);
    EXPECT_THROW(knoff3(w, 72, 72, 0, 16, 1), std::out_of_range);
}

// The loading steps' sets, read from the shipped files: sixteen pictures of the
// variant sizes for kinds 0, 1, 2 and the door; every other kind stays empty.
TEST(WallLoaderShipped, LoadsTheFourShippedKinds) {
    Window1 w(Services{}, QStringLiteral(CW_BUILD_DIR));
    for (int kind : {0, 1, 2, DoorKind}) loadWallPictureKind(w, kind);
    for (int kind = 0; kind < WallKindCount; ++kind)
        for (int v = 0; v < WallVariantCount; ++v) {
            const bool loaded = kind <= 2 || kind == DoorKind;
            ASSERT_EQ(static_cast<bool>(w.ofkp[kind][v]), loaded) << kind << "/" << v;
            if (!loaded) continue;
            EXPECT_EQ(w.ofkp[kind][v]->width(), kRules[v].width);
            EXPECT_EQ(w.ofkp[kind][v]->height(), kRules[v].height);
            EXPECT_TRUE(w.ofkp[kind][v]->whiteTransparent());
        }
    // The corner outside a side wall's trapezoid is see-through.
    EXPECT_EQ(qAlpha(w.ofkp[0][6]->pixel(71, 0)), 0);
    EXPECT_EQ(qAlpha(w.ofkp[0][6]->pixel(0, 0)), 255);
}

}  // namespace
}  // namespace cw
