// Rounded frames and index tabs: fills and edge lines pixel by pixel, and the
// atlas pieces (corners, tails, tab ends) at their places.
#include "fixture.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/resources.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace cw {
namespace {

using RGB = std::tuple<int, int, int>;
constexpr RGB White{255, 255, 255}, Black{0, 0, 0}, Light{239, 239, 239}, Dark{72, 72, 72};

// The rendered frame atlas of this build, placed beside a test game.
bool installAtlas(test::GameFixture& f) {
    const QString dir = f.dir.filePath(QStringLiteral("resources"));
    QDir().mkpath(dir);
    return QFile::copy(QStringLiteral(CW_BUILD_DIR "/resources/iroiro.PNG"), dir + QStringLiteral("/iroiro.PNG"));
}

// A rectangle of the expected picture, inclusive bounds as the rules state them.
struct Span { int x0, y0, x1, y1; RGB colour; };

// Draws on a white buffer without the atlas and compares every pixel of the
// area with the expected spans painted in order over white.
void expectExactly(std::function<void(Window1&)> draw, const std::vector<Span>& spans,
                   int width = 200, int height = 140) {
    test::GameFixture f;  // no resources: pieces draw nothing
    Window1& w = f.game();
    knnuri(w, 0, 0, 800, 600, BaseFrame, FillWhite);
    draw(w);
    ASSERT_EQ(iroiro(w), nullptr);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            RGB expected = White;
            for (const Span& s : spans)
                if (x >= s.x0 && x <= s.x1 && y >= s.y0 && y <= s.y1) expected = s.colour;
            ASSERT_EQ(test::rgbAt(w, BaseFrame, x, y), expected) << "pixel " << x << "," << y;
        }
    const QColor pen = w.offg(BaseFrame).pen();
    EXPECT_EQ(RGB(pen.red(), pen.green(), pen.blue()), Black) << "the pen is black afterwards";
}

// One atlas piece as it should land: destination corner and source rectangle.
struct Piece { int x, y, sx, sy, w, h; };

// Draws the same thing with and without the atlas; the two agree everywhere
// except where an expected piece has a non-white atlas pixel, which must show
// that pixel. So every piece is in its place and nothing else is drawn.
void expectPieces(std::function<void(Window1&)> draw, const std::vector<Piece>& pieces) {
    test::GameFixture bare;
    test::GameFixture dressed;
    ASSERT_TRUE(installAtlas(dressed)) << "the frame atlas was not rendered";
    Picture* atlas = iroiro(dressed.game());
    ASSERT_NE(atlas, nullptr);
    for (auto* f : {&bare, &dressed}) {
        knnuri(f->game(), 0, 0, 800, 600, BaseFrame, FillWhite);
        draw(f->game());
    }
    std::vector<int> owner(800 * 600, -1);  // which piece shows at a pixel (last drawn wins)
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const Piece& p = pieces[static_cast<std::size_t>(i)];
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                const int bx = p.x + x, by = p.y + y;
                if (bx < 0 || by < 0 || bx >= 800 || by >= 600) continue;
                if (atlas->pixel(p.sx + x, p.sy + y) != 0u) owner[static_cast<std::size_t>(by * 800 + bx)] = i;
            }
    }
    int checkedPiecePixels = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const int i = owner[static_cast<std::size_t>(y * 800 + x)];
            const QRgb got = dressed.game().offg(BaseFrame).pixel(x, y);
            if (i < 0) {
                ASSERT_EQ(got, bare.game().offg(BaseFrame).pixel(x, y)) << "stray piece pixel at " << x << "," << y;
            } else {
                const Piece& p = pieces[static_cast<std::size_t>(i)];
                const QRgb want = atlas->pixel(p.sx + x - p.x, p.sy + y - p.y);
                ASSERT_EQ(got | 0xFF000000u, want | 0xFF000000u) << "piece " << i << " at " << x << "," << y;
                ++checkedPiecePixels;
            }
        }
    EXPECT_GT(checkedPiecePixels, 0);
}

std::vector<Piece> corners(int x, int y, int w, int h, int c) {
    return {{x, y, c, 0, 4, 4}, {x + w - 4, y, c + 4, 0, 4, 4},
            {x, y + h - 4, c + 8, 0, 4, 4}, {x + w - 4, y + h - 4, c + 12, 0, 4, 4}};
}

TEST(Frames, NormalFrameFillsAndEdgeLines) {
    // Style 0 at (10, 10), 100 x 30 on white.
    expectExactly([](Window1& w) { knwaku(w, 10, 10, 100, 30, 0, 0, BaseFrame); },
                  {{10, 13, 109, 36, Black},
                   {13, 10, 106, 39, Black},
                   {14, 11, 105, 12, Light},
                   {14, 37, 105, 38, Light},
                   {11, 14, 12, 35, Light},
                   {107, 14, 108, 35, Light}});
}

TEST(Frames, InactiveAndLightLooks) {
    expectExactly([](Window1& w) { knwaku(w, 10, 10, 100, 30, -1, 1, BaseFrame); },
                  {{10, 13, 109, 36, Black}, {13, 10, 106, 39, Black},
                   {14, 11, 105, 12, Dark}, {14, 37, 105, 38, Dark},
                   {11, 14, 12, 35, Dark}, {107, 14, 108, 35, Dark}});
    for (int style : {2, 7, -1, 100})
        expectExactly([style](Window1& w) { knwaku(w, 10, 10, 100, 30, 0, style, BaseFrame); },
                      {{10, 13, 109, 36, Light}, {13, 10, 106, 39, Light},
                       {14, 11, 105, 12, Black}, {14, 37, 105, 38, Black},
                       {11, 14, 12, 35, Black}, {107, 14, 108, 35, Black}});
}

TEST(Frames, TheBodyUsesThePenAsFound) {
    // The dark looks fill with the pen they find (black between operations).
    test::GameFixture f;
    Window1& w = f.game();
    w.offg(BaseFrame).setPen(0, 0, 255);
    knwaku(w, 10, 10, 40, 30, 0, 0, BaseFrame);
    EXPECT_EQ(test::rgbAt(w, BaseFrame, 20, 20), RGB(0, 0, 255));
    EXPECT_EQ(test::rgbAt(w, BaseFrame, 20, 11), Light);
    const QColor pen = w.offg(BaseFrame).pen();
    EXPECT_EQ(RGB(pen.red(), pen.green(), pen.blue()), Black);
}

TEST(Frames, CornerPiecesOfEachLook) {
    struct Case { int style, column; };
    for (const Case c : {Case{0, 0}, Case{1, 35}, Case{2, 70}, Case{9, 70}})
        expectPieces([&](Window1& w) { knwaku(w, 40, 50, 120, 60, 0, c.style, BaseFrame); },
                     corners(40, 50, 120, 60, c.column));
}

TEST(Frames, TailBands) {
    // Each code lands in exactly one band; the piece is placed by its offset.
    // Frames are chosen so that even the far offsets stay inside the buffer.
    struct Case { int x, y, w, h, tail; Piece piece; };
    const int X = 100, Y = 100, W = 200, H = 100;
    const Case cases[] = {
        {X, Y, W, H, 1, {X + W - 3, Y + 1, 0, 23, 16, 19}},          // right
        {X, Y, W, H, 40, {X + W - 3, Y + 40, 0, 23, 16, 19}},
        {X, -500, W, 1080, 1000, {X + W - 3, 500, 0, 23, 16, 19}},   // right, 1000 down
        {X, Y, W, H, 1001, {X + 1, Y + H - 3, 16, 16, 19, 16}},      // bottom
        {X, Y, W, H, 1090, {X + 90, Y + H - 3, 16, 16, 19, 16}},
        {-300, Y, 1050, H, 2000, {700, Y + H - 3, 16, 16, 19, 16}},  // bottom, 1000 along
        {X, Y, W, H, 2001, {X + 1, Y - 13, 16, 0, 19, 16}},          // top
        {-300, Y, 1050, H, 3000, {700, Y - 13, 16, 0, 19, 16}},      // top, 1000 along
        {X, Y, W, H, 3001, {X - 13, Y + 1, 0, 4, 16, 19}},           // left
        {X, -500, W, 1080, 4000, {X - 13, 500, 0, 4, 16, 19}},       // left, 1000 down
        {X, Y, W, H, 4001, {X + W - 3, Y + 1, 21, 42, 9, 15}},       // small right
        {X, Y, W, 30, 4000 + (30 - 15) / 2, {X + W - 3, Y + 7, 21, 42, 9, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tail " + std::to_string(c.tail));
        std::vector<Piece> expected = corners(c.x, c.y, c.w, c.h, 0);
        expected.push_back(c.piece);
        expectPieces([&](Window1& w) { knwaku(w, c.x, c.y, c.w, c.h, c.tail, 0, BaseFrame); }, expected);
    }
    // The same tail in the other looks comes from their own columns.
    for (const auto& [style, col] : {std::pair{1, 35}, std::pair{2, 70}}) {
        std::vector<Piece> expected = corners(X, Y, W, H, col);
        expected.push_back({X + 30, Y - 13, col + 16, 0, 19, 16});
        expectPieces([&, s = style](Window1& w) { knwaku(w, X, Y, W, H, 2030, s, BaseFrame); }, expected);
    }
}

TEST(Frames, NoTailForZeroOrNegativeCodes) {
    for (int tail : {0, -1, -3000})
        expectPieces([tail](Window1& w) { knwaku(w, 100, 100, 80, 40, tail, 0, BaseFrame); },
                     corners(100, 100, 80, 40, 0));
}

TEST(Frames, AFrameAboveTheEdgeIsClippedNotMoved) {
    test::GameFixture f;
    ASSERT_TRUE(installAtlas(f));
    Window1& w = f.game();
    knnuri(w, 0, 0, 800, 600, ShownFrame, FillWhite);
    knnuri(w, 0, 0, 800, 600, BaseFrame, FillWhite);
    knwaku(w, 10, -30, 200, 60, 0, 0, ShownFrame);  // the banner's first position
    knwaku(w, 10, 0, 200, 60, 0, 0, BaseFrame);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 220; ++x)
            ASSERT_EQ(w.offg(ShownFrame).pixel(x, y), w.offg(BaseFrame).pixel(x, y + 30)) << x << "," << y;
}

TEST(Tabs, TopTabInFront) {
    // Kind 0 at x 20, y 50, length 50, style 0.
    expectExactly([](Window1& w) { kntab(w, 0, 20, 50, 50, 0, BaseFrame); },
                  {{20, 34, 69, 55, Black}, {23, 31, 72, 55, Black},
                   {24, 32, 70, 33, Light}, {21, 35, 22, 55, Light}});
    expectPieces([](Window1& w) { kntab(w, 0, 20, 50, 50, 0, BaseFrame); },
                 {{20, 31, 0, 0, 4, 4}, {70, 32, 0, 42, 21, 21}});
}

TEST(Tabs, TopTabFurtherAlongJoinsTheFrameLine) {
    // Kind 1 at x 140, y 50: left line down to row 51 and the joint on rows 51..52.
    expectExactly([](Window1& w) { kntab(w, 1, 140, 50, 50, 0, BaseFrame); },
                  {{140, 34, 189, 55, Black}, {143, 31, 192, 55, Black},
                   {144, 32, 190, 33, Light}, {141, 35, 142, 51, Light},
                   {140, 51, 142, 52, Light}});
    expectPieces([](Window1& w) { kntab(w, 1, 140, 50, 50, 0, BaseFrame); },
                 {{140, 31, 0, 0, 4, 4}, {190, 32, 0, 42, 21, 21}});
}

TEST(Tabs, TopTabsBehindStopAboveTheFrame) {
    // Kind 3: nothing below row 49.
    expectExactly([](Window1& w) { kntab(w, 3, 20, 50, 50, 0, BaseFrame); },
                  {{20, 34, 69, 49, Black}, {23, 31, 72, 49, Black},
                   {24, 32, 70, 33, Light}, {21, 35, 22, 49, Light}});
    // Kind 2 also paints (20, 50) and (20, 51) black and (21, 50) light grey.
    expectExactly([](Window1& w) { kntab(w, 2, 20, 50, 50, 0, BaseFrame); },
                  {{20, 34, 69, 49, Black}, {23, 31, 72, 49, Black}, {20, 50, 20, 51, Black},
                   {24, 32, 70, 33, Light}, {21, 35, 22, 49, Light}, {21, 50, 21, 50, Light}});
    for (int kind : {2, 3})
        expectPieces([kind](Window1& w) { kntab(w, kind, 20, 50, 50, 0, BaseFrame); },
                     {{20, 31, 0, 0, 4, 4}, {70, 32, 0, 42, 21, 18}});
}

TEST(Tabs, LeftTabs) {
    // Kind 11 at x 20, y 70, length 50.
    expectExactly([](Window1& w) { kntab(w, 11, 20, 70, 50, 0, BaseFrame); },
                  {{4, 70, 25, 119, Black}, {1, 73, 25, 122, Black},
                   {2, 74, 3, 120, Light}, {5, 71, 21, 72, Light}, {21, 70, 22, 72, Light}});
    expectPieces([](Window1& w) { kntab(w, 11, 20, 70, 50, 0, BaseFrame); },
                 {{1, 70, 0, 0, 4, 4}, {2, 120, 0, 105, 21, 21}});
    // Kind 10: the body only up to x 19, the top line to x 19, the narrow end.
    expectExactly([](Window1& w) { kntab(w, 10, 20, 70, 50, 0, BaseFrame); },
                  {{4, 70, 19, 119, Black}, {1, 73, 19, 122, Black},
                   {2, 74, 3, 120, Light}, {5, 71, 19, 72, Light}});
    expectPieces([](Window1& w) { kntab(w, 10, 20, 70, 50, 0, BaseFrame); },
                 {{1, 70, 0, 0, 4, 4}, {2, 120, 0, 105, 18, 21}});
}

TEST(Tabs, InactiveStyleUsesDarkGreyAndItsOwnPieces) {
    expectExactly([](Window1& w) { kntab(w, 0, 20, 50, 50, 1, BaseFrame); },
                  {{20, 34, 69, 55, Black}, {23, 31, 72, 55, Black},
                   {24, 32, 70, 33, Dark}, {21, 35, 22, 55, Dark}});
    expectPieces([](Window1& w) { kntab(w, 0, 20, 50, 50, 1, BaseFrame); },
                 {{20, 31, 35, 0, 4, 4}, {70, 32, 35, 42, 21, 21}});
    expectPieces([](Window1& w) { kntab(w, 11, 20, 70, 50, 1, BaseFrame); },
                 {{1, 70, 35, 0, 4, 4}, {2, 120, 35, 105, 21, 21}});
}

TEST(Tabs, UnknownKindsDrawNothing) {
    for (int kind : {4, 9, 12, -1})
        expectExactly([kind](Window1& w) { kntab(w, kind, 20, 50, 50, 0, BaseFrame); }, {});
}

// A sample of every look, tail and tab, written beside the tests for review.
TEST(Tabs, SampleSheetForReview) {
    test::GameFixture f;
    ASSERT_TRUE(installAtlas(f));
    Window1& w = f.game();
    knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
    knnuri(w, 400, 0, 400, 600, BaseFrame, FillLightGrey);
    knwaku(w, 20, 30, 150, 30, 0, 0, BaseFrame);
    knstr(w, "通常の枠", 36, 50, 0, BaseFrame);
    knwaku(w, 200, 30, 150, 30, 4000 + 7, 1, BaseFrame);
    knstr(w, "無効の枠", 216, 50, 0, BaseFrame);
    knwaku(w, 40, 100, 120, 60, 30, 0, BaseFrame);
    knwaku(w, 220, 100, 120, 60, 3020, 0, BaseFrame);
    knwaku(w, 40, 200, 120, 50, 1050, 0, BaseFrame);
    knwaku(w, 220, 200, 120, 50, 2050, 1, BaseFrame);
    kntab(w, 2, 20, 340, 60, 0, BaseFrame);
    kntab(w, 3, 110, 340, 60, 1, BaseFrame);
    kntab(w, 3, 200, 340, 60, 0, BaseFrame);
    knwaku(w, 20, 340, 360, 100, 0, 0, BaseFrame);
    kntab(w, 0, 20, 340, 60, 0, BaseFrame);
    kntab(w, 1, 200, 340, 60, 0, BaseFrame);
    knstr(w, "装備", 40, 338, 0, BaseFrame);
    knstr(w, "呪文", 220, 338, 0, BaseFrame);
    kntab(w, 10, 60, 470, 40, 0, BaseFrame);
    knwaku(w, 60, 460, 300, 120, 0, 0, BaseFrame);
    kntab(w, 11, 60, 520, 40, 0, BaseFrame);
    knwaku(w, 450, 60, 300, 100, 2030, 2, BaseFrame);
    knstr(w, "明るい枠", 470, 90, 6, BaseFrame);
    knwaku(w, 450, 220, 200, 60, 60, 2, BaseFrame);
    knwaku(w, 450, 340, 200, 60, 1100, 2, BaseFrame);
    const QString out = QStringLiteral(CW_BUILD_DIR "/frames_sample.png");
    EXPECT_TRUE(w.offg(BaseFrame).image().save(out));
}

}  // namespace
}  // namespace cw
