/*
 * Exercises the drawing primitives on the game's offscreen buffers: colour-coded fills, styled
 * text whose tens digit picks the alignment and whose units digit picks the colour,
 * nearest-neighbour copies and stretches, outlines and lines, white-transparent pictures, and
 * buffer replacement. Most checks sample single pixels through rgbAt, and the text tests compare
 * whole images between BaseFrame and ShownFrame. Nearly every test also checks that the buffer's
 * pen is black afterwards.
 */
#include "fixture.h"
#include "shell/drawing.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

using test::rgbAt;
using RGB = std::tuple<int, int, int>;

class Drawing : public ::testing::Test {
protected:
    test::GameFixture f;
    Window1& w = f.game();
    // Reads the buffer's current pen as an RGB triple, for the checks that drawing leaves it
    // black.
    RGB pen(int b) {
        const QColor c = w.offg(b).pen();
        return {c.red(), c.green(), c.blue()};
    }
    bool sameImage(int a, int b) { return w.offg(a).image() == w.offg(b).image(); }
};

TEST_F(Drawing, FillColoursAndExtent) {
    const RGB expected[] = {{255, 255, 255}, {0, 0, 0}, {255, 0, 0}, {239, 239, 239},
                            {0, 255, 0},     {0, 0, 255}, {0, 0, 0} /* code 9 */};
    const int codes[] = {0, 1, 2, 3, 4, 5, 9};
    for (int i = 0; i < 7; ++i) {
        // The ground is code 0 (white) for every code except 0, which gets code 1 (black), so the
        // fill always differs from its ground.
        knnuri(w, 0, 0, 800, 600, BaseFrame, codes[i] == 0 ? 1 : 0);  // contrasting ground
        // A 5 × 3 fill at (10, 20) covers x 10..14 and y 20..22, hence the probes at 14, 15, 22
        // and 23.
        knnuri(w, 10, 20, 5, 3, BaseFrame, codes[i]);
        EXPECT_EQ(rgbAt(w, BaseFrame, 10, 20), expected[i]) << "code " << codes[i];
        EXPECT_EQ(rgbAt(w, BaseFrame, 14, 22), expected[i]) << "code " << codes[i];
        EXPECT_NE(rgbAt(w, BaseFrame, 15, 22), expected[i]) << "fill must stop at x+w-1";
        EXPECT_NE(rgbAt(w, BaseFrame, 14, 23), expected[i]) << "fill must stop at y+h-1";
        EXPECT_EQ(pen(BaseFrame), RGB(0, 0, 0));
    }
}

TEST_F(Drawing, FillsClipAtTheBufferEdges) {
    knnuri(w, 0, 0, 360, 360, BattleBackdrop, FillWhite);
    // This fill spans x -5..14 and y -30..9, clipped to 0..14 by 0..9 on the 360 × 360 ground.
    knnuri(w, -5, -30, 20, 40, BattleBackdrop, FillRed);
    EXPECT_EQ(rgbAt(w, BattleBackdrop, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(rgbAt(w, BattleBackdrop, 14, 9), RGB(255, 0, 0));
    EXPECT_EQ(rgbAt(w, BattleBackdrop, 15, 9), RGB(255, 255, 255));
    EXPECT_EQ(rgbAt(w, BattleBackdrop, 14, 10), RGB(255, 255, 255));
    knnuri(w, 350, 350, 100, 100, BattleBackdrop, FillBlue);  // runs off the far corner
    EXPECT_EQ(rgbAt(w, BattleBackdrop, 359, 359), RGB(0, 0, 255));
}

TEST_F(Drawing, AlignmentOffsetFromMeasuredWidth) {
    struct Case { int style; double width; int offset; };
    // The tens digit picks the alignment. 1 gives half the width, truncated (51.7 → 25, 52.9 →
    // 26), and 2 gives the whole width truncated (51). 0, 3 and negative styles give 0, and the
    // units digit (16, 25) has no effect.
    const Case cases[] = {{10, 51.7, 25}, {20, 51.7, 51}, {0, 51.7, 0}, {16, 51.7, 25},
                          {25, 51.7, 51}, {35, 51.7, 0},  {-1, 51.7, 0}, {11, 52.9, 26}};
    for (const auto& c : cases)
        EXPECT_EQ(textAlignOffset(c.style, c.width), c.offset) << "style " << c.style;
}

TEST_F(Drawing, CentredAndRightTextStartAtTheOffset) {
    const std::string text = "ダンジョンへ行く";
    const double width = w.offg(BaseFrame).textWidth(text);
    ASSERT_GT(width, 20.0);
    for (int style : {10, 20}) {
        knnuri(w, 0, 0, 800, 600, BaseFrame, FillBlack);
        knnuri(w, 0, 0, 800, 600, ShownFrame, FillBlack);
        knstr(w, text, 200, 50, style, BaseFrame);
        // Drawing left-aligned at x minus the offset must produce the very same image as aligned
        // drawing at x.
        knstr(w, text, 200 - textAlignOffset(style, width), 50, 0, ShownFrame);
        EXPECT_TRUE(sameImage(BaseFrame, ShownFrame)) << "style " << style;
    }
}

TEST_F(Drawing, TextColoursByDigit) {
    const std::string text = "■■■";
    struct Case { int style; RGB colour; };
    // The units digit picks the colour. 7 and 9 draw white like 0, 35 draws red like 5 with no
    // offset, 23 draws grey like 3 but right-aligned, and -1 draws white.
    const Case cases[] = {{0, {255, 255, 255}}, {1, {72, 72, 72}},   {2, {131, 129, 185}},
                          {3, {120, 120, 120}}, {4, {30, 255, 30}},  {5, {255, 30, 30}},
                          {6, {0, 0, 0}},       {7, {255, 255, 255}}, {9, {255, 255, 255}},
                          {35, {255, 30, 30}},  {-1, {255, 255, 255}}, {23, {120, 120, 120}}};
    for (const auto& c : cases) {
        const bool dark = std::get<0>(c.colour) == 0;
        // Only style 6 draws black, so it alone gets a white ground.
        knnuri(w, 0, 0, 800, 600, BaseFrame, dark ? FillWhite : FillBlack);
        knstr(w, text, 100, 100, c.style, BaseFrame);
        // The middle of the second block glyph is solid ink.
        const double cw = w.offg(BaseFrame).textWidth("■");
        const int align = c.style / 10;
        // The start mirrors the alignment with the width truncated to int before halving, and the
        // probe sits 1.5 glyph widths in, inside the second block.
        const double start = 100 - (align == 1 ? int(w.offg(BaseFrame).textWidth(text)) / 2
                                    : align == 2 ? int(w.offg(BaseFrame).textWidth(text)) : 0);
        EXPECT_EQ(rgbAt(w, BaseFrame, int(start + cw * 1.5), 96), c.colour) << "style " << c.style;
        EXPECT_EQ(pen(BaseFrame), RGB(0, 0, 0));
    }
}

TEST_F(Drawing, EmptyTextDrawsNothing) {
    knnuri(w, 0, 0, 800, 600, BaseFrame, FillBlack);
    knnuri(w, 0, 0, 800, 600, ShownFrame, FillBlack);
    // Both buffers start black, so equal images prove that nothing was drawn.
    knstr(w, "", 100, 100, 15, BaseFrame);
    EXPECT_TRUE(sameImage(BaseFrame, ShownFrame));
    EXPECT_EQ(pen(BaseFrame), RGB(0, 0, 0));
}

TEST_F(Drawing, CopiesPixelForPixelAndStretchesNearestNeighbour) {
    // A 4 x 2 checker of distinct colours in buffer 8.
    const int fills[] = {FillRed, FillGreen, FillBlue, FillWhite};
    // Row 0 is red, green, blue, white and row 1 is the reverse, so each pixel can be told apart.
    for (int i = 0; i < 4; ++i) knnuri(w, i, 0, 1, 1, BattleBackdrop, fills[i]);
    for (int i = 0; i < 4; ++i) knnuri(w, i, 1, 1, 1, BattleBackdrop, fills[3 - i]);
    knnuri(w, 0, 0, 800, 600, ShownFrame, FillBlack);
    // The arguments are the destination rectangle, the source rectangle, then the destination
    // buffer and the source buffer. Pixel 14 staying black shows the copy stops at its width of 4.
    kngf(w, 10, 10, 4, 2, 0, 0, 4, 2, ShownFrame, BattleBackdrop);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(rgbAt(w, ShownFrame, 10 + x, 10 + y), rgbAt(w, BattleBackdrop, x, y));
    EXPECT_EQ(rgbAt(w, ShownFrame, 14, 10), RGB(0, 0, 0));
    // Twice the width: every source column appears twice, no blended colours.
    kngf(w, 100, 100, 8, 2, 0, 0, 4, 2, ShownFrame, BattleBackdrop);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(rgbAt(w, ShownFrame, 100 + x, 100), rgbAt(w, BattleBackdrop, x / 2, 0)) << x;
    EXPECT_EQ(pen(ShownFrame), RGB(0, 0, 0));
}

TEST_F(Drawing, CopiesClipAtTheDestinationEdges) {
    knnuri(w, 0, 0, 800, 600, BaseFrame, FillRed);
    knnuri(w, 0, 0, 800, 600, ShownFrame, FillBlack);
    // The 100 × 60 copy at (-10, -30) shows only destination x 0..89 and y 0..29.
    kngf(w, -10, -30, 100, 60, 0, 0, 100, 60, ShownFrame, BaseFrame);
    EXPECT_EQ(rgbAt(w, ShownFrame, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(rgbAt(w, ShownFrame, 89, 29), RGB(255, 0, 0));
    EXPECT_EQ(rgbAt(w, ShownFrame, 90, 29), RGB(0, 0, 0));
    EXPECT_EQ(rgbAt(w, ShownFrame, 89, 30), RGB(0, 0, 0));
}

TEST_F(Drawing, OutlinesAndLinesFollowTheGameRules) {
    Picture& g = w.offg(BaseFrame);
    knnuri(w, 0, 0, 800, 600, BaseFrame, FillBlack);
    g.setPen(255, 0, 0);
    // The outline covers x 10..14 and y 10..13 and leaves its inside untouched. The line includes
    // both end points, 50 and 53.
    g.drawRect(10, 10, 5, 4);
    g.drawLine(50, 50, 53, 50);
    // The pen is put back to black by hand, since these direct Picture calls set it themselves.
    g.setPen(0, 0, 0);
    EXPECT_EQ(rgbAt(w, BaseFrame, 14, 13), RGB(255, 0, 0));  // x+w-1, y+h-1
    EXPECT_EQ(rgbAt(w, BaseFrame, 15, 13), RGB(0, 0, 0));
    EXPECT_EQ(rgbAt(w, BaseFrame, 12, 11), RGB(0, 0, 0));    // hollow
    EXPECT_EQ(rgbAt(w, BaseFrame, 50, 50), RGB(255, 0, 0));
    EXPECT_EQ(rgbAt(w, BaseFrame, 53, 50), RGB(255, 0, 0));  // both end points
    EXPECT_EQ(rgbAt(w, BaseFrame, 54, 50), RGB(0, 0, 0));
}

TEST_F(Drawing, WhiteTransparentPictures) {
    QImage img(2, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 255, 255));
    img.setPixel(1, 0, qRgb(254, 255, 255));
    // Only pure white is see-through: 254, 255, 255 is drawn.
    auto pic = Picture::fromImage(img, true);
    knnuri(w, 0, 0, 800, 600, BaseFrame, FillRed);
    w.offg(BaseFrame).drawPicture(*pic, 5, 5);
    EXPECT_EQ(rgbAt(w, BaseFrame, 5, 5), RGB(255, 0, 0));      // white let through
    EXPECT_EQ(rgbAt(w, BaseFrame, 6, 5), RGB(254, 255, 255));  // near-white drawn
}

TEST_F(Drawing, NewBufferReplacesTheOldOne) {
    // BattleBackdrop was at least 360 × 360 in the other tests. Here it becomes exactly 10 × 20.
    knoff(w, 10, 20, BattleBackdrop, 0);
    EXPECT_EQ(w.offg(BattleBackdrop).width(), 10);
    EXPECT_EQ(w.offg(BattleBackdrop).height(), 20);
    EXPECT_EQ(pen(BattleBackdrop), RGB(0, 0, 0));
}

}  // namespace
}  // namespace cw
