// Fills, unscaled copies and text of Picture, which draw without a painter or
// with shaping worked out once, against Qt's painter doing the same thing, byte
// for byte, on the edge cases of each.
#include "platform/picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cstring>
#include <gtest/gtest.h>

namespace cw {
namespace {

// Every byte the same, the alpha byte of an opaque buffer too.
::testing::AssertionResult sameBytes(const QImage& a, const QImage& b) {
    if (a.format() != b.format() || a.size() != b.size()) return ::testing::AssertionFailure() << "format or size";
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.width()) * 4) != 0)
            return ::testing::AssertionFailure() << "row " << y;
    return ::testing::AssertionSuccess();
}

// A buffer of distinct colours, so that a pixel out of place shows.
std::shared_ptr<Picture> patterned(int width, int height) {
    auto pic = Picture::create(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pic->image().setPixel(x, y, qRgb(7 * x, 11 * y, (x * y + 40) & 255));
    return pic;
}

struct Rect { int x, y, w, h; };

// No clip, a clip inside the 40 x 30 buffers below (its far edges at x 25 and
// y 19), and one beyond their far corner.
const QRect kClips[] = {QRect(), QRect(6, 5, 20, 15), QRect(30, 20, 40, 40)};

// A painter on a copy of the picture's image, clipped as the picture is.
struct Reference {
    QImage image;
    QPainter painter;
    Reference(const Picture& pic, const QRect& clip) : image(pic.image().copy()), painter(&image) {
        if (!clip.isEmpty()) painter.setClipRect(clip);
    }
};

TEST(PictureFills, MatchThePainter) {
    const Rect cases[] = {
        {3, 4, 5, 6},                                                 // inside
        {-2, 4, 5, 6}, {3, -2, 5, 6}, {37, 4, 5, 6}, {3, 27, 5, 6},   // across each border
        {-3, -3, 50, 40},                                             // over everything
        {-9, 4, 5, 6}, {40, 4, 5, 6}, {3, -9, 5, 6}, {3, 30, 5, 6},   // wholly outside
        {3, 4, 1, 1}, {0, 0, 1, 1}, {39, 29, 1, 1}, {3, 4, 1, 9},     // single pixels and a column
        {3, 4, 0, 6}, {3, 4, 5, 0}, {3, 4, -2, 6}, {3, 4, 5, -3}, {3, 4, -2, -3},  // nothing
    };
    for (const QRect& clip : kClips) {
        for (const Rect& c : cases) {
            auto pic = patterned(40, 30);
            Reference expected(*pic, clip);
            if (c.w > 0 && c.h > 0) expected.painter.fillRect(QRect(c.x, c.y, c.w, c.h), QColor(12, 34, 56));
            expected.painter.end();
            pic->setClip(clip);
            pic->setPen(12, 34, 56);
            pic->fillRect(c.x, c.y, c.w, c.h);
            EXPECT_TRUE(sameBytes(pic->image(), expected.image))
                << c.x << "," << c.y << " " << c.w << "x" << c.h << " clip " << clip.x() << "," << clip.y();
        }
    }
}

// What the painter makes of the same copy onto a copy of the buffer.
QImage paintedCopy(const Picture& dst, const Picture& src, const Rect& d, int sx, int sy, const QRect& clip = {}) {
    Reference out(dst, clip);
    if (d.w > 0 && d.h > 0) out.painter.drawImage(QRect(d.x, d.y, d.w, d.h), src.image(), QRect(sx, sy, d.w, d.h));
    out.painter.end();
    return out.image;
}

TEST(PictureCopies, UnscaledMatchThePainter) {
    // An opaque buffer, with one pixel whose unused alpha byte is not 0xFF (the
    // painter copies it as it is, but a single such pixel as a fill, made opaque).
    auto opaque = patterned(13, 9);
    reinterpret_cast<QRgb*>(opaque->image().scanLine(3))[3] = 0x12ABCDEFu;
    // A white-transparent picture: each pixel fully opaque or fully clear.
    QImage art(13, 9, QImage::Format_RGB32);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x) art.setPixel(x, y, (x + y) % 3 ? qRgb(255, 255, 255) : qRgb(9 * x, 20 * y, 99));
    auto cutOut = Picture::fromImage(art, true);
    // Soft edges: partly transparent pixels are blended.
    QImage soft(13, 9, QImage::Format_ARGB32);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x) soft.setPixel(x, y, qRgba(200, 10 * x, 20 * y, 20 * x));
    auto translucent = Picture::fromImage(soft, false);

    struct Copy { Rect d; int sx, sy; };
    const Copy cases[] = {
        {{5, 5, 8, 6}, 0, 0}, {{5, 5, 13, 9}, 0, 0},                                  // inside, whole
        {{-3, 4, 8, 6}, 2, 1}, {{4, -3, 8, 6}, 2, 1}, {{36, 4, 8, 6}, 2, 1}, {{4, 27, 8, 6}, 2, 1},  // each border
        {{-20, 4, 8, 6}, 0, 0}, {{45, 4, 8, 6}, 0, 0}, {{4, 31, 8, 6}, 0, 0},          // wholly outside
        {{5, 5, 8, 6}, -2, -3}, {{5, 5, 8, 6}, 9, 5}, {{5, 5, 8, 6}, 20, 0},           // source cut, source outside
        {{-3, -3, 8, 6}, -2, -2}, {{38, 28, 8, 6}, 11, 7},                            // both cut
        {{22, 8, 8, 6}, 2, 1}, {{8, 16, 8, 6}, 2, 1}, {{22, 16, 8, 6}, 2, 1},          // across the clip's far edges
        {{5, 5, 1, 1}, 3, 3}, {{0, 0, 1, 1}, 12, 8}, {{39, 29, 1, 1}, 0, 0},           // single pixels
        {{-1, 5, 2, 1}, 2, 3}, {{5, 5, 3, 1}, 12, 3},                                 // cut down to one pixel
        {{5, 5, 0, 6}, 0, 0}, {{5, 5, 8, -1}, 0, 0},                                  // nothing
        {{-2000000000, 4, 8, 6}, 2000000000, 0}, {{2000000000, 4, 8, 6}, -2000000000, 0},  // far off
    };
    for (const QRect& clip : kClips) {
        for (const auto* src : {opaque.get(), cutOut.get(), translucent.get()}) {
            for (const Copy& c : cases) {
                auto dst = patterned(40, 30);
                const QImage expected = paintedCopy(*dst, *src, c.d, c.sx, c.sy, clip);
                dst->setClip(clip);
                dst->drawPicture(*src, c.d.x, c.d.y, c.d.w, c.d.h, c.sx, c.sy, c.d.w, c.d.h);
                EXPECT_TRUE(sameBytes(dst->image(), expected))
                    << "format " << src->image().format() << " at " << c.d.x << "," << c.d.y << " " << c.d.w << "x"
                    << c.d.h << " from " << c.sx << "," << c.sy << " clip " << clip.x() << "," << clip.y();
            }
        }
    }
}

TEST(PictureCopies, ASourceChangedAfterACopyIsLookedAtAgain) {
    QImage art(6, 6, QImage::Format_RGB32);
    art.fill(qRgb(30, 60, 90));
    auto src = Picture::fromImage(art, true);
    auto dst = patterned(20, 20);
    dst->drawPicture(*src, 2, 2);
    src->image().setPixel(1, 1, qPremultiply(qRgba(250, 250, 0, 128)));  // now one pixel is half clear
    const QImage expected = paintedCopy(*dst, *src, {2, 2, 6, 6}, 0, 0);
    dst->drawPicture(*src, 2, 2);
    EXPECT_TRUE(sameBytes(dst->image(), expected));
}

TEST(PictureText, DrawsAndMeasuresAsThePainterDoes) {
    const char* texts[] = {
        "最初から始める", "GOLD", "12345Ｇ", "ＨＰ 28/28", "NEXT：1080", "【戦士】", "  B1 ", "ﾊﾝｶｸ",
        "→▶■", "é ü ß", "🙂 fallback font", "x\ty", "a\nb",
        "one\u2028two",  // a line separator: the layout would break the line here
        "bad \xFF\xFE bytes",
    };
    const QColor pens[] = {QColor(255, 255, 255), QColor(131, 129, 185), QColor(0, 0, 0)};
    for (const char* text : texts) {
        const QString s = QString::fromUtf8(text);
        const double width = QFontMetricsF(gameFont()).horizontalAdvance(s);
        for (int round = 0; round < 2; ++round) {  // the second time from what the first worked out
            for (const QColor& pen : pens) {
                for (const QRect& clip : {QRect(), QRect(9, 10, 40, 5)}) {  // none, one across the glyphs
                    for (const int x : {4, -7}) {  // inside, across the left border
                        auto pic = patterned(160, 24);
                        Reference expected(*pic, clip);
                        expected.painter.setFont(gameFont());
                        expected.painter.setPen(pen);
                        expected.painter.drawText(QPointF(x, 17), s);
                        expected.painter.end();
                        pic->setClip(clip);
                        pic->setPen(pen);
                        pic->drawText(text, x, 17);
                        EXPECT_TRUE(sameBytes(pic->image(), expected.image)) << text << " at " << x;
                        EXPECT_EQ(pic->textWidth(text), width) << text;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace cw
