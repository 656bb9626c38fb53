/*
 * Builds and loads the pre-scaled wall and door pictures that the first-person view copies at
 * their own size. deriveWallVariant makes any variant from one square face. Front variants are
 * area-averaged squares. Side variants are built column by column: each column takes a band of
 * face columns (wallVariantBand) and squeezes it into the rows left between a top and bottom inset
 * (wallVariantInset), and that inset grows away from the near edge. knoff3 loads one variant file
 * from the fdat folder into the ofkp slot that ofkg reads, and loadWallPictureKind loads every
 * variant of one kind this way.
 */
#include "cave/wall_pictures.h"

#include "platform/picture.h"
#include "shell/game_window.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace cw {

namespace {

struct VariantShape {
    int width;
    int height;
};

// Indexed by variant. Front variants are square, because deriveWallVariant scales them by width
// alone.
constexpr std::array<VariantShape, WallVariantCount> kShapes{{
    {288, 288}, {144, 144}, {96, 96}, {72, 72},  // front sides, 0 to 3 cells ahead
    {36, 360},  {36, 360},                       // party's cell, left and right
    {72, 288},  {72, 288},                       // one ahead
    {24, 144},  {24, 144},                       // two ahead
    {36, 96},   {12, 96},  {12, 96}, {36, 96},   // three ahead: outer left, left, right, outer right
    {36, 120},  {36, 120},                       // two ahead, one column aside
}};

// How a side variant reads the face: the face size it reads, the band widths
// from the near edge (`groups` runs of `columns` picture columns each `width`
// face columns wide), and the face column the first band starts at (left
// variants) or ends at (right variants).
struct BandRule {
    int faceSize;
    int groups;
    int columns;
    std::array<int, 3> widths;
    int anchor;
};

// In each rule the band widths add up to faceSize, so the columns cover the face exactly once.
// Variant 6 gives 24 x 3 + 24 x 4 + 24 x 5 = 288, and variant 14 gives 12 x (3 + 4 + 5) = 144,
// which covers face columns 144..287 from anchor 144. Variants 0..3 take the default rule, which
// is never read because they are not side variants.
BandRule bandRule(int variant) {
    switch (variant) {
    case 4: return {360, 1, 36, {1, 0, 0}, 324};
    case 5: return {360, 1, 36, {1, 0, 0}, 35};
    case 6: return {288, 3, 24, {3, 4, 5}, 0};
    case 7: return {288, 3, 24, {3, 4, 5}, 287};
    case 8: return {288, 3, 8, {11, 12, 13}, 0};
    case 9: return {288, 3, 8, {11, 12, 13}, 287};
    case 10: return {288, 3, 12, {7, 8, 9}, 0};
    case 13: return {288, 3, 12, {7, 8, 9}, 287};
    case 11: return {288, 1, 12, {24, 0, 0}, 0};
    case 12: return {288, 1, 12, {24, 0, 0}, 287};
    case 14: return {288, 3, 12, {3, 4, 5}, 144};
    case 15: return {288, 3, 12, {3, 4, 5}, 143};
    default: return {0, 0, 0, {0, 0, 0}, 0};
    }
}

// These variants narrow by one row at top and bottom for every three columns; the other side
// variants narrow by one row per column.
bool slopeOneInThree(int variant) { return variant == 10 || variant == 13 || variant == 14 || variant == 15; }

// A face as premultiplied floating-point RGBA, for resampling by area.
struct FloatImage {
    int w = 0, h = 0;
    std::vector<float> px;  // r, g, b, a per pixel, premultiplied, 0..1
    const float* at(int x, int y) const { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; }
};

// The colour is premultiplied so that averaging an area weights each pixel's colour by its alpha;
// flatten divides the alpha back out.
FloatImage toFloat(const QImage& src) {
    const QImage img = src.convertToFormat(QImage::Format_ARGB32);
    FloatImage f{img.width(), img.height(), {}};
    f.px.resize(static_cast<std::size_t>(f.w) * f.h * 4);
    for (int y = 0; y < f.h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < f.w; ++x) {
            const float a = qAlpha(line[x]) / 255.0f;
            float* p = &f.px[(static_cast<std::size_t>(y) * f.w + x) * 4];
            p[0] = qRed(line[x]) / 255.0f * a;
            p[1] = qGreen(line[x]) / 255.0f * a;
            p[2] = qBlue(line[x]) / 255.0f * a;
            p[3] = a;
        }
    }
    return f;
}

// The mean of the area [x0, x1) x [y0, y1) of the image, weighting partly
// covered pixels by their coverage.
std::array<float, 4> areaMean(const FloatImage& f, double x0, double x1, double y0, double y1) {
    std::array<double, 4> sum{};
    double total = 0;
    // The range is clipped to the image, so an area that runs past an edge averages only the
    // covered part.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int ix1 = std::min(f.w, static_cast<int>(std::ceil(x1)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int iy1 = std::min(f.h, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y < iy1; ++y) {
        const double wy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
        if (wy <= 0) continue;
        for (int x = ix0; x < ix1; ++x) {
            const double wx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
            if (wx <= 0) continue;
            const double wgt = wx * wy;
            const float* p = f.at(x, y);
            for (int c = 0; c < 4; ++c) sum[c] += p[c] * wgt;
            total += wgt;
        }
    }
    std::array<float, 4> out{};
    // When no pixel is covered, all four channels stay 0, and flatten turns that zero alpha into
    // white.
    if (total > 0)
        for (int c = 0; c < 4; ++c) out[c] = static_cast<float>(sum[c] / total);
    return out;
}

// Every output pixel is the coverage-weighted mean of its share of the source, for example a 3 x 3
// block when scaling 288 down to 96.
FloatImage scaled(const FloatImage& f, int size) {
    FloatImage out{size, size, {}};
    out.px.resize(static_cast<std::size_t>(size) * size * 4);
    const double sx = static_cast<double>(f.w) / size, sy = static_cast<double>(f.h) / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const auto m = areaMean(f, x * sx, (x + 1) * sx, y * sy, (y + 1) * sy);
            std::copy(m.begin(), m.end(), &out.px[(static_cast<std::size_t>(y) * size + x) * 4]);
        }
    return out;
}

// A painted pixel: opaque in its own colour, or white where the face is mostly
// transparent. No painted pixel may be pure white, which would vanish.
QRgb flatten(const std::array<float, 4>& p) {
    // The 0.5 threshold keeps the division below from working on a tiny alpha.
    if (p[3] < 0.5f) return qRgb(255, 255, 255);
    auto channel = [&](int c) {
        return std::clamp(static_cast<int>(std::lround(p[c] / p[3] * 255.0f)), 0, 255);
    };
    int r = channel(0), g = channel(1), b = channel(2);
    if (r == 255 && g == 255 && b == 255) r = g = b = 254;
    return qRgb(r, g, b);
}

}  // namespace

QSize wallVariantSize(int variant) {
    if (variant < 0 || variant >= WallVariantCount) return {};
    const auto& s = kShapes[static_cast<std::size_t>(variant)];
    return {s.width, s.height};
}

// The variant is padded to two digits. Kind 3 with variant 5 gives "kabe305.png". Every kind from
// 10 up gives "tobira0" plus the variant, for example "tobira011.png" for variant 11.
std::string wallPictureFile(int kind, int variant) {
    std::string vv = std::to_string(variant);
    if (variant >= 0 && variant < 10) vv = "0" + vv;
    if (kind >= 10) return "tobira0" + vv + ".png";
    return "kabe" + std::to_string(kind) + vv + ".png";
}

// The slot is looked up with at() before any file check, so a kind or variant out of range throws
// even when the folder is missing. A missing folder or file leaves whatever the slot already held.
void knoff3(Window1& w, int width, int height, int kind, int variant, int mode) {
    PicturePtr& slot = w.ofkp.at(static_cast<std::size_t>(kind)).at(static_cast<std::size_t>(variant));
    const QFileInfo folder(w.path("fdat"));
    if (!folder.exists() || !folder.isDir()) return;
    const QFileInfo file(QDir(folder.filePath()).filePath(QString::fromStdString(wallPictureFile(kind, variant))));
    if (!file.exists() || file.isDir()) return;
    slot = Picture::load(file.filePath(), mode == 1);
}

// Returns nullptr for a slot that was never loaded; a kind or variant out of range throws through
// at().
Picture* ofkg(Window1& w, int kind, int variant) {
    return w.ofkp.at(static_cast<std::size_t>(kind)).at(static_cast<std::size_t>(variant)).get();
}

void loadWallPictureKind(Window1& w, int kind) {
    for (int v = 0; v < WallVariantCount; ++v) {
        const QSize s = wallVariantSize(v);
        knoff3(w, s.width(), s.height(), kind, v, 1);
    }
}

bool wallVariantIsSide(int variant) { return variant >= 4 && variant < WallVariantCount; }

bool wallVariantNearLeft(int variant) {
    switch (variant) {
    case 4: case 6: case 8: case 10: case 11: case 14: return true;
    default: return false;
    }
}

// The distance c is counted from the near edge. For variant 4 (36 x 360, near left), x = 35 gives
// an inset of 35 and 290 painted rows. For variant 10 (a one-in-three slope), x = 35 gives 35 / 3
// = 11.
int wallVariantInset(int variant, int x) {
    if (!wallVariantIsSide(variant)) return 0;
    const int width = kShapes[static_cast<std::size_t>(variant)].width;
    const int c = wallVariantNearLeft(variant) ? x : width - 1 - x;
    return slopeOneInThree(variant) ? c / 3 : c;
}

FaceBand wallVariantBand(int variant, int x) {
    if (!wallVariantIsSide(variant)) return {};
    const BandRule rule = bandRule(variant);
    const int width = kShapes[static_cast<std::size_t>(variant)].width;
    const int c = wallVariantNearLeft(variant) ? x : width - 1 - x;
    // Face columns taken by the bands nearer to the near edge than column c.
    int before = 0;
    // Variant 6, column 30: the 24 columns of group 0 add 3 each and 6 columns of group 1 add 4
    // each, so before = 96 and count = 4, which gives face columns 96..99.
    for (int i = 0; i < c; ++i) before += rule.widths[static_cast<std::size_t>(i / rule.columns)];
    const int count = rule.widths[static_cast<std::size_t>(c / rule.columns)];
    if (wallVariantNearLeft(variant)) return {rule.anchor + before, count};
    // Right variants count leftward from the anchor. For variant 7, c = 0 (x = 71) gives {287 - 0
    // - 3 + 1, 3}, which is face columns 285..287.
    return {rule.anchor - before - count + 1, count};
}

QImage deriveWallVariant(const QImage& face, int variant) {
    const QSize size = wallVariantSize(variant);
    QImage out(size, QImage::Format_RGB32);
    // The rows above and below each side column's inset are never painted, so they keep this
    // white. A variant out of range returns an empty image.
    out.fill(qRgb(255, 255, 255));
    if (size.isEmpty()) return out;
    const FloatImage face360 = toFloat(face.width() == WallFaceSize && face.height() == WallFaceSize
                                           ? face
                                           : face.scaled(WallFaceSize, WallFaceSize));
    if (!wallVariantIsSide(variant)) {
        const FloatImage s = scaled(face360, size.width());
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const float* p = s.at(x, y);
                out.setPixel(x, y, flatten({p[0], p[1], p[2], p[3]}));
            }
        return out;
    }
    const BandRule rule = bandRule(variant);
    // Band positions are face columns at rule.faceSize, so the face is first resampled to that
    // size.
    const FloatImage source = rule.faceSize == WallFaceSize ? face360 : scaled(face360, rule.faceSize);
    for (int x = 0; x < size.width(); ++x) {
        const int k = wallVariantInset(variant, x);
        // The inset is never larger than half the height for any side variant, so painted stays
        // positive. For variant 6, x = 71 leaves 146 rows, and rowStep is about 1.97 source rows
        // per output row.
        const int painted = size.height() - 2 * k;
        const FaceBand band = wallVariantBand(variant, x);
        // The band's full height squeezed into the painted rows of this column.
        const double rowStep = static_cast<double>(source.h) / painted;
        for (int r = 0; r < painted; ++r) {
            const auto m = areaMean(source, band.first, band.first + band.count, r * rowStep, (r + 1) * rowStep);
            out.setPixel(x, k + r, flatten(m));
        }
    }
    return out;
}

}  // namespace cw
