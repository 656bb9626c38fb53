#include "platform/picture.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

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

std::shared_ptr<Picture> Picture::load(const QString& path, bool whiteTransparent) {
    if (!QFile::exists(path)) return nullptr;
    QImage img;
    if (!img.load(path)) return nullptr;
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
    const QRgb c = pen_.rgba();
    for (int yy = r.top(); yy <= r.bottom(); ++yy) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(yy));
        std::fill(line + r.left(), line + r.right() + 1, c);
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

void Picture::drawText(const std::string& utf8, double x, double baseline) {
    if (utf8.empty()) return;
    QPainter p(&image_);
    p.setClipRect(drawable());
    p.setFont(gameFont());
    p.setPen(pen_);
    p.drawText(QPointF(x, baseline), QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

double Picture::textWidth(const std::string& utf8) const {
    if (utf8.empty()) return 0.0;
    QFontMetricsF fm(gameFont());
    return fm.horizontalAdvance(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

void Picture::drawPicture(const Picture& src, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
    if (&src == this) {
        const Picture copy = src;
        drawPicture(copy, x, y, w, h, sx, sy, sw, sh);
        return;
    }
    QPainter p(&image_);
    p.setClipRect(drawable());
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawImage(QRect(x, y, w, h), src.image_, QRect(sx, sy, sw, sh));
}

void Picture::drawPicture(const Picture& src, int x, int y) {
    drawPicture(src, x, y, src.width(), src.height(), 0, 0, src.width(), src.height());
}

}  // namespace cw
