// Renders one resource picture from its SVG drawing.
//
//   cw_render_pictures DRAWING.svg OUTDIR
//
// The drawing's base name is the picture's accessor name; the picture table
// (shell/resource_table.h) gives the output file name, the exact size and
// whether white is transparent. The SVG must declare exactly that size.
//
// A white-transparent picture is rendered on a transparent canvas and then
// flattened with a hard alpha threshold onto pure white: a pixel at least half
// covered takes its own colour at full strength, any other becomes pure white.
// No half-white fringe survives to show as a halo. Colours are kept as drawn,
// so whatever the drawing paints pure white is see-through as well: art uses
// an off-white such as (254, 254, 254) where white must show.
//
// An opaque picture carries its own background; pixels its drawing does not
// cover completely are reported and laid over black.
//
// The output is a plain 24-bit PNG, the same bytes for the same drawing.
// Exit status 1, with a message, for any problem.

#include "shell/resource_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "render_pictures: error: %s\n", qPrintable(message));
    return 1;
}

const cw::ResourceInfo* findPicture(const QString& accessor) {
    for (const auto& r : cw::ResourceTable)
        if (accessor == QString::fromUtf8(r.accessor.data(), qsizetype(r.accessor.size()))) return &r;
    return nullptr;
}

// Flattens a premultiplied rendering onto pure white with a hard threshold.
QImage flattenWhite(const QImage& art) {
    QImage out(art.size(), QImage::Format_RGB32);
    for (int y = 0; y < art.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < art.width(); ++x) {
            const int a = qAlpha(src[x]);
            if (a < 128) {
                dst[x] = qRgb(255, 255, 255);
                continue;
            }
            // Undo the premultiplication with rounding, so a covered pixel keeps the drawn colour.
            auto channel = [a](int v) { return std::min(255, (v * 255 + a / 2) / a); };
            dst[x] = qRgb(channel(qRed(src[x])), channel(qGreen(src[x])), channel(qBlue(src[x])));
        }
    }
    return out;
}

// Lays an opaque picture over black; returns how many pixels were not fully covered.
QImage flattenOpaque(const QImage& art, int* uncovered) {
    QImage out(art.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    *uncovered = 0;
    for (int y = 0; y < art.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        for (int x = 0; x < art.width(); ++x)
            if (qAlpha(src[x]) < 255) ++*uncovered;
    }
    QPainter p(&out);
    p.drawImage(0, 0, art);
    p.end();
    return out.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) return fail("usage: cw_render_pictures DRAWING.svg OUTDIR");

    const QFileInfo drawing(args[1]);
    const QString accessor = drawing.completeBaseName();
    const cw::ResourceInfo* info = findPicture(accessor);
    if (!info)
        return fail(QStringLiteral("%1: no resource picture is called \"%2\"")
                        .arg(drawing.filePath(), accessor));

    QSvgRenderer svg(drawing.filePath());
    if (!svg.isValid()) return fail(QStringLiteral("%1: not a readable SVG drawing").arg(drawing.filePath()));
    const QSize declared = svg.defaultSize();
    const QSize wanted(info->width, info->height);
    if (declared != wanted)
        return fail(QStringLiteral("%1: drawn %2 x %3, but %4 must be %5 x %6")
                        .arg(drawing.filePath())
                        .arg(declared.width()).arg(declared.height())
                        .arg(accessor)
                        .arg(wanted.width()).arg(wanted.height()));
    const QRectF box = svg.viewBoxF();
    if (!box.isEmpty() && box.size() != QSizeF(wanted))
        std::fprintf(stderr, "render_pictures: warning: %s: viewBox %gx%g scales the drawing\n",
                     qPrintable(drawing.filePath()), box.width(), box.height());

    QImage art(wanted, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    {
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing, true);
        svg.render(&p, QRectF(0, 0, wanted.width(), wanted.height()));
    }

    QImage out;
    if (info->white) {
        out = flattenWhite(art);
    } else {
        int uncovered = 0;
        out = flattenOpaque(art, &uncovered);
        if (uncovered > 0)
            std::fprintf(stderr,
                         "render_pictures: warning: %s: %d pixels of an opaque picture are not fully "
                         "covered by its drawing (laid over black)\n",
                         qPrintable(drawing.filePath()), uncovered);
    }

    const QString dir = args[2];
    if (!QDir().mkpath(dir)) return fail(QStringLiteral("cannot create %1").arg(dir));
    const QString target =
        QDir(dir).filePath(QString::fromUtf8(info->file.data(), qsizetype(info->file.size())));
    const QString temp = target + QStringLiteral(".part");
    QFile::remove(temp);
    if (!out.save(temp, "PNG")) return fail(QStringLiteral("cannot write %1").arg(temp));
    QFile::remove(target);
    if (!QFile::rename(temp, target)) return fail(QStringLiteral("cannot write %1").arg(target));
    return 0;
}
