/*
 * Checks the loading and title screens by driving a ScreenGame and reading its region table, key
 * bindings and BaseFrame pixels. The loading tests step gf0wri or timer1Action and check, per
 * step, which wall pictures and the footstep sound are present and how much caption shows. The
 * title tests check the single whole-window region, its keys and the painted halves, logo and
 * text. Tests needing pictures or sounds call linkContent first.
 */
#include "cave/wall_pictures.h"
#include "game/tick.h"
#include "screens/loading.h"
#include "screens/title.h"
#include "screens_a_support.h"
#include "shell/resources.h"
#include "shell/sound.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

using test::Region;
using test::rgbAt;

// Each gf0wri call moves LoadingStep from -1 through 0, 1, 2, 10 and 20; for example the fourth
// call reaches step 10, shows 108 caption columns and must have loaded every variant of kind 2.
TEST(LoadingScreenPaint, FiveStepsLoadTheWallSetsDoorsAndFootstep) {
    test::ScreenGame g;
    Window1& w = g.w;
    g.linkContent();
    ASSERT_EQ(w.ddd(LoadingStep), -1);

    struct Step { int after, captionWidth; int loadedKind; };
    const Step steps[] = {{0, 102, -1}, {1, 102, 0}, {2, 102, 1}, {10, 108, 2}, {20, 114, DoorKind}};
    for (const Step& s : steps) {
        gf0wri(w);
        EXPECT_EQ(w.ddd(LoadingStep), s.after);
        EXPECT_EQ(loadingCaptionWidth(w.ddd(LoadingStep)), s.captionWidth);
        if (s.loadedKind >= 0)
            for (int v = 0; v < WallVariantCount; ++v) EXPECT_TRUE(w.ofkp[s.loadedKind][v]) << s.loadedKind << "/" << v;
        // The footstep sound stays empty until the last step, 20, loads it.
        EXPECT_EQ(g.f.sound.loaded[FootstepPlayer].isEmpty(), s.after != 20);
        // Loading registers no region.
        EXPECT_TRUE(test::liveRegions(w).empty());

        // The caption shows exactly its first captionWidth columns.
        Picture* caption = nowloading(w);
        ASSERT_TRUE(caption);
        // The caption is compared over 11 rows at offset (354, 350) of BaseFrame; columns at or
        // past captionWidth must still show the grey background.
        for (int x = 0; x < caption->width(); ++x) {
            for (int y = 0; y < 11; ++y) {
                const QRgb got = w.offg(BaseFrame).pixel(354 + x, 350 + y);
                if (x < s.captionWidth) {
                    ASSERT_EQ(got, caption->pixel(x, y)) << x << "," << y;
                } else {
                    ASSERT_EQ(got, qRgb(239, 239, 239)) << x << "," << y;
                }
            }
        }
    }
    // After the five steps only kinds 0 to 2 and DoorKind hold pictures; every other kind stays
    // empty.
    for (int kind = 0; kind < WallKindCount; ++kind) {
        const bool loaded = kind <= 2 || kind == DoorKind;
        for (int v = 0; v < WallVariantCount; ++v) EXPECT_EQ(bool(w.ofkp[kind][v]), loaded) << kind << "/" << v;
    }
    // The title composition around the caption.
    EXPECT_EQ(rgbAt(w, BaseFrame, 10, 10), std::make_tuple(0, 0, 0));
    EXPECT_EQ(rgbAt(w, BaseFrame, 790, 10), std::make_tuple(239, 239, 239));
}

// Without linkContent the data folders are absent: five ticks still reach step 20 with nothing
// loaded, and the sixth switches to the title, whose one region is then live.
TEST(LoadingScreenPaint, WithoutDataFolderTheTitleStillFollows) {
    test::ScreenGame g;
    Window1& w = g.w;
    for (int i = 0; i < 5; ++i) timer1Action(w);
    EXPECT_EQ(w.ddd(LoadingStep), 20);
    EXPECT_EQ(w.ver(ScreenCode), ScreenLoading);
    EXPECT_FALSE(w.ofkp[0][0]);
    EXPECT_TRUE(g.f.sound.loaded[FootstepPlayer].isEmpty());
    timer1Action(w);
    EXPECT_EQ(w.ver(ScreenCode), ScreenTitle);
    EXPECT_EQ(test::liveRegions(w).size(), 1u);
}

TEST(TitleScreenPaint, OneWholeWindowRegionForClicksConfirmAndCancel) {
    test::ScreenGame g;
    Window1& w = g.w;
    g.show(ScreenTitle);
    const std::vector<Region> want = {{0, TitleRegion, 0, 0, 800, 600, 0, 0}};
    ASSERT_EQ(test::liveRegions(w), want);
    const int row = test::liveRegions(w)[0].row;
    // Of the ten bindings only confirm and cancel point at the region, yet CancelRow stays -1.
    for (int i = 0; i < 10; ++i) {
        const int expected = (i == KeyConfirm || i == KeyCancel) ? row : -1;
        EXPECT_EQ(w.keycont(i), expected) << i;
    }
    EXPECT_EQ(w.sysd(CancelRow), -1);

    // Keyboard-focus mode: nothing is focused, the move keys do nothing,
    // confirm and cancel activate the region.
    w.sysd(KeyFocusMode) = 1;
    g.redraw();
    EXPECT_EQ(w.sysd(FocusRow), -1);
    for (Key k : {Key::Down, Key::Up, Key::Left, Key::Right}) g.tap(k);
    EXPECT_TRUE(g.activated.empty());
    EXPECT_EQ(w.sysd(FocusRow), -1);
    // Each of these two taps activates the region once, so the sink records its row twice.
    g.tap(Key::X);
    g.tap(Key::Escape);
    EXPECT_EQ(g.activated, (std::vector<int>{row, row}));
}

TEST(TitleScreenPaint, PaintsBothHalves) {
    test::ScreenGame g;
    Window1& w = g.w;
    g.linkContent();
    // The red fill exposes any unpainted pixel: the title must cover the left half in black and
    // the right half in grey 239.
    w.offg(BaseFrame).setPen(200, 10, 10);
    w.offg(BaseFrame).fillRect(0, 0, 800, 600);
    w.offg(BaseFrame).setPen(0, 0, 0);
    g.show(ScreenTitle);
    EXPECT_EQ(rgbAt(w, BaseFrame, 0, 0), std::make_tuple(0, 0, 0));
    EXPECT_EQ(rgbAt(w, BaseFrame, 399, 599), std::make_tuple(0, 0, 0));
    EXPECT_EQ(rgbAt(w, BaseFrame, 400, 0), std::make_tuple(239, 239, 239));
    EXPECT_EQ(rgbAt(w, BaseFrame, 799, 599), std::make_tuple(239, 239, 239));
    // The logo lands in its rectangle and nowhere outside it.
    int logoPixels = 0;
    for (int y = 268; y < 332; ++y)
        for (int x = 488; x < 712; ++x)
            if (rgbAt(w, BaseFrame, x, y) != std::make_tuple(239, 239, 239)) ++logoPixels;
    // The logo rectangle is 224 by 64 pixels; more than 500 of them must differ from the
    // background, while the strip left of it on row 300 must not.
    EXPECT_GT(logoPixels, 500);
    for (int x = 420; x < 488; ++x) EXPECT_EQ(rgbAt(w, BaseFrame, x, 300), std::make_tuple(239, 239, 239)) << x;
    // The subtitle lines are white text centred on x 200, the version dark grey at the right.
    auto inkIn = [&](int x0, int y0, int x1, int y1, std::tuple<int, int, int> ink) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (rgbAt(w, BaseFrame, x, y) == ink) return true;
        return false;
    };
    EXPECT_TRUE(inkIn(150, 268, 250, 283, std::make_tuple(255, 255, 255)));
    EXPECT_TRUE(inkIn(150, 288, 250, 303, std::make_tuple(255, 255, 255)));
    EXPECT_FALSE(inkIn(0, 268, 60, 303, std::make_tuple(255, 255, 255)));
    EXPECT_TRUE(inkIn(680, 583, 791, 598, std::make_tuple(72, 72, 72)));
}

}  // namespace
}  // namespace cw
