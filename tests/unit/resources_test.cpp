// The resource pictures: accessors and their files, caching, retrying a
// missing picture, white transparency, and the pictures this build rendered.
#include "file_helpers.h"
#include "fixture.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/resource_table.h"
#include "shell/resources.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>
#include <set>
#include <tuple>
#include <utility>
#include <string>
#include <vector>
#include <QTemporaryDir>

namespace cw {
namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

struct Accessor {
    Res id;
    Picture* (*get)(Window1&);
};

// Every accessor with the picture it must answer for.
const Accessor Accessors[] = {
    {Res::CPGF, CPGF},           {Res::face, face},         {Res::OBJ, OBJ},
    {Res::tyeki, tyeki},         {Res::tool, tool},         {Res::itemgf, itemgf},
    {Res::iroiro, iroiro},       {Res::icon, icon},         {Res::ie, ie},
    {Res::fukuro, fukuro},       {Res::titlegf, titlegf},   {Res::atamanage, atamanage},
    {Res::botoru, botoru},       {Res::bushi, bushi},       {Res::daikon, daikon},
    {Res::FPS, FPS},             {Res::furanken, furanken}, {Res::hitosarai, hitosarai},
    {Res::madoushi, madoushi},   {Res::mukade, mukade},     {Res::neko, neko},
    {Res::nowloading, nowloading}, {Res::clickstart, clickstart}, {Res::eventgf1, eventgf1},
    {Res::CAVE, CAVE},           {Res::INNgf, INNgf},       {Res::mehtab3, mehtab3},
    {Res::mehtab2, mehtab2},     {Res::mehtab1, mehtab1},   {Res::purlo, purlo},
};

class Resources : public ::testing::Test {
protected:
    test::GameFixture f{false};
    Window1& w = f.game();

    QString resourcePath(const QString& file) { return f.dir.filePath(QStringLiteral("resources/") + file); }
    // A small picture: white everywhere, one near-white and one dark pixel.
    void writePicture(const QString& file, int width = 6, int height = 4) {
        QDir().mkpath(f.dir.filePath(QStringLiteral("resources")));
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.setPixel(1, 1, qRgb(254, 254, 254));
        img.setPixel(2, 1, qRgb(40, 20, 10));
        ASSERT_TRUE(img.save(resourcePath(file), "PNG"));
    }
};

TEST_F(Resources, TheTableNamesThirtyPicturesWithSixteenWhite) {
    std::set<std::string_view> names, files;
    int white = 0;
    for (const auto& r : ResourceTable) {
        names.insert(r.accessor);
        files.insert(r.file);
        white += r.white ? 1 : 0;
        EXPECT_GT(r.width, 0);
        EXPECT_GT(r.height, 0);
    }
    EXPECT_EQ(names.size(), 30u);
    EXPECT_EQ(files.size(), 30u);
    EXPECT_EQ(white, 16);
    // The file names as they are looked up, case included.
    EXPECT_EQ(resourceInfo(Res::ie).file, "05ie.PNG");
    for (Res r : {Res::CPGF, Res::OBJ, Res::tyeki, Res::tool})
        EXPECT_TRUE(resourceInfo(r).file.ends_with(".png")) << resourceInfo(r).file;
    for (const auto& r : ResourceTable) {
        if (r.accessor != "CPGF" && r.accessor != "OBJ" && r.accessor != "tyeki" && r.accessor != "tool") {
            EXPECT_TRUE(r.file.ends_with(".PNG")) << r.file;
        }
    }
    for (Res r : {Res::tool, Res::atamanage, Res::purlo, Res::nowloading, Res::clickstart})
        EXPECT_FALSE(resourceInfo(r).white) << resourceInfo(r).accessor;
    for (Res r : {Res::iroiro, Res::OBJ, Res::face, Res::mehtab1, Res::eventgf1})
        EXPECT_TRUE(resourceInfo(r).white) << resourceInfo(r).accessor;
}

TEST_F(Resources, EachAccessorLoadsItsOwnFile) {
    for (const auto& r : ResourceTable) writePicture(qs(r.file), 3 + static_cast<int>(&r - ResourceTable.data()), 2);
    for (const Accessor& a : Accessors) {
        const auto i = static_cast<int>(a.id);
        Picture* p = a.get(w);
        ASSERT_NE(p, nullptr) << resourceInfo(a.id).accessor;
        EXPECT_EQ(p->width(), 3 + i) << resourceInfo(a.id).accessor << " read another picture's file";
        EXPECT_EQ(p, bundlePicture(w, a.id));
    }
}

TEST_F(Resources, FileNamesAreCaseSensitive) {
    writePicture(QStringLiteral("ie.PNG"));
    writePicture(QStringLiteral("05ie.png"));
    writePicture(QStringLiteral("obj.png"));
    writePicture(QStringLiteral("OBJ.PNG"));
    EXPECT_EQ(ie(w), nullptr);
    EXPECT_EQ(OBJ(w), nullptr);
}

TEST_F(Resources, LoadedOnceAndKept) {
    writePicture(QStringLiteral("iroiro.PNG"));
    Picture* first = iroiro(w);
    ASSERT_NE(first, nullptr);
    // The file is read once: gone or replaced afterwards, the kept picture stays.
    ASSERT_TRUE(QFile::remove(resourcePath(QStringLiteral("iroiro.PNG"))));
    EXPECT_EQ(iroiro(w), first);
    writePicture(QStringLiteral("iroiro.PNG"), 9, 9);
    EXPECT_EQ(iroiro(w), first);
    EXPECT_EQ(first->width(), 6);
}

TEST_F(Resources, AMissingPictureIsTriedAgainUntilItAppears) {
    EXPECT_EQ(face(w), nullptr);  // no resources folder at all
    QDir().mkpath(f.dir.filePath(QStringLiteral("resources")));
    EXPECT_EQ(face(w), nullptr);  // folder, no file
    QFile junk(resourcePath(QStringLiteral("face.PNG")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    EXPECT_EQ(face(w), nullptr);  // unreadable
    ASSERT_TRUE(QFile::remove(resourcePath(QStringLiteral("face.PNG"))));
    writePicture(QStringLiteral("face.PNG"));
    Picture* p = face(w);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(face(w), p);
    // Other pictures are unaffected.
    EXPECT_EQ(purlo(w), nullptr);
}

// A picture that is read but does not decode is not decoded (nor reported)
// again on every use, only once its file has changed: one line each time.
TEST_F(Resources, APictureThatDoesNotDecodeIsTriedAgainOnlyOnceItsFileChanges) {
    writePicture(QStringLiteral("face.PNG"), 40, 40);
    const QString file = resourcePath(QStringLiteral("face.PNG"));
    const QByteArray good = test::readFile(file);
    QByteArray damaged = good;
    const qsizetype data = good.indexOf("IDAT") + 5;
    ASSERT_GT(data, 5);
    damaged[data] = char(damaged[data] ^ 0x5A);  // the chunk's check sum no longer fits
    const QDateTime written = QDateTime::currentDateTime().addSecs(-100);
    // Writes bytes of the same size, stamped `seconds` after the first version.
    auto put = [&](const QByteArray& bytes, int seconds) {
        test::writeFile(file, bytes);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(written.addSecs(seconds), QFileDevice::FileModificationTime));
    };
    // The lines the uses print: those naming the file, and the decoder's own.
    auto use = [&](int times) {
        testing::internal::CaptureStderr();
        for (int i = 0; i < times; ++i) EXPECT_EQ(face(w), nullptr);
        const QString out = QString::fromStdString(testing::internal::GetCapturedStderr());
        return std::pair{out.count(QStringLiteral("face.PNG")), out.count(QStringLiteral("libpng error"))};
    };
    put(damaged, 0);
    auto [named, decoder] = use(20);
    EXPECT_EQ(named, 1);
    EXPECT_LE(decoder, 1);
    std::tie(named, decoder) = use(20);
    EXPECT_EQ(named, 0);
    EXPECT_EQ(decoder, 0);
    // Touched but still damaged: tried once more.
    put(damaged, 10);
    std::tie(named, decoder) = use(20);
    EXPECT_EQ(named, 1);
    EXPECT_LE(decoder, 1);
    // Mended, at the same size: picked up.
    put(good, 20);
    Picture* p = face(w);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width(), 40);
}

TEST_F(Resources, WhiteIsTransparentOnlyForTheWhitePictures) {
    writePicture(QStringLiteral("CPGF.png"));
    writePicture(QStringLiteral("purlo.PNG"));
    Picture* white = CPGF(w);
    Picture* opaque = purlo(w);
    ASSERT_NE(white, nullptr);
    ASSERT_NE(opaque, nullptr);
    EXPECT_TRUE(white->whiteTransparent());
    EXPECT_EQ(qAlpha(white->pixel(0, 0)), 0);          // pure white: see-through
    EXPECT_EQ(white->pixel(1, 1), qRgb(254, 254, 254));  // off-white shows
    EXPECT_EQ(white->pixel(2, 1), qRgb(40, 20, 10));
    EXPECT_FALSE(opaque->whiteTransparent());
    EXPECT_EQ(opaque->pixel(0, 0), qRgb(255, 255, 255));

    // Drawn onto a buffer, the white parts leave the buffer as it was.
    knoff(w, 800, 600, BaseFrame, 0);
    knnuri(w, 0, 0, 50, 50, BaseFrame, FillRed);
    w.offg(BaseFrame).drawPicture(*white, 10, 10);
    w.offg(BaseFrame).drawPicture(*opaque, 20, 10);
    using RGB = std::tuple<int, int, int>;
    EXPECT_EQ(test::rgbAt(w, BaseFrame, 10, 10), RGB(255, 0, 0));
    EXPECT_EQ(test::rgbAt(w, BaseFrame, 11, 11), RGB(254, 254, 254));
    EXPECT_EQ(test::rgbAt(w, BaseFrame, 12, 11), RGB(40, 20, 10));
    EXPECT_EQ(test::rgbAt(w, BaseFrame, 20, 10), RGB(255, 255, 255));

    // Drawing a picture that is missing draws nothing (and does not fail).
    knnuri(w, 0, 0, 50, 50, BaseFrame, FillRed);
    drawPictureCell(w, BaseFrame, face(w), 0, 0, 40, 40, 0, 0, 80, 80);
    EXPECT_EQ(test::rgbAt(w, BaseFrame, 5, 5), RGB(255, 0, 0));
    drawPictureCell(w, BaseFrame, CPGF(w), 0, 0, 12, 8, 0, 0, 6, 4);  // doubled
    EXPECT_EQ(test::rgbAt(w, BaseFrame, 4, 2), RGB(40, 20, 10));
    EXPECT_EQ(test::rgbAt(w, BaseFrame, 5, 3), RGB(40, 20, 10));
    EXPECT_EQ(test::rgbAt(w, BaseFrame, 0, 0), RGB(255, 0, 0));
}

// The pictures this build rendered from assets/pictures/.
QString builtPicture(const ResourceInfo& r) { return QStringLiteral(CW_BUILD_DIR "/resources/") + qs(r.file); }

TEST(ShippedPictures, RenderedAtTheirTableSizes) {
    // assets/pictures/ of the sources this test was built from
    const QDir drawings(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../assets/pictures")));
    ASSERT_TRUE(drawings.exists());
    int found = 0;
    for (const auto& r : ResourceTable) {
        const QString file = builtPicture(r);
        const bool drawn = QFileInfo::exists(drawings.filePath(qs(r.accessor) + QStringLiteral(".svg")));
        if (!QFileInfo::exists(file)) {
            EXPECT_FALSE(drawn) << r.accessor << " has a drawing but was not rendered";
            continue;
        }
        ++found;
        QImage img(file);
        ASSERT_FALSE(img.isNull()) << r.file;
        EXPECT_EQ(img.width(), r.width) << r.file;
        EXPECT_EQ(img.height(), r.height) << r.file;
        EXPECT_FALSE(img.hasAlphaChannel()) << r.file << " should be flattened";
    }
    EXPECT_EQ(found, 30) << "every resource picture ships";
}

TEST(ShippedPictures, InterfacePicturesAreRendered) {
    // The interface pictures the frames, the map tool and the panels cut from.
    for (Res r : {Res::iroiro, Res::OBJ, Res::tool, Res::tyeki, Res::mehtab1, Res::mehtab2, Res::mehtab3,
                  Res::CPGF, Res::icon})
        EXPECT_TRUE(QFileInfo::exists(builtPicture(resourceInfo(r)))) << resourceInfo(r).file;
}

TEST(ShippedPictures, WhitePicturesHaveNoHalo) {
    // After the hard threshold nothing is nearly white: a pixel is either the
    // see-through white or a colour the drawing meant to show.
    for (const auto& r : ResourceTable) {
        if (!r.white) continue;
        QImage img(builtPicture(r));
        if (img.isNull()) continue;
        img = img.convertToFormat(QImage::Format_RGB32);
        int halo = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                if ((c & 0xFFFFFF) == 0xFFFFFF) continue;
                // Next to a see-through pixel, a colour lighter than 250 on every channel
                // would be a fringe left by smoothing.
                bool besideHole = false;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < img.width() && ny < img.height() &&
                        (img.pixel(nx, ny) & 0xFFFFFF) == 0xFFFFFF)
                        besideHole = true;
                }
                if (besideHole && qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250 &&
                    !(qRed(c) == 254 && qGreen(c) == 254 && qBlue(c) == 254))
                    ++halo;
            }
        EXPECT_EQ(halo, 0) << r.file;
    }
}

// The renderer: a drawing of the wrong size stops, and the threshold leaves
// only the drawn colour and pure white.
TEST(ShippedPictures, RendererChecksSizeAndThresholdsWhite) {
    QTemporaryDir dir;
    auto write = [&](const QString& name, const QByteArray& svg) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(svg);
    };
    auto run = [&](const QString& name) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(CW_BUILD_DIR "/cw_render_pictures"), {dir.filePath(name), dir.filePath("out")});
        EXPECT_TRUE(p.waitForFinished(30000));
        return p.exitCode();
    };
    // tyeki must be 18 x 18.
    write("tyeki.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="18"/>)");
    EXPECT_NE(run("tyeki.svg"), 0);
    write("nothing.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="18" height="18"/>)");
    EXPECT_NE(run("nothing.svg"), 0);
    QFile::remove(dir.filePath("tyeki.svg"));
    write("tyeki.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="18" height="18">)"
                       R"(<circle cx="9" cy="9" r="6.3" fill="#402010"/></svg>)");
    ASSERT_EQ(run("tyeki.svg"), 0);
    QImage img(dir.filePath("out/tyeki.png"));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(18, 18));
    // Every pixel is see-through white or the circle's colour (an edge pixel may
    // round by a step); nothing is blended towards white.
    int white = 0, brown = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            const QRgb c = img.pixel(x, y);
            if ((c & 0xFFFFFF) == 0xFFFFFF) {
                ++white;
            } else {
                ++brown;
                EXPECT_LE(std::abs(qRed(c) - 0x40) + std::abs(qGreen(c) - 0x20) + std::abs(qBlue(c) - 0x10), 2)
                    << x << "," << y;
            }
        }
    EXPECT_GT(white, 0);
    EXPECT_GT(brown, 100);
}

// A contact sheet of every rendered picture, beside the tests, for review:
// small pictures doubled, see-through parts in a colour no picture uses.
TEST(ShippedPictures, ContactSheetForReview) {
    struct Entry { const ResourceInfo* info; QImage img; int scale; };
    std::vector<Entry> entries;
    const int width = 840;
    int x = 10, y = 10, rowHeight = 0;
    std::vector<QPoint> places;
    for (const auto& r : ResourceTable) {
        QImage img(builtPicture(r));
        const int scale = !img.isNull() && img.width() <= 200 && img.height() <= 200 ? 2 : 1;
        const int w = std::max(img.isNull() ? 80 : img.width() * scale, 150);
        const int h = (img.isNull() ? 20 : img.height() * scale) + 20;
        if (x + w > width - 10) { x = 10; y += rowHeight + 10; rowHeight = 0; }
        places.push_back({x, y});
        entries.push_back({&r, img, scale});
        x += w + 16;
        rowHeight = std::max(rowHeight, h);
    }
    QImage sheet(width, y + rowHeight + 10, QImage::Format_RGB32);
    sheet.fill(qRgb(96, 72, 110));
    QPainter p(&sheet);
    p.setFont(gameFont());
    p.setPen(Qt::white);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        const QPoint at = places[i];
        p.drawText(at.x(), at.y() + 12, qs(e.info->file) + (e.info->white ? QStringLiteral(" (white)") : QString()));
        if (e.img.isNull()) {
            p.drawText(at.x(), at.y() + 32, QStringLiteral("not drawn yet"));
            continue;
        }
        QImage img = e.img.convertToFormat(QImage::Format_ARGB32);
        if (e.info->white)
            for (int yy = 0; yy < img.height(); ++yy)
                for (int xx = 0; xx < img.width(); ++xx)
                    if ((img.pixel(xx, yy) & 0xFFFFFF) == 0xFFFFFF) img.setPixel(xx, yy, 0);
        p.drawImage(QRect(at.x(), at.y() + 18, img.width() * e.scale, img.height() * e.scale), img);
    }
    p.end();
    EXPECT_TRUE(sheet.save(QStringLiteral(CW_BUILD_DIR "/contact_sheet.png")));
}

// The interface pictures in use, as the panels place them, for review.
TEST(ShippedPictures, InterfaceSampleForReview) {
    test::GameFixture f;
    Window1& w = f.game();
    QDir().mkpath(f.dir.filePath(QStringLiteral("resources")));
    for (const auto& r : ResourceTable)
        QFile::copy(builtPicture(r), f.dir.filePath(QStringLiteral("resources/") + qs(r.file)));
    ASSERT_NE(OBJ(w), nullptr);
    Picture& g = w.offg(BaseFrame);
    auto cell = [&](Picture* pic, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
        if (pic) g.drawPicture(*pic, x, y, w, h, sx, sy, sw, sh);
    };
    auto obj = [&](int n, int x, int y, int size = 24) {
        cell(OBJ(w), x, y, size, size, 24 * (n % 5), 24 * (n / 5), 24, 24);
    };
    knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
    knnuri(w, 400, 0, 400, 600, BaseFrame, FillLightGrey);

    // Cave: view floor, chests at their sizes, the movement pad.
    g.setPen(255, 255, 255);
    g.drawLine(0, 143, 359, 143);
    g.setPen(0, 0, 0);
    obj(5, 20, 120); obj(8, 52, 112, 32); obj(6, 92, 96, 48);
    cell(OBJ(w), 150, 96, 24, 48, 12, 24, 12, 24);
    knwaku(w, 0, 0, 150, 30, 0, 0, BaseFrame);
    knstr(w, "現在地：洞窟の地下1階", 16, 20, 0, BaseFrame);
    const int pad[4][3] = {{330, 300, 20}, {300, 330, 22}, {330, 330, 21}, {360, 330, 23}};
    for (const auto& p : pad) {
        knwaku(w, p[0] - 100, p[1] - 120, 30, 30, 0, 0, BaseFrame);
        obj(p[2], p[0] - 97, p[1] - 117);
    }
    // Stairs and gate dialogs: the cells doubled in a picture frame.
    knwaku(w, 200, 20, 60, 60, 0, 0, BaseFrame); obj(2, 206, 26, 48);
    knwaku(w, 270, 20, 60, 60, 0, 0, BaseFrame); obj(1, 276, 26, 48);
    knwaku(w, 335, 20, 60, 60, 0, 0, BaseFrame); obj(15, 341, 26, 48);
    // Hover arrows on list lines, a level box, ailment icons, item lines.
    knwaku(w, 10, 250, 200, 90, 0, 0, BaseFrame);
    cell(iroiro(w), 13, 260, 8, 10, 17, 32, 8, 10);
    knstr(w, "洞窟へ", 24, 270, 0, BaseFrame);
    for (int i = 0; i < 3; ++i) {
        const int cells[3] = {0, 9, 24};
        cell(icon(w), 24, 278 + 20 * i, 14, 14, 14 * cells[i], 0, 14, 14);
        knstr(w, i == 0 ? "ロングソード" : i == 1 ? "魔術書" : "薬草", 42, 290 + 20 * i, 0, BaseFrame);
    }
    knwaku(w, 230, 250, 50, 30, 0, 0, BaseFrame);
    cell(iroiro(w), 247, 255, 9, 6, 21, 120, 9, 6);
    knstr(w, "07", 258, 265, 0, BaseFrame);
    knwaku(w, 290, 250, 50, 30, 0, 1, BaseFrame);
    cell(iroiro(w), 307, 255, 9, 6, 56, 120, 9, 6);
    knwaku(w, 220, 300, 170, 30, 0, 0, BaseFrame);
    for (int i = 0; i < 8; ++i) cell(CPGF(w), 225 + 20 * i, 305, 20, 20, 20 * i, 0, 20, 20);
    for (int i = 0; i < 25; ++i) cell(icon(w), 10 + 15 * i, 360, 14, 14, 14 * i, 0, 14, 14);

    // Map tool: grid cells with tile, objects, warp numbers, walls, doors, arrows.
    g.setPen(180, 180, 180);
    g.fillRect(400, 0, 400, 400);
    const int icons[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};
    for (int i = 0; i < 14; ++i) {
        const int x = 430 + 24 * (i % 7), y = 10 + 24 * (i / 7);
        obj(0, x, y);
        if (icons[i] > 0) obj(icons[i], x, y);
        if (icons[i] == 13 || icons[i] == 14) knstr(w, "3", x + 8, y + 22, 1, BaseFrame);
    }
    for (int i = 0; i < 21; ++i) obj(0, 430 + 24 * (i % 7), 58 + 24 * (i / 7));
    g.setPen(255, 100, 100); g.fillRect(431, 59, 22, 22); g.setPen(0, 0, 0);
    obj(5, 430, 58);
    g.setPen(0, 0, 0);
    g.fillRect(454, 57, 24, 2); g.fillRect(453, 58, 2, 24);
    g.setPen(120, 30, 30); g.fillRect(460, 55, 12, 6); g.setPen(0, 0, 0);
    obj(20, 454, 46);
    g.fillRect(502, 82, 24, 2);
    g.setPen(120, 30, 30); g.fillRect(508, 80, 12, 6); g.setPen(0, 0, 0);
    obj(21, 502, 71);
    cell(OBJ(w), 526 + 8, 82 + 0, 8, 7, 104, 96, 8, 7);
    cell(OBJ(w), 526 + 8, 82 + 17, 8, 7, 104, 113, 8, 7);
    cell(OBJ(w), 526, 82 + 8, 7, 8, 96, 104, 7, 8);
    cell(OBJ(w), 526 + 17, 82 + 8, 7, 8, 113, 104, 7, 8);

    // Floor selector, tool palette, help box.
    knwaku(w, 700, 400, 100, 40, 0, 2, BaseFrame);
    knwaku(w, 702, 408, 24, 24, 0, 2, BaseFrame); obj(20, 702, 408);
    knwaku(w, 774, 408, 24, 24, 0, 2, BaseFrame); obj(21, 774, 408);
    knstr(w, "B1", 750, 425, 16, BaseFrame);
    knwaku(w, 740, 440, 54, 130, 0, 2, BaseFrame);
    cell(tool(w), 745, 445, 24, 144, 0, 0, 24, 144);
    g.setPen(100, 100, 255); g.fillRect(758, 530, 10, 10); g.setPen(0, 0, 0);
    for (int i = 0; i < 5; ++i) {
        knwaku(w, 770, 449 + 24 * i, 18, 18, 0, 2, BaseFrame);
        if (i != 2) cell(tyeki(w), 770, 446 + 24 * i, 18, 18, 0, 0, 18, 18);
    }
    g.setPen(255, 0, 0); g.drawRect(745, 445 + 24 * 3, 23, 23); g.setPen(0, 0, 0);
    knwaku(w, 700, 480, 34, 106, 40, 0, BaseFrame);
    knwaku(w, 425, 425, 275, 170, 0, 2, BaseFrame);
    cell(mehtab1(w), 426, 407, 156, 22, 0, 0, 156, 22);
    knstr(w, "マップツールの使い方", 436, 425, 6, BaseFrame);
    const int shown = 1;
    for (int off : {3, -3, 2, -2, 1, -1}) {
        const int p = shown + off;
        if (p >= 0 && p <= 3) cell(mehtab2(w), 407, 433 + 34 * p, 18, 46, 0, 0, 18, 46);
    }
    cell(mehtab3(w), 407, 433 + 34 * shown, 21, 49, 0, 0, 21, 49);
    for (int k = 0; k < 4; ++k) knstr(w, std::to_string(k + 1), 414, 460 + 34 * k, 6, BaseFrame);
    knstr(w, "・壁（ライン）を引く", 436, 445, 6, BaseFrame);
    EXPECT_TRUE(g.image().save(QStringLiteral(CW_BUILD_DIR "/interface_sample.png")));
}

}  // namespace
}  // namespace cw
