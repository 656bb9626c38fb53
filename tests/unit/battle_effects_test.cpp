// The effect animations, frame by frame.
#include "battle_fixture.h"

#include "battle/battle.h"
#include "battle/effects.h"
#include "shell/drawing.h"

namespace cw::test {
namespace {

using RGB = std::tuple<int, int, int>;
// Colours as RGB tuples, in the form rgbAt returns, so pixels can be compared directly.
constexpr RGB Black{0, 0, 0}, Red{255, 0, 0}, White{255, 255, 255}, Green{0, 255, 0}, Blue{0, 0, 255};

// The shown frame starts all green, so any pixel an effect draws stands out. Every test reads the
// shown frame, not the composed scene.
struct EffectFixture : BattleFixture {
    EffectFixture() {
        linkContent();
        // A shown frame of one colour, so every drawing of a frame can be seen.
        knnuri(game(), 0, 0, 800, 600, ShownFrame, FillGreen);
    }
    // Starts kind without the redraw, with the composed scene filled blue.
    void start(int kind) {
        // The composed scene is filled blue so pixels copied from it can be told apart.
        // MessageWipe needs EffectParam 5, the value btefdat itself sets.
        Window1& w = game();
        knnuri(w, 0, 0, 800, 600, BaseFrame, FillBlue);
        w.anhs(EffectKind) = kind;
        w.anhs(EffectFramesLeft) = effectFrames(kind);
        if (kind == EffMessageWipe) w.anhs(EffectParam) = 5;
    }
    RGB at(int x, int y) { return rgbAt(game(), ShownFrame, x, y); }
};

// Kinds 1 to 8 last 1, 4, 5, 10, 10, 10, 20 and 30 frames. The kind stays set until exactly that
// many btefani calls, then reads 0.
TEST(BattleEffects, FrameCountsAndTheEnd) {
    const int frames[] = {1, 4, 5, 10, 10, 10, 20, 30};
    for (int kind = 1; kind <= 8; ++kind) {
        EffectFixture f;
        Window1& w = f.game();
        f.start(kind);
        EXPECT_EQ(w.anhs(EffectFramesLeft), frames[kind - 1]);
        for (int i = 0; i < frames[kind - 1]; ++i) {
            EXPECT_EQ(w.anhs(EffectKind), kind);
            btefani(w);
        }
        EXPECT_EQ(w.anhs(EffectKind), 0) << kind;
    }
}

// Unlike start, btefdat redraws the game pane: BaseFrame at (0, 599) is no longer blue. It also
// sets EffectParam to 5 and leaves EffectTarget alone.
TEST(BattleEffects, StartingAnEffectRedrawsTheGamePane) {
    EffectFixture f;
    Window1& w = f.game();
    w.ver(ScreenCode) = ScreenBattle;
    knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlue);
    w.anhs(EffectTarget) = 7;
    btefdat(w, EffMessageWipe);
    EXPECT_EQ(w.anhs(EffectParam), 5);
    EXPECT_EQ(w.anhs(EffectTarget), 7);
    EXPECT_NE(rgbAt(w, BaseFrame, 0, 599), Blue);
}

// Each of the five frames widens the reveal by 76 pixels from x 10. The right-edge pixel matches
// the scene, and the pixel after it is still green until the full 380 width.
TEST(BattleEffects, MessageWipeRevealsTheWindowLeftToRight) {
    EffectFixture f;
    Window1& w = f.game();
    f.start(EffMessageWipe);
    const int widths[] = {76, 152, 228, 304, 380};
    for (int width : widths) {
        btefani(w);
        const int y = 280;
        EXPECT_EQ(f.at(10 + width - 1, y), rgbAt(w, BaseFrame, 10 + width - 1, y)) << width;
        if (width < 380) { EXPECT_EQ(f.at(10 + width, y), Green) << width; }
    }
    EXPECT_NE(f.at(200, 280), Blue);  // the window itself was drawn into the scene first
}

// The portrait of slot 2 covers x 292–371, y 515–589; the pixels just outside stay green. Frames
// 10–8 and 4–2 are red, while the others draw black and the face. Sound 1 plays on the first frame
// only.
TEST(BattleEffects, HitFlashOnAPartyMember) {
    EffectFixture f;
    Window1& w = f.game();
    w.ddd(AprilFirstFlag) = 0;
    w.pbcori(2, SpriteWidth) = 3;  // portrait
    f.start(EffHitFlash);
    w.anhs(EffectParam) = 1;
    w.anhs(EffectTarget) = 2;
    w.anhs(EffectCode) = 0;
    // Calling soundsPlayed clears the record, so later checks see only sounds played after this
    // point.
    f.soundsPlayed();
    const bool red[] = {true, true, true, false, false, false, true, true, true, false};  // f = 10..1
    for (int i = 0; i < 10; ++i) {
        btefani(w);
        EXPECT_EQ(f.at(292, 515) == Red, red[i]) << "frame " << 10 - i;
        EXPECT_EQ(f.at(292 + 79, 515 + 74) == Red, red[i]) << "frame " << 10 - i;
        if (!red[i]) { EXPECT_NE(f.at(292 + 40, 515 + 40), Green); }  // black and the face
        if (i == 0) { EXPECT_EQ(f.soundsPlayed(), std::vector<int>{1}); }
    }
    EXPECT_EQ(f.at(291, 515), Green);
    EXPECT_EQ(f.at(292, 514), Green);
    EXPECT_TRUE(f.soundsPlayed().empty());
}

TEST(BattleEffects, HitFlashOnTheFirstOfAprilShowsTheOtherFace) {
    EffectFixture f;
    Window1& w = f.game();
    w.ddd(AprilFirstFlag) = 1;
    f.start(EffHitFlash);
    w.anhs(EffectTarget) = 2;
    w.anhs(EffectCode) = 0;
    // With AprilFirstFlag set, frame 7's face reaches x 291 and x 372, one pixel beyond the
    // portrait on each side.
    for (int i = 0; i < 4; ++i) btefani(w);  // frame 7: the face
    EXPECT_NE(f.at(291, 540), Green);        // purlo reaches one pixel further left
    EXPECT_NE(f.at(291 + 81, 540), Green);
}

// For eight frames the monster's 60×40 rectangle at (100, 50) is black. The ninth frame copies its
// red cell from the sprite sheet, and x 160, past its right edge, stays green.
TEST(BattleEffects, HitFlashOnAMonsterHidesItsSpriteForEightFrames) {
    EffectFixture f;
    Window1& w = f.game();
    w.pbcori(12, SpriteX) = 100;
    w.pbcori(12, SpriteTop) = 50;
    w.pbcori(12, SpriteWidth) = 60;
    w.pbcori(12, SpriteHeight) = 40;
    knnuri(w, 0, 0, 900, 200, SpriteSheet, FillWhite);
    knnuri(w, 360, 0, 60, 40, SpriteSheet, FillRed);  // slot 12's cell starts at x 360
    f.start(EffHitFlash);
    w.anhs(EffectTarget) = 12;
    w.anhs(EffectCode) = 0;
    for (int i = 0; i < 8; ++i) {
        btefani(w);
        EXPECT_EQ(f.at(100, 50), Black);
        EXPECT_EQ(f.at(159, 89), Black);
    }
    btefani(w);
    EXPECT_EQ(f.at(100, 50), Red);
    EXPECT_EQ(f.at(159, 89), Red);
    EXPECT_EQ(f.at(160, 89), Green);
}

// With EffectCode 1, both kinds only play EffectParam as a sound: 118 plays once over ten frames,
// and nothing is drawn over the left 400 columns.
TEST(BattleEffects, HealAndSoundPauseOnlySound) {
    for (int kind : {EffHitFlash, EffSoundPause}) {
        EffectFixture f;
        Window1& w = f.game();
        f.start(kind);
        w.anhs(EffectParam) = 118;
        w.anhs(EffectTarget) = 12;
        w.anhs(EffectCode) = 1;
        f.soundsPlayed();
        for (int i = 0; i < 10; ++i) btefani(w);
        EXPECT_EQ(f.soundsPlayed(), std::vector<int>{118});
        for (int x = 0; x < 400; x += 7)
            for (int y = 0; y < 600; y += 7) ASSERT_EQ(f.at(x, y), Green) << x << "," << y;
    }
}

// Frames 20–11 close 20-pixel columns in pairs from the outer edges; at frame 20 the x 0 and x 380
// columns are black. A column's blackening stops at the bag-panel edge near y 365, which shows the
// scene instead. Frames 10–1 open the columns onto the scene in the same order.
TEST(BattleEffects, CurtainClosesAndOpensInColumns) {
    EffectFixture f;
    Window1& w = f.game();
    f.start(EffCurtain);
    btefani(w);  // f = 20
    EXPECT_EQ(f.at(0, 100), Black);
    EXPECT_EQ(f.at(19, 357), Black);
    EXPECT_EQ(f.at(19, 364), Blue);  // the bag-panel edge: the scene at its left end
    EXPECT_EQ(f.at(380, 100), Black);
    EXPECT_EQ(f.at(20, 100), Green);
    EXPECT_EQ(f.at(0, 365 + 10), Green);  // below the bag-panel edge
    for (int i = 0; i < 9; ++i) btefani(w);  // f = 11: all columns closed
    for (int x = 0; x < 400; x += 20) EXPECT_EQ(f.at(x + 5, 200), Black) << x;
    btefani(w);  // f = 10 opens the first two columns onto the scene
    EXPECT_EQ(f.at(0, 100), Blue);
    EXPECT_EQ(f.at(380, 100), Blue);
    EXPECT_EQ(f.at(20, 100), Black);
    for (int i = 0; i < 9; ++i) btefani(w);
    for (int x = 0; x < 400; x += 20) EXPECT_EQ(f.at(x + 5, 200), Blue) << x;
    EXPECT_EQ(w.anhs(EffectKind), 0);
}

// The first ten frames draw the backdrop red or white in the shown pattern, with black around it.
// Frame 20 plays sound 9 and starts the same curtain, which ends on the blue scene.
TEST(BattleEffects, BattleStartFlashesTheBackdropThenDrawsTheCurtain) {
    EffectFixture f;
    Window1& w = f.game();
    knnuri(w, 0, 0, 360, 360, BattleBackdrop, FillRed);
    f.start(EffBattleStart);
    f.soundsPlayed();
    const bool backdrop[] = {false, true, true, false, false, true, true, false, false, true};
    for (int i = 0; i < 10; ++i) {
        btefani(w);
        EXPECT_EQ(f.at(200, 200), backdrop[i] ? Red : White) << "frame " << 30 - i;
        EXPECT_EQ(f.at(10, 200), Black);
        EXPECT_EQ(f.at(200, 2), Black);
    }
    EXPECT_TRUE(f.soundsPlayed().empty());
    btefani(w);  // f = 20: the sound, then the closing columns
    EXPECT_EQ(f.soundsPlayed(), std::vector<int>{9});
    EXPECT_EQ(f.at(0, 100), Black);
    for (int i = 0; i < 19; ++i) btefani(w);
    EXPECT_EQ(f.at(200, 200), Blue);
}

TEST(BattleEffects, TurnAndAboutFace) {
    EffectFixture f;
    Window1& w = f.game();
    w.ptd(PartyGold) = 1234;
    // Turn lasts one frame: it blacks the view, redraws the gold box with PartyGold, then ends.
    f.start(EffTurn);
    btefani(w);
    EXPECT_EQ(f.at(200, 200), Black);
    EXPECT_EQ(f.at(20, 357), Black);
    EXPECT_NE(f.at(300, 15), Green);  // the gold box drawn again
    EXPECT_EQ(w.anhs(EffectKind), 0);

    f.start(EffAboutFace);
    // The shown frame is refilled green, since the turn left the view black.
    knnuri(w, 0, 0, 800, 600, ShownFrame, FillGreen);
    btefani(w);  // f = 4: the first strip of every pair
    EXPECT_EQ(f.at(20, 200), Black);
    EXPECT_EQ(f.at(38, 200), Green);
    btefani(w);  // f = 3: the view is black
    EXPECT_EQ(f.at(38, 200), Black);
    btefani(w);  // f = 2
    EXPECT_EQ(f.at(20, 200), Blue);
    EXPECT_EQ(f.at(38, 200), Black);
    btefani(w);  // f = 1: the new view is whole
    EXPECT_EQ(f.at(38, 200), Blue);
    EXPECT_EQ(f.at(379, 200), Blue);
}

}  // namespace
}  // namespace cw::test
