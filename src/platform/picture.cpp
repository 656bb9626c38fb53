#include "platform/picture.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <unordered_map>

namespace cw {

const QFont& gameFont() {
    static const QFont font = [] {
        QFont f(QStringLiteral("Noto Sans CJK JP"));
        f.setPixelSize(12);
        f.setStyleStrategy(QFont::PreferAntialias);
        return f;
    }();
    return font;
}

std::shared_ptr<Picture> Picture::create(int width, int height) {
    auto p = std::make_shared<Picture>();
    p->image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    p->image_.fill(Qt::white);
    return p;
}

std::shared_ptr<Picture> Picture::fromImage(const QImage& image, bool whiteTransparent) {
    if (image.isNull()) return nullptr;
    auto p = std::make_shared<Picture>();
    p->image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    p->setWhiteTransparent(whiteTransparent);
    return p;
}

std::shared_ptr<Picture> Picture::load(const QString& path, bool whiteTransparent,
                                       std::optional<FileStamp>* read) {
    FileStamp stamp;
    const std::optional<QByteArray> bytes = readRegularFile(path, -1, &stamp);
    if (!bytes) return nullptr;
    if (read) *read = stamp;
    QImage img;
    if (!img.loadFromData(*bytes)) {
        std::fprintf(stderr, "cryptwright: %s: the picture does not decode\n", qPrintable(path));
        return nullptr;
    }
    return fromImage(img, whiteTransparent);
}

void Picture::setWhiteTransparent(bool on) {
    whiteTransparent_ = on;
    if (!on) return;
    if (image_.format() != QImage::Format_ARGB32_Premultiplied)
        image_ = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x)
            if (line[x] == 0xFFFFFFFFu) line[x] = 0;
    }
}

void Picture::fillRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    const QRect r = QRect(x, y, w, h).intersected(drawable());
    if (r.isEmpty()) return;
    // A row of pixels is a row of 32-bit wide characters to the C library,
    // whose fill is tuned to the machine.
    static_assert(sizeof(wchar_t) == sizeof(QRgb));
    const auto c = static_cast<wchar_t>(pen_.rgba());
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int yy = r.top(); yy <= r.bottom(); ++yy) {
        auto* line = reinterpret_cast<wchar_t*>(bits + yy * stride);
        std::wmemset(line + r.left(), c, static_cast<std::size_t>(r.width()));
    }
}

void Picture::drawRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    fillRect(x, y, w, 1);
    fillRect(x, y + h - 1, w, 1);
    fillRect(x, y, 1, h);
    fillRect(x + w - 1, y, 1, h);
}

void Picture::drawLine(int x1, int y1, int x2, int y2) {
    // Bresenham, both ends included, clipped pixel by pixel.
    const QRgb c = pen_.rgba();
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    const QRect area = drawable();
    for (;;) {
        if (area.contains(x1, y1)) reinterpret_cast<QRgb*>(image_.scanLine(y1))[x1] = c;
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

namespace {

// A text as drawing and measuring need it, worked out once: shaping is the
// dear part of drawing a label, and the game draws the same labels on every
// redraw. The glyph runs stand on a baseline at y 0; a text that the layout
// would break into several lines keeps no runs and is drawn the plain way.
struct ShapedText {
    QString text;
    QList<QGlyphRun> runs;
    bool oneLine = false;
    double width = 0;
};

// The texts worked out so far, in the font a painter on a buffer makes of the
// game font (it fills in what the game font leaves open from the application's).
struct ShapedTexts {
    QFont font;
    std::unordered_map<std::string, ShapedText> texts;
};
ShapedTexts* shapedTexts = nullptr;

// The glyph runs hold on to the font engines: they go before the application does.
void dropShapedTexts() {
    delete shapedTexts;
    shapedTexts = nullptr;
}

const ShapedText& shaped(const std::string& utf8) {
    constexpr std::size_t kMaxTexts = 4096;
    if (!shapedTexts) {
        shapedTexts = new ShapedTexts;
        QImage buffer(1, 1, QImage::Format_RGB32);
        QPainter p(&buffer);
        p.setFont(gameFont());
        shapedTexts->font = p.font();
        qAddPostRoutine(dropShapedTexts);
    }
    auto& texts = shapedTexts->texts;
    if (auto it = texts.find(utf8); it != texts.end()) return it->second;
    if (texts.size() >= kMaxTexts) texts.clear();

    ShapedText t;
    t.text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    t.width = QFontMetricsF(gameFont()).horizontalAdvance(t.text);
    QTextLayout layout(t.text, shapedTexts->font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    t.oneLine = !layout.createLine().isValid();
    layout.endLayout();
    if (t.oneLine) {
        t.runs = layout.glyphRuns();
        const qreal ascent = line.ascent();
        for (QGlyphRun& run : t.runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions) p.ry() -= ascent;
            run.setPositions(positions);
        }
    }
    return texts.emplace(utf8, std::move(t)).first->second;
}

}  // namespace

// Whole-number positions only: at a fractional x left of 0 the painter rounds
// glyph positions otherwise than it does for glyph runs drawn there.
void Picture::drawText(const std::string& utf8, int x, int baseline) {
    if (utf8.empty()) return;
    const ShapedText& t = shaped(utf8);
    QPainter p(&image_);
    p.setClipRect(drawable());
    p.setPen(pen_);
    if (t.oneLine) {
        for (const QGlyphRun& run : t.runs) p.drawGlyphRun(QPointF(x, baseline), run);
    } else {
        p.setFont(gameFont());
        p.drawText(QPointF(x, baseline), t.text);
    }
}

double Picture::textWidth(const std::string& utf8) const {
    if (utf8.empty()) return 0.0;
    return shaped(utf8).width;
}

void Picture::drawPicture(const Picture& src, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
    if (&src == this) {
        const Picture copy = src;
        drawPicture(copy, x, y, w, h, sx, sy, sw, sh);
        return;
    }
    if (w == sw && h == sh && copyUnscaled(src, x, y, w, h, sx, sy)) return;
    QPainter p(&image_);
    p.setClipRect(drawable());
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawImage(QRect(x, y, w, h), src.image_, QRect(sx, sy, sw, sh));
}

bool Picture::copyUnscaled(const Picture& src, int x, int y, int w, int h, int sx, int sy) {
    const QImage& from = src.image_;
    const bool opaque = from.format() == QImage::Format_RGB32;
    if (image_.format() != QImage::Format_RGB32) return false;
    if (!opaque && from.format() != QImage::Format_ARGB32_Premultiplied) return false;
    // The painter works far-off rectangles out in floating point.
    constexpr int kFar = 1 << 24;
    for (int v : {x, y, w, h, sx, sy})
        if (v <= -kFar || v >= kFar) return false;

    // The source rectangle is cut to the source picture first (the destination
    // moves with it), then the destination to the area drawing may reach.
    if (sx < 0) { x -= sx; w += sx; sx = 0; }
    if (sy < 0) { y -= sy; h += sy; sy = 0; }
    w = std::min(w, from.width() - sx);
    h = std::min(h, from.height() - sy);
    // The painter fills a single source pixel's colour instead, made opaque.
    const bool single = w == 1 && h == 1;
    const QRect area = drawable();
    if (x < area.left()) { sx += area.left() - x; w -= area.left() - x; x = area.left(); }
    if (y < area.top()) { sy += area.top() - y; h -= area.top() - y; y = area.top(); }
    w = std::min(w, area.right() + 1 - x);
    h = std::min(h, area.bottom() + 1 - y);
    if (w <= 0 || h <= 0) return true;

    // Over an opaque buffer, pixels that are each fully opaque or fully clear
    // (premultiplied: all zero) give exactly the source's or the buffer's own;
    // any other alpha is blended, which is left to the painter.
    if (!opaque && !src.clearOrOpaque()) return false;
    const uchar* fromBits = from.constBits() + sy * from.bytesPerLine() + sx * qsizetype(sizeof(QRgb));
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int j = 0; j < h; ++j) {
        const auto* line = reinterpret_cast<const QRgb*>(fromBits + j * from.bytesPerLine());
        QRgb* to = reinterpret_cast<QRgb*>(bits + (y + j) * stride) + x;
        if (opaque) {
            std::memcpy(to, line, static_cast<std::size_t>(w) * sizeof(QRgb));
        } else {
            for (int i = 0; i < w; ++i) to[i] = line[i] != 0 ? line[i] : to[i];
        }
    }
    if (opaque && single) *reinterpret_cast<QRgb*>(bits + y * stride + x * 4) |= 0xFF000000u;
    return true;
}

bool Picture::clearOrOpaque() const {
    if (clearOrOpaqueKey_ != image_.cacheKey()) {
        clearOrOpaqueKey_ = image_.cacheKey();
        clearOrOpaque_ = true;
        for (int y = 0; y < image_.height() && clearOrOpaque_; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
            for (int x = 0; x < image_.width(); ++x)
                if (line[x] != 0 && qAlpha(line[x]) != 255) clearOrOpaque_ = false;
        }
    }
    return clearOrOpaque_;
}

void Picture::drawPicture(const Picture& src, int x, int y) {
    drawPicture(src, x, y, src.width(), src.height(), 0, 0, src.width(), src.height());
}

}  // namespace cw
