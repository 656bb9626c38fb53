// The art of the shipped pictures: every cell and rectangle the painters cut
// holds a drawing, and the pictures fit the grounds they are drawn on.
#include "data/items.h"
#include "platform/picture.h"
#include "shell/resource_table.h"
#include "shell/text.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace cw {
namespace {

constexpr QRgb White = 0xFFFFFFu;   // see-through in a white picture
constexpr QRgb Black = 0x000000u;   // the ground of the monster sprites
constexpr QRgb MapGrey = 0xEFEFEFu; // the map half of the title screen (239, 239, 239)

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

// The picture as this build rendered it; an empty image (and a failure) when it
// is missing or not of the size the table gives.
QImage shipped(Res r) {
    const ResourceInfo& info = resourceInfo(r);
    const QString file = QStringLiteral(CW_BUILD_DIR "/resources/") +
                         QString::fromUtf8(info.file.data(), qsizetype(info.file.size()));
    QImage img(file);
    EXPECT_FALSE(img.isNull()) << info.file << " was not rendered";
    if (img.isNull()) return {};
    EXPECT_EQ(img.size(), QSize(info.width, info.height)) << info.file;
    if (img.size() != QSize(info.width, info.height)) return {};
    return img.convertToFormat(QImage::Format_RGB32);
}

struct Ink {
    double share = 0;  // part of the rectangle that differs from the ground
    int colours = 0;   // distinct colours in the rectangle
};

Ink measure(const QImage& img, const QRect& r, QRgb ground) {
    std::set<QRgb> colours;
    int inked = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = rgb(img, x, y);
            colours.insert(c);
            if (c != ground) ++inked;
        }
    return {double(inked) / (r.width() * r.height()), int(colours.size())};
}

bool rowHasInk(const QImage& img, const QRect& r, int y, QRgb ground) {
    for (int x = r.left(); x <= r.right(); ++x)
        if (rgb(img, x, y) != ground) return true;
    return false;
}

// The sprite rectangles of the monster table: picture, left edge, width and
// height (the top is always 0). Codes 34 and 35 share one rectangle.
struct Sprite {
    int code;
    Res picture;
    int x, width, height;
};
const Sprite Sprites[] = {
    {1, Res::neko, 30, 70, 78},         {2, Res::bushi, 86, 96, 124},
    {3, Res::mukade, 0, 104, 148},      {4, Res::botoru, 0, 50, 100},
    {5, Res::atamanage, 0, 74, 105},    {11, Res::botoru, 50, 50, 100},
    {12, Res::daikon, 0, 94, 95},       {13, Res::mukade, 104, 111, 148},
    {14, Res::hitosarai, 0, 98, 156},   {15, Res::furanken, 0, 93, 171},
    {21, Res::FPS, 102, 93, 102},       {22, Res::FPS, 0, 102, 102},
    {23, Res::FPS, 195, 112, 102},      {24, Res::atamanage, 74, 67, 105},
    {25, Res::bushi, 182, 85, 124},     {26, Res::daikon, 94, 94, 93},
    {31, Res::hitosarai, 98, 110, 156}, {32, Res::botoru, 100, 50, 100},
    {33, Res::furanken, 93, 119, 171},  {34, Res::mukade, 215, 115, 148},
    {35, Res::mukade, 215, 115, 148},   {100, Res::madoushi, 0, 148, 139},
    {255, Res::madoushi, 0, 183, 183},
};

TEST(Art, EveryMonsterStandsInItsRectangle) {
    std::map<Res, QImage> pictures;
    for (const Sprite& s : Sprites) {
        if (!pictures.count(s.picture)) pictures[s.picture] = shipped(s.picture);
        const QImage& img = pictures[s.picture];
        if (img.isNull()) continue;
        const QRect r(s.x, 0, s.width, s.height);
        ASSERT_TRUE(img.rect().contains(r)) << "monster " << s.code << " is cut outside its picture";
        const Ink ink = measure(img, r, Black);
        // A figure, not a stray mark: a good part of the cut and a painted range of colours.
        EXPECT_GT(ink.share, 0.15) << "monster " << s.code;
        EXPECT_GT(ink.colours, 60) << "monster " << s.code;
        // The sprite's bottom row lies on y 200 of the window: the figure reaches the
        // floor, and it is not a small thing at the bottom of a tall cut either.
        bool grounded = false;
        for (int y = s.height - 6; y < s.height; ++y) grounded = grounded || rowHasInk(img, r, y, Black);
        EXPECT_TRUE(grounded) << "monster " << s.code << " floats above the floor";
        bool tall = false;
        for (int y = 0; y < s.height / 4; ++y) tall = tall || rowHasInk(img, r, y, Black);
        EXPECT_TRUE(tall) << "monster " << s.code << " does not fill its height";
    }
}

TEST(Art, MonstersSharingAPictureLookDifferent) {
    // Cuts side by side in one picture are different monsters, except 34 and 35.
    std::map<Res, QImage> pictures;
    std::map<std::pair<Res, int>, QImage> cuts;
    for (const Sprite& s : Sprites) {
        if (!pictures.count(s.picture)) pictures[s.picture] = shipped(s.picture);
        if (pictures[s.picture].isNull()) continue;
        cuts[{s.picture, s.x}] = pictures[s.picture].copy(s.x, 0, s.width, s.height);
    }
    for (auto a = cuts.begin(); a != cuts.end(); ++a)
        for (auto b = std::next(a); b != cuts.end(); ++b)
            if (a->first.first == b->first.first && a->second.size() == b->second.size()) {
                EXPECT_NE(a->second, b->second) << "two cuts of one picture are the same drawing";
            }
}

TEST(Art, EveryPortraitIsPaintedEdgeToEdgeAndUnlikeTheOthers) {
    const QImage img = shipped(Res::face);
    if (img.isNull()) return;
    std::vector<QImage> portraits;
    for (int p = 0; p < 20; ++p) {
        const QRect r((p % 10) * 80, (p / 10) * 80, 80, 80);
        ASSERT_TRUE(img.rect().contains(r));
        // The face sheet is white-transparent: a see-through hole would show the
        // frame's black through the portrait.
        const Ink ink = measure(img, r, White);
        EXPECT_EQ(ink.share, 1.0) << "portrait " << p << " has see-through pixels";
        EXPECT_GT(ink.colours, 300) << "portrait " << p;
        portraits.push_back(img.copy(r));
    }
    for (std::size_t a = 0; a < portraits.size(); ++a)
        for (std::size_t b = a + 1; b < portraits.size(); ++b)
            EXPECT_NE(portraits[a], portraits[b]) << "portraits " << a << " and " << b;
    // The April face covers the 82 x 82 it is drawn into, and the rows the hit flash cuts.
    const QImage purlo = shipped(Res::purlo);
    if (purlo.isNull()) return;
    EXPECT_GE(purlo.width(), 82);
    EXPECT_GE(purlo.height(), 82);
    EXPECT_GT(measure(purlo, QRect(0, 6, 82, 76), Black).colours, 300);
}

TEST(Art, EveryItemPictureCellInUseHoldsAPicture) {
    const QImage img = shipped(Res::itemgf);
    if (img.isNull()) return;
    // The cells the item records name: consumables and other items carry a picture
    // cell in field 2 (equipment carries its category there).
    std::map<int, int> cells;  // cell -> an item that uses it
    for (int item = 1; item < 1000; ++item) {
        if (datitem(0, item) == "データなし") continue;
        const int kind = ival(datitem(1, item));
        if (kind != 2 && kind != 3) continue;
        cells.emplace(ival(datitem(2, item)), item);
    }
    EXPECT_GT(cells.size(), 60u);
    std::map<QRgb, int> seen;
    for (auto [cell, item] : cells) {
        const QRect r((cell / 100) * 24, (cell % 100) * 24, 24, 24);
        ASSERT_TRUE(img.rect().contains(r)) << "item " << item << " uses cell " << cell << " outside the sheet";
        const Ink ink = measure(img, r, White);
        EXPECT_GT(ink.share, 0.2) << "cell " << cell << " (item " << item << ")";
        EXPECT_GT(ink.colours, 12) << "cell " << cell << " (item " << item << ")";
        // Each drawn cell is its own drawing: no two cells are copies.
        const QImage cut = img.copy(r);
        for (auto [other, otherItem] : cells)
            if (other < cell) {
                EXPECT_NE(cut, img.copy((other / 100) * 24, (other % 100) * 24, 24, 24))
                    << "cells " << other << " and " << cell;
            }
    }
}

TEST(Art, CaptionsSitAcrossTheTitleSeam) {
    // The captions straddle x 400, where the black game half meets the light grey
    // map half: each side of the caption carries that half's own ground.
    const QImage loading = shipped(Res::nowloading);  // drawn at x 354: column 46 is x 400
    if (!loading.isNull()) {
        for (int x = 0; x < 114; ++x) EXPECT_EQ(rgb(loading, x, 0), x < 46 ? Black : MapGrey) << "column " << x;
        // The loading screen shows 102, then 108, then 114 columns: the words are
        // whole at 102 and each step shows something more.
        auto inkIn = [&](int from, int to) {
            for (int x = from; x < to; ++x)
                for (int y = 0; y < 11; ++y)
                    if (rgb(loading, x, y) != (x < 46 ? Black : MapGrey)) return true;
            return false;
        };
        EXPECT_TRUE(inkIn(0, 46));
        EXPECT_TRUE(inkIn(46, 96));
        EXPECT_TRUE(inkIn(96, 102));
        EXPECT_TRUE(inkIn(102, 108));
        EXPECT_TRUE(inkIn(108, 114));
    }
    // The start caption is squeezed from 48 columns into 40 at x 383: drawn the way
    // the game draws it, its ground meets the seam at screen column 17, and no
    // column of the lettering is lost in the squeeze.
    const QImage start = shipped(Res::clickstart);
    if (!start.isNull()) {
        auto src = Picture::fromImage(start, false);
        auto shown = Picture::create(40, 28);
        shown->drawPicture(*src, 0, 0, 40, 28, 0, 0, 48, 28);
        const QImage& screen = shown->image();
        for (int x = 0; x < 40; ++x) EXPECT_EQ(rgb(screen, x, 0), x < 17 ? Black : MapGrey) << "column " << x;
        for (int sx = 0; sx < 48; ++sx) {
            bool survives = false;
            for (int dx = 0; dx < 40 && !survives; ++dx) {
                bool same = true;
                for (int y = 0; y < 28 && same; ++y) same = rgb(start, sx, y) == rgb(screen, dx, y);
                survives = same;
            }
            EXPECT_TRUE(survives) << "column " << sx << " of the start caption vanishes on screen";
        }
        // Lettering on both sides of the seam.
        EXPECT_GT(measure(screen, QRect(0, 0, 17, 28), Black).share, 0.05);
        EXPECT_GT(measure(screen, QRect(17, 0, 23, 28), MapGrey).share, 0.05);
    }
    // The logo stands on the map half's grey.
    const QImage logo = shipped(Res::titlegf);
    if (!logo.isNull()) {
        EXPECT_EQ(rgb(logo, 0, 0), MapGrey);
        EXPECT_EQ(rgb(logo, 223, 63), MapGrey);
        EXPECT_GT(measure(logo, logo.rect(), MapGrey).share, 0.25);
    }
}

TEST(Art, TheBagIsLightUnderItsBlackTexts) {
    // "Limit 0n" is written in black at (7, 373) and the uses left in black on
    // baseline 410: the bag under them is light, and nowhere see-through (the
    // game pane under it is black).
    const QImage bag = shipped(Res::fukuro);
    if (bag.isNull()) return;
    auto lightness = [&](const QRect& r) {
        double sum = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) sum += QColor(bag.pixel(x, y)).lightness();
        return sum / (r.width() * r.height());
    };
    EXPECT_GT(lightness(QRect(7, 7, 50, 10)), 190);    // under "Limit 0n"
    EXPECT_GT(lightness(QRect(8, 20, 384, 24)), 190);  // the sixteen pockets
    EXPECT_GT(lightness(QRect(8, 44, 384, 12)), 190);  // under the counts
    EXPECT_EQ(measure(bag, bag.rect(), White).share, 1.0);
}

TEST(Art, SmallPicturesHoldTheirDrawings) {
    struct Case {
        Res picture;
        QRgb ground;       // what the picture leaves plain
        bool seeThrough;   // its corners let the view behind show
    };
    const Case cases[] = {
        {Res::ie, White, true},        // over the town's header frame
        {Res::eventgf1, White, true},  // over the first-person view and its guide lines
        {Res::CAVE, Black, false},     // inside the question's black frame
        {Res::INNgf, Black, false},    // inside the return report's black frame
    };
    for (const Case& c : cases) {
        const QImage img = shipped(c.picture);
        if (img.isNull()) continue;
        const Ink ink = measure(img, img.rect(), c.ground);
        EXPECT_GT(ink.share, 0.3) << resourceInfo(c.picture).file;
        EXPECT_GT(ink.colours, 40) << resourceInfo(c.picture).file;
        if (c.seeThrough) {
            EXPECT_EQ(rgb(img, 0, 0), White) << resourceInfo(c.picture).file;
        }
    }
}

// Every cut as the game shows it, for review: the monsters standing on one
// floor line, the portraits, and the item cells in use on the bag's grey.
TEST(Art, CutSheetForReview) {
    QImage sheet(1200, 620, QImage::Format_RGB32);
    sheet.fill(QColor(24, 22, 28));
    QPainter p(&sheet);
    int x = 4, floor = 200;
    std::map<Res, QImage> pictures;
    for (const Sprite& s : Sprites) {
        if (s.code == 35) continue;
        if (!pictures.count(s.picture)) pictures[s.picture] = shipped(s.picture);
        if (pictures[s.picture].isNull()) continue;
        if (x + s.width > 1196) x = 4, floor += 190;
        p.drawImage(QPoint(x, floor - s.height), pictures[s.picture].copy(s.x, 0, s.width, s.height));
        x += s.width + 5;
    }
    const QImage faces = shipped(Res::face);
    if (!faces.isNull()) p.drawImage(QPoint(4, floor + 10), faces);
    const QImage items = shipped(Res::itemgf);
    if (!items.isNull()) {
        p.fillRect(QRect(820, floor + 10, 240, 168), QColor(239, 239, 239));
        QImage shown = items.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < shown.height(); ++y)
            for (int xx = 0; xx < shown.width(); ++xx)
                if (rgb(shown, xx, y) == White) shown.setPixel(xx, y, 0);
        p.drawImage(QPoint(820, floor + 10), shown);
    }
    p.end();
    EXPECT_TRUE(sheet.save(QStringLiteral(CW_BUILD_DIR "/art_cuts.png")));
}

}  // namespace
}  // namespace cw
