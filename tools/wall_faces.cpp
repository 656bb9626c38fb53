// The wall faces are painted in two maps: an albedo (the colour of the stone
// under even light) and a height field (mortar deep, stones raised, their
// edges bevelled and their faces pitted). One lighting pass turns them into the
// face: light falls from the upper left, the way a torch held high would.
#include "wall_faces.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace wallgen {

namespace {

constexpr int N = 360;

// ---- deterministic noise ---------------------------------------------------

std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float hash01(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return static_cast<float>(hash3(x, y, seed) >> 8) / static_cast<float>(1u << 24);
}

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Value noise in 0..1 on a unit lattice.
float valueNoise(float x, float y, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = smooth(x - x0), fy = smooth(y - y0);
    const float a = hash01(x0, y0, seed), b = hash01(x0 + 1, y0, seed);
    const float c = hash01(x0, y0 + 1, seed), d = hash01(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Fractal noise in about 0..1.
float fbm(float x, float y, int octaves, std::uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + 101u * static_cast<std::uint32_t>(i));
        norm += amp;
        x = x * 2.03f + 17.0f;
        y = y * 2.03f + 31.0f;
        amp *= 0.5f;
    }
    return sum / norm;
}

// A small reproducible random stream for layout decisions.
struct Stream {
    std::uint32_t state;
    explicit Stream(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }
};

struct Rgb {
    float r = 0, g = 0, b = 0;
};
Rgb operator*(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb mix(Rgb a, Rgb b, float t) { return a * (1 - t) + b * t; }
Rgb rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float smoothstep(float e0, float e1, float v) { return smooth(clamp01((v - e0) / (e1 - e0))); }

// ---- the two maps and the lighting pass ------------------------------------

struct Maps {
    std::vector<Rgb> albedo = std::vector<Rgb>(N * N);
    std::vector<float> height = std::vector<float>(N * N, 0.0f);
    std::vector<float> occlusion = std::vector<float>(N * N, 1.0f);  // 1 = open, 0 = deep in a gap
    Rgb& a(int x, int y) { return albedo[static_cast<std::size_t>(y * N + x)]; }
    float& h(int x, int y) { return height[static_cast<std::size_t>(y * N + x)]; }
    float& ao(int x, int y) { return occlusion[static_cast<std::size_t>(y * N + x)]; }
};

// Darkens a thin wandering line (a crack) into the albedo and the height.
void crack(Maps& m, float x, float y, float angle, int steps, Stream& rnd) {
    for (int i = 0; i < steps; ++i) {
        angle += rnd.range(-0.5f, 0.5f);
        x += std::cos(angle) * 1.6f;
        y += std::sin(angle) * 1.6f;
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        if (ix < 1 || iy < 1 || ix >= N - 1 || iy >= N - 1) return;
        m.a(ix, iy) = m.a(ix, iy) * 0.45f;
        m.h(ix, iy) -= 1.5f;
        m.a(ix + 1, iy) = m.a(ix + 1, iy) * 0.8f;
    }
}

QImage light(Maps& m, float relief, float vignette) {
    // Light from the upper left and a little in front.
    const float lx = -0.45f, ly = -0.6f, lz = 0.66f;
    const float flat = lz;
    QImage img(N, N, QImage::Format_ARGB32);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const float hx = m.h(std::min(x + 1, N - 1), y) - m.h(std::max(x - 1, 0), y);
            const float hy = m.h(x, std::min(y + 1, N - 1)) - m.h(x, std::max(y - 1, 0));
            float nx = -hx * 0.5f * relief, ny = -hy * 0.5f * relief, nz = 1.0f;
            const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= len, ny /= len, nz /= len;
            const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz) / flat;
            float shade = 0.32f + 0.68f * diffuse;
            shade *= 0.35f + 0.65f * m.ao(x, y);
            // Torchlight: brightest a little above the middle, falling off to the corners.
            const float dx = (x - 180.0f) / 180.0f, dy = (y - 160.0f) / 200.0f;
            shade *= 1.0f - vignette * std::min(1.0f, dx * dx + dy * dy);
            const Rgb c = m.a(x, y) * shade;
            auto to8 = [](float v) { return std::clamp(static_cast<int>(std::lround(v * 255.0f)), 0, 245); };
            img.setPixel(x, y, qRgba(to8(c.r), to8(c.g), to8(c.b), 255));
        }
    }
    return img;
}

// ---- laid courses of blocks (ashlar and slate) -------------------------------

struct Block {
    int x0, x1, y0, y1;  // x1, y1 exclusive; x0 may be negative (the course runs on past the edge)
    float tone;
    Rgb tint;
};

// Lays courses of blocks across the face: course heights in [hMin, hMax],
// block lengths in [wMin, wMax], each course starting at a fresh offset.
std::vector<Block> layCourses(Stream& rnd, int hMin, int hMax, int wMin, int wMax) {
    std::vector<int> edges{0};
    while (edges.back() < N) edges.push_back(edges.back() + static_cast<int>(rnd.range(hMin, hMax + 1)));
    // Stretch the courses so the last one ends exactly at the bottom.
    const float k = static_cast<float>(N) / edges.back();
    for (auto& e : edges) e = static_cast<int>(std::lround(e * k));
    std::vector<Block> blocks;
    for (std::size_t c = 0; c + 1 < edges.size(); ++c) {
        int x = -static_cast<int>(rnd.range(0, static_cast<float>(wMin)));
        while (x < N) {
            const int w = static_cast<int>(rnd.range(wMin, wMax + 1));
            blocks.push_back({x, x + w, edges[c], edges[c + 1], rnd.range(0.84f, 1.14f),
                              {rnd.range(-0.012f, 0.012f), rnd.range(-0.008f, 0.008f), rnd.range(-0.012f, 0.012f)}});
            x += w;
        }
    }
    return blocks;
}

// For every pixel: which block it belongs to and how far it lies inside it
// (from each of the four sides), with the edges roughened by noise.
struct BlockHit {
    const Block* block = nullptr;
    float left = 0, right = 0, top = 0, bottom = 0;
    float inside() const { return std::min(std::min(left, right), std::min(top, bottom)); }
};

BlockHit findBlock(const std::vector<Block>& blocks, int x, int y, float rough, float scale, std::uint32_t seed) {
    BlockHit hit;
    const float jx = (fbm(x / scale, y / scale, 3, seed) - 0.5f) * rough;
    const float jy = (fbm(x / scale + 40, y / scale, 3, seed + 7) - 0.5f) * rough;
    const float px = x + 0.5f + jx, py = y + 0.5f + jy;
    for (const auto& b : blocks) {
        if (py < b.y0 || py >= b.y1 || px < b.x0 || px >= b.x1) continue;
        hit.block = &b;
        hit.left = px - b.x0;
        hit.right = b.x1 - px;
        hit.top = py - b.y0;
        hit.bottom = b.y1 - py;
        return hit;
    }
    // Past the last course (rounding): the nearest block below or above.
    for (const auto& b : blocks)
        if (px >= b.x0 && px < b.x1 && (py < 0 ? b.y0 == 0 : b.y1 == N)) {
            hit.block = &b;
            hit.left = px - b.x0;
            hit.right = b.x1 - px;
            hit.top = std::max(0.0f, py - b.y0);
            hit.bottom = std::max(0.0f, b.y1 - py);
            return hit;
        }
    return hit;
}

// Kind 0: grey granite ashlar.
QImage paintAshlar() {
    Maps m;
    Stream rnd(11);
    const auto blocks = layCourses(rnd, 66, 78, 92, 150);
    const Rgb granite = rgb(112, 114, 122), mortar = rgb(46, 42, 40);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const BlockHit hit = findBlock(blocks, x, y, 5.0f, 9.0f, 3);
            const float d = hit.block ? hit.inside() : 0.0f;
            const float joint = 3.2f;  // half the mortar joint
            const float grain = fbm(x / 5.0f, y / 5.0f, 4, 21);
            const float speck = hash01(x, y, 5);
            if (d < joint) {
                m.a(x, y) = mortar * (0.8f + 0.4f * grain);
                m.h(x, y) = -1.5f * (1 - d / joint);
                m.ao(x, y) = 0.35f + 0.4f * d / joint;
                continue;
            }
            const Block& b = *hit.block;
            // Dressed face: a bevel round the edge, a broad gentle swell, chisel pits.
            const float bevel = smoothstep(joint, joint + 7.0f, d);
            const float swell = fbm((x + b.x0 * 3) / 40.0f, y / 40.0f, 2, 33);
            const float pits = fbm(x / 1.7f, y / 1.7f, 2, 41);
            m.h(x, y) = 4.0f * bevel + 2.4f * swell + 0.7f * pits;
            Rgb c = granite * b.tone + b.tint;
            c = c * (0.84f + 0.32f * grain);
            if (speck > 0.985f) c = c * 1.35f;        // glints of mica
            else if (speck < 0.03f) c = c * 0.55f;    // dark grains
            // Weathering: stains running down from the top of each block.
            const float stain = fbm(x / 14.0f, y / 60.0f, 3, 55);
            c = c * (1.0f - 0.22f * smoothstep(0.55f, 0.8f, stain));
            m.a(x, y) = c;
            m.ao(x, y) = 0.75f + 0.25f * smoothstep(joint, joint + 10.0f, d);
        }
    // A few cracked blocks.
    Stream cr(77);
    for (int i = 0; i < 5; ++i) {
        const Block& b = blocks[static_cast<std::size_t>(cr.range(0, static_cast<float>(blocks.size()) - 1))];
        const float sx = std::clamp(static_cast<float>(b.x0) + cr.range(10, static_cast<float>(b.x1 - b.x0) - 10), 5.0f, 354.0f);
        crack(m, sx, static_cast<float>(b.y0) + 4.0f, 1.57f + cr.range(-0.5f, 0.5f), static_cast<int>(cr.range(14, 34)), cr);
    }
    // Grime and damp along the foot of the wall.
    for (int y = 250; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const float t = smoothstep(250, 360, static_cast<float>(y)) * (0.6f + 0.6f * fbm(x / 20.0f, y / 12.0f, 3, 91));
            const Rgb c = m.a(x, y);
            m.a(x, y) = mix(c, Rgb{c.r * 0.62f, c.g * 0.6f, c.b * 0.48f}, clamp01(t));
        }
    return light(m, 1.0f, 0.28f);
}

// Kind 1: brown fieldstone, rounded stones of every size in earthen mortar.
QImage paintFieldstone() {
    Maps m;
    constexpr int cell = 46;
    constexpr int grid = N / cell + 3;
    // One stone centre per cell, jittered, with a colour each.
    struct Stone { float x, y; Rgb colour; float tone; };
    const Rgb palette[] = {rgb(132, 98, 66), rgb(118, 92, 70), rgb(146, 114, 78),
                           rgb(104, 84, 68), rgb(128, 108, 86), rgb(140, 90, 60)};
    std::vector<Stone> stones;
    Stream rnd(23);
    for (int gy = -1; gy < grid - 1; ++gy)
        for (int gx = -1; gx < grid - 1; ++gx) {
            const float stretch = 1.25f;  // stones lie a little wider than tall
            Stone s{(gx + rnd.range(0.15f, 0.85f)) * cell * stretch, (gy + rnd.range(0.15f, 0.85f)) * cell,
                    palette[static_cast<int>(rnd.range(0, 5.99f))], rnd.range(0.8f, 1.15f)};
            if (s.x < -cell * 2 || s.x > N + cell * 2) continue;
            stones.push_back(s);
        }
    const Rgb mortar = rgb(58, 46, 36);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Warp the plane so the stones are not polygons.
            const float wx = x + (fbm(x / 30.0f, y / 30.0f, 3, 61) - 0.5f) * 22.0f;
            const float wy = y + (fbm(x / 30.0f + 9, y / 30.0f, 3, 62) - 0.5f) * 22.0f;
            float d1 = 1e9f, d2 = 1e9f;
            const Stone* nearest = nullptr;
            for (const auto& s : stones) {
                const float dx = (wx - s.x) / 1.2f, dy = wy - s.y;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d < d1) { d2 = d1; d1 = d; nearest = &s; }
                else if (d < d2) d2 = d;
            }
            const float edge = (d2 - d1) * 0.5f;  // distance to the boundary between two stones
            const float grain = fbm(x / 4.0f, y / 4.0f, 4, 71);
            const float joint = 4.0f;
            if (edge < joint) {
                m.a(x, y) = mortar * (0.7f + 0.6f * grain);
                m.h(x, y) = -2.0f + 1.2f * grain;
                m.ao(x, y) = 0.25f + 0.5f * edge / joint;
                continue;
            }
            // A pillow: rising steeply from the joint, rounded on top.
            const float rise = smoothstep(joint, joint + 16.0f, edge);
            const float bumps = fbm(x / 7.0f, y / 7.0f, 3, 73);
            m.h(x, y) = 7.0f * std::sqrt(rise) + 2.2f * bumps;
            Rgb c = nearest->colour * nearest->tone * (0.82f + 0.36f * grain);
            // Lichen-pale and iron-dark mottling.
            const float mottle = fbm(x / 18.0f, y / 18.0f, 3, 79);
            c = mix(c, rgb(150, 140, 112), 0.35f * smoothstep(0.62f, 0.8f, mottle));
            c = mix(c, rgb(70, 44, 30), 0.45f * smoothstep(0.66f, 0.85f, 1.0f - mottle));
            m.a(x, y) = c;
            m.ao(x, y) = 0.6f + 0.4f * smoothstep(joint, joint + 12.0f, edge);
        }
    return light(m, 0.9f, 0.3f);
}

// Kind 2: dark green slate laid dry in thin courses, moss on the ledges.
QImage paintSlate() {
    Maps m;
    Stream rnd(37);
    const auto blocks = layCourses(rnd, 20, 34, 60, 170);
    const Rgb slate = rgb(72, 84, 90), gap = rgb(14, 16, 16);
    const Rgb mossDark = rgb(40, 60, 26), mossLight = rgb(82, 104, 40);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const BlockHit hit = findBlock(blocks, x, y, 6.0f, 18.0f, 13);
            const float grain = fbm(x / 14.0f, y / 2.2f, 4, 17);  // slate splits in thin layers
            const float joint = 2.2f;
            if (!hit.block || hit.inside() < joint) {
                m.a(x, y) = gap * (0.8f + 0.4f * grain);
                m.h(x, y) = -3.0f;
                m.ao(x, y) = 0.15f;
                continue;
            }
            const Block& b = *hit.block;
            const float d = hit.inside();
            // Split edges: rounded, the upper edge more worn than the lower.
            const float bevel = smoothstep(joint, joint + 5.0f, d);
            const float layers = fbm(x / 30.0f, y / 3.0f, 3, 19);
            m.h(x, y) = 3.0f * bevel + 1.6f * layers;
            Rgb c = slate * b.tone + b.tint;
            c = c * (0.8f + 0.4f * grain);
            // Damp: dark streaks running down from the joints.
            const float damp = fbm(x / 10.0f, y / 80.0f, 3, 23);
            c = c * (1.0f - 0.18f * smoothstep(0.6f, 0.8f, damp));
            // Some stones rusty with iron, some pale with lime.
            const float kindOf = hash01(b.x0, b.y0, 5);
            if (kindOf < 0.18f) c = mix(c, c * 1.0f + Rgb{0.06f, 0.01f, -0.04f}, 0.8f);
            else if (kindOf > 0.85f) c = c * 1.15f;
            // Moss: on the upper edges of the stones, and thicker toward the floor.
            const float field = fbm(x / 26.0f, y / 26.0f, 4, 29);
            const float onLedge = 1.0f - smoothstep(0.0f, 9.0f, hit.top - joint);
            const float low = smoothstep(120, 360, static_cast<float>(y));
            const float moss = smoothstep(0.7f, 0.8f, field + 0.16f * onLedge + 0.2f * low);
            if (moss > 0) {
                const float tuft = fbm(x / 2.0f, y / 2.0f, 3, 31);
                const Rgb mc = mix(mossDark, mossLight, tuft) * (0.8f + 0.4f * grain);
                c = mix(c, mc, moss);
                m.h(x, y) += 1.5f * moss * tuft;
            }
            m.a(x, y) = c;
            m.ao(x, y) = 0.55f + 0.45f * smoothstep(joint, joint + 6.0f, d);
        }
    return light(m, 1.1f, 0.3f);
}

}  // namespace

QImage paintWallFace(int kind) {
    switch (kind) {
    case 0: return paintAshlar();
    case 1: return paintFieldstone();
    default: return paintSlate();
    }
}

QImage paintDoorFace(const QString& svgPath) {
    QSvgRenderer svg(svgPath);
    if (!svg.isValid()) return {};
    QImage face(N, N, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    {
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, N, N));
    }
    face = face.convertToFormat(QImage::Format_ARGB32);
    // The door fills its rectangle exactly; outside it the face is empty.
    // Inside, a fine grain running with the planks.
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const bool door = x >= 90 && x <= 269 && y >= 90 && y <= 359;
            if (!door) {
                face.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            const QRgb c = face.pixel(x, y);
            // The oak leaf (inside the arch) runs with the planks; the frame is stone.
            const float dx = x + 0.5f - 180.0f;
            const bool leaf = x >= 116 && x < 244 && (y >= 170 || (y + 0.5f - 170.0f) * (y + 0.5f - 170.0f) + dx * dx <= 64.0f * 64.0f);
            const float grain = leaf ? 0.86f + 0.28f * fbm(x / 1.6f, y / 26.0f, 4, 97)
                                     : 0.84f + 0.2f * fbm(x / 3.0f, y / 3.0f, 4, 98) + 0.12f * fbm(x / 16.0f, y / 16.0f, 2, 99);
            auto g = [&](int v) {
                return std::clamp(static_cast<int>(std::lround(v * grain)), 0, 245);
            };
            // Anything the drawing left uncovered inside the door reads as the dark recess.
            if (qAlpha(c) < 128) face.setPixel(x, y, qRgba(20, 14, 10, 255));
            else face.setPixel(x, y, qRgba(g(qRed(c)), g(qGreen(c)), g(qBlue(c)), 255));
        }
    return face;
}

}  // namespace wallgen
