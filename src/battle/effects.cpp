// The timed effect animations, drawn one frame a tick over the shown frame.
#include "battle/effects.h"

#include "battle/battle.h"
#include "cave/first_person_view.h"
#include "screens/screens.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/resources.h"
#include "shell/sound.h"
#include "shell/text.h"

namespace cw {
namespace {

constexpr int BattleStartSound = 9;

// Copies a rectangle of the composed scene onto the shown frame, in place.
void reveal(Window1& w, int x, int y, int width, int height) {
    kngf(w, x, y, width, height, x, y, width, height, ShownFrame, BaseFrame);
}

void black(Window1& w, int x, int y, int width, int height) {
    knnuri(w, x, y, width, height, ShownFrame, FillBlack);
}

// The party panel's gold box, which the turn effects partly cover.
void goldBox(Window1& w) {
    knwaku(w, 280, 0, 120, 30, 0, 0, ShownFrame);
    knstr(w, "GOLD", 290, 20, 0, ShownFrame);
    knstr(w, str(w.ptd(PartyGold)) + "Ｇ", 390, 20, 20, ShownFrame);
}

// The top edge of the bag panel, which the black areas overlap.
void bagPanelEdge(Window1& w) {
    drawPictureCell(w, ShownFrame, fukuro(w), 0, 358, 400, 10, 0, 0, 400, 10);
    reveal(w, 0, 358, 55, 10);
}

// Frames 20..11 close the pane in columns from both sides; 10..1 open it again.
void curtainColumns(Window1& w, int f) {
    // E.g. frame 20 blacks the columns at x 0 and 380, and frame 11 those at 360 and 20; the ten
    // pairs of 20-pixel columns cover 0..400, and frames 10..1 reveal them in the same order.
    if (f >= 11 && f <= 20) {
        const int c = 20 - f;
        black(w, 40 * c, 0, 20, 365);
        black(w, 380 - 40 * c, 0, 20, 365);
    } else if (f >= 1 && f <= 10) {
        const int c = 10 - f;
        reveal(w, 40 * c, 0, 20, 365);
        reveal(w, 380 - 40 * c, 0, 20, 365);
    }
}

void aboutFace(Window1& w, int f) {
    for (int i = 0; i < 10; ++i) {
        // Strips a and b interleave, 18 pixels wide, from x 20 to 380: frame 4 blacks a, 3 blacks
        // b, 2 reveals a and 1 reveals b.
        const int a = 20 + 36 * i;
        const int b = 38 + 36 * i;
        if (f == 4) black(w, a, 5, 18, 360);
        else if (f == 3) black(w, b, 5, 18, 360);
        else if (f == 2) reveal(w, a, 5, 18, 360);
        else if (f == 1) reveal(w, b, 5, 18, 360);
    }
    // The party panel, the gold box and the bag edge are redrawn because the strips overlap them.
    gfdanwin(w, ShownFrame);
    goldBox(w);
    bagPanelEdge(w);
}

void messageWipe(Window1& w, int f) {
    // The message box is redrawn into BaseFrame on every frame before the reveal, so it shows the
    // current messages.
    knwaku(w, 10, 225, 380, 110, 0, 0, BaseFrame);
    for (int i = 0; i < 5; ++i) knstr(w, w.mess(i), 26, 245 + 20 * i, 0, BaseFrame);
    const int param = w.anhs(EffectParam);
    int width = 380;
    // Frames count down, so the revealed width grows: with param 5 each step is 76, giving 76 at
    // frame 5 and 380 at frame 1; param 0 reveals all at once.
    if (param > 0) width = 380 - toInt(380.0 / param) * (f - 1);
    if (width > 0) reveal(w, 10, 225, width > 380 ? 380 : width, 110);
}

void hitFlash(Window1& w, int f) {
    // The sound plays on the first of the ten frames.
    if (f == 10) knoto(w, w.anhs(EffectParam));
    if (w.anhs(EffectCode) == 1) return;  // a heal only sounds
    const int slot = w.anhs(EffectTarget);
    if (slot >= 10 && slot <= 19) {
        const int x = w.pbcori(slot, SpriteX), y = w.pbcori(slot, SpriteTop);
        const int width = w.pbcori(slot, SpriteWidth), height = w.pbcori(slot, SpriteHeight);
        // A monster sprite is black from frame 10 to 3 and is redrawn from its sheet column,
        // (slot−10)·180, on frames 2 and 1.
        if (f >= 3) black(w, x, y, width, height);
        else kngf(w, x, y, width, height, (slot - 10) * 180, 0, width, height, ShownFrame, SpriteSheet);
    } else if (slot >= 0 && slot <= 9) {
        const int x = 26 + 133 * slot;
        // A party box flashes red on frames 10..8 and 4..2 and shows the portrait between and
        // after.
        if (f >= 8 || (f >= 2 && f <= 4)) {
            knnuri(w, x, 515, 80, 75, ShownFrame, FillRed);
            return;
        }
        black(w, x, 515, 80, 75);
        if (w.ddd(AprilFirstFlag) == 1) {
            drawPictureCell(w, ShownFrame, purlo(w), 25 + 133 * slot, 515, 82, 76, 0, 6, 82, 76);
        } else {
            // A party slot keeps its portrait here.
            drawFaceCell(w, ShownFrame, w.pbcori(slot, SpriteWidth), x, 515, 5, 75);
        }
    }
}

void battleStart(Window1& w, int f) {
    // Frames 30..21 flicker two frames at a time between the backdrop and white (f % 4 below 2
    // shows the backdrop); the sound at frame 20 starts the curtain of frames 20..1.
    if (f == 20) knoto(w, BattleStartSound);
    if (f >= 21) {
        black(w, 0, 0, 400, 365);
        if (f % 4 < 2) kngf(w, 20, 5, 360, 360, 0, 0, 360, 360, ShownFrame, BattleBackdrop);
        else knnuri(w, 20, 5, 360, 360, ShownFrame, FillWhite);
    } else {
        curtainColumns(w, f);
    }
    bagPanelEdge(w);
}

}  // namespace

// An unknown kind gets 0 frames, so btefani ends it on its first tick.
int effectFrames(int kind) {
    switch (kind) {
    case EffTurn: return 1;
    case EffAboutFace: return 4;
    case EffMessageWipe: return 5;
    case EffHitFlash:
    case EffSoundPause:
    case EffDefeatPause: return 10;
    case EffCurtain: return 20;
    case EffBattleStart: return 30;
    default: return 0;
    }
}

void btefdat(Window1& w, int kind) {
    w.anhs(EffectKind) = kind;
    w.anhs(EffectFramesLeft) = effectFrames(kind);
    // Only the message wipe sets EffectParam here; other kinds use whatever it already holds.
    if (kind == EffMessageWipe) w.anhs(EffectParam) = 5;
    gfrver(w);
}

void btefani(Window1& w) {
    // f is read before the decrement, so a kind of N frames draws N down to 1 and ends on the tick
    // that drew 1.
    const int f = w.anhs(EffectFramesLeft);
    switch (w.anhs(EffectKind)) {
    case EffTurn:
        black(w, 20, 5, 360, 360);
        gfdanwin(w, ShownFrame);
        goldBox(w);
        bagPanelEdge(w);
        break;
    case EffAboutFace: aboutFace(w, f); break;
    case EffMessageWipe: messageWipe(w, f); break;
    case EffHitFlash: hitFlash(w, f); break;
    case EffSoundPause:
        if (f == 10) knoto(w, w.anhs(EffectParam));
        break;
    case EffDefeatPause: break;
    case EffCurtain:
        curtainColumns(w, f);
        bagPanelEdge(w);
        break;
    case EffBattleStart: battleStart(w, f); break;
    default: break;
    }
    if (--w.anhs(EffectFramesLeft) < 1) w.anhs(EffectKind) = 0;
}

}  // namespace cw
