// The first-person view, the cave header and the movement pad.
#include "cave/first_person_view.h"

#include "cave/cave_map.h"
#include "cave/view_grid.h"
#include "cave/wall_pictures.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/regions.h"
#include "shell/resources.h"
#include "shell/text.h"

namespace cw {

namespace {

struct Rect {
    int x, y, w, h;
};

// ---- the guide lines --------------------------------------------------------

// The white lines drawn over the black square before any wall: the floor and
// ceiling edges of the corridor, in view coordinates, first point to second.
struct Line {
    int x1, y1, x2, y2;
};
constexpr Line kGuideLines[] = {
    {1, 0, 144, 143},    {1, 359, 144, 216},  {358, 0, 215, 143}, {358, 359, 215, 216},
    {0, 119, 71, 142},   {0, 240, 71, 217},   {359, 119, 288, 142}, {359, 240, 288, 217},
    {0, 35, 359, 35},    {0, 324, 359, 324},  {0, 107, 359, 107}, {0, 252, 359, 252},
    {0, 131, 359, 131},  {0, 228, 359, 228},  {0, 143, 359, 143}, {0, 216, 359, 216},
};

// ---- the walls, far to near -------------------------------------------------

// One wall place: the grid cell and local side, the size variant, where the
// picture lands and which part of it. Destination and source sizes are equal.
struct Blit {
    int lateral, depth, side, variant;
    Rect dst;
    int sx, sy;
    bool overlay;  // a door on this side is drawn over the wall
    bool object;   // the cell's chest or sprite follows
};

constexpr int F = SideFront, L = SideLeft, R = SideRight;

constexpr Blit kBlits[] = {
    // three cells ahead: the five front sides, then the side walls
    {0, 1, F, 3, {0, 144, 72, 72}, 0, 0, true, true},
    {1, 1, F, 3, {72, 144, 72, 72}, 0, 0, true, true},
    {2, 1, F, 3, {144, 144, 72, 72}, 0, 0, true, true},
    {3, 1, F, 3, {216, 144, 72, 72}, 0, 0, true, true},
    {4, 1, F, 3, {288, 144, 72, 72}, 0, 0, true, true},
    {1, 1, L, 10, {36, 132, 36, 96}, 0, 0, true, false},
    {2, 1, L, 11, {132, 132, 12, 96}, 0, 0, true, false},
    {2, 1, R, 12, {216, 132, 12, 96}, 0, 0, true, false},
    {3, 1, R, 13, {288, 132, 36, 96}, 0, 0, true, false},
    // two cells ahead
    {0, 2, F, 2, {0, 132, 36, 96}, 60, 0, true, false},
    {1, 2, F, 2, {36, 132, 96, 96}, 0, 0, true, true},
    {2, 2, F, 2, {132, 132, 96, 96}, 0, 0, true, true},
    {3, 2, F, 2, {228, 132, 96, 96}, 0, 0, true, true},
    {4, 2, F, 2, {324, 132, 36, 96}, 0, 0, true, false},
    {1, 2, L, 14, {0, 120, 36, 120}, 0, 0, true, false},
    {2, 2, L, 8, {108, 108, 24, 144}, 0, 0, true, false},
    {2, 2, R, 9, {228, 108, 24, 144}, 0, 0, true, false},
    {3, 2, R, 15, {324, 120, 36, 120}, 0, 0, true, false},
    // the cell ahead and its neighbours
    {1, 3, F, 1, {0, 108, 108, 144}, 36, 0, true, true},
    {2, 3, F, 1, {108, 108, 144, 144}, 0, 0, true, true},
    {3, 3, F, 1, {252, 108, 108, 144}, 0, 0, true, true},
    {2, 3, L, 6, {36, 36, 72, 288}, 0, 0, true, false},
    {2, 3, R, 7, {252, 36, 72, 288}, 0, 0, true, false},
    // the party's row: doors beside the party show as plain wall
    {1, 4, F, 0, {0, 36, 36, 288}, 252, 0, false, false},
    {2, 4, F, 0, {36, 36, 288, 288}, 0, 0, true, false},
    {3, 4, F, 0, {324, 36, 36, 288}, 0, 0, false, false},
    {2, 4, L, 4, {0, 0, 36, 360}, 0, 0, false, false},
    {2, 4, R, 5, {324, 0, 36, 360}, 0, 0, false, false},
};

// ---- the objects ------------------------------------------------------------

// Where a cell's chest and sprite are drawn. The chest's source is the grade's
// icon cell (x cx, y 24), of which chestSrcX..+chestSrcW columns are used
// (relative to cx); the sprite's source is columns spriteSrcX..+spriteSrcW of
// the 36 x 78 stairs sprite.
struct ObjectPlace {
    int lateral, depth;
    Rect chest;
    int chestSrcX, chestSrcW;
    Rect sprite;
    int spriteSrcX, spriteSrcW;
};

constexpr ObjectPlace kObjectPlaces[] = {
    {0, 1, {4, 200, 24, 24}, 0, 24, {1, 161, 30, 65}, 0, 36},
    {1, 1, {86, 200, 24, 24}, 0, 24, {83, 161, 30, 65}, 0, 36},
    {2, 1, {168, 200, 24, 24}, 0, 24, {165, 161, 30, 65}, 0, 36},
    {3, 1, {250, 200, 24, 24}, 0, 24, {247, 161, 30, 65}, 0, 36},
    {4, 1, {332, 200, 24, 24}, 0, 24, {329, 161, 30, 65}, 0, 36},
    {1, 2, {49, 210, 32, 32}, 0, 24, {43, 152, 44, 93}, 0, 36},
    {2, 2, {164, 210, 32, 32}, 0, 24, {158, 152, 44, 93}, 0, 36},
    {3, 2, {279, 210, 32, 32}, 0, 24, {273, 152, 44, 93}, 0, 36},
    // beside the cell ahead: the inner half, cut by the view's edge
    {1, 3, {0, 241, 24, 48}, 12, 12, {0, 134, 32, 156}, 20, 16},
    {2, 3, {156, 241, 48, 48}, 0, 24, {144, 134, 72, 156}, 0, 36},
    {3, 3, {336, 241, 24, 48}, 0, 12, {328, 134, 32, 156}, 0, 16},
};

constexpr int kIconSize = 24;
constexpr int kChestRow = 24;              // y of the chest icons in OBJ
constexpr int kSpriteW = 36, kSpriteH = 78;

// x of the chest icon of a grade in OBJ; the third floor's big chests look
// like the middle grade.
int chestIconX(int grade, int floor) {
    if (grade == CellChest1) return 0;
    if (grade == CellChest2 || floor == 2) return 72;
    return 24;
}

const ObjectPlace* objectPlace(int lateral, int depth) {
    for (const ObjectPlace& p : kObjectPlaces)
        if (p.lateral == lateral && p.depth == depth) return &p;
    return nullptr;
}

// The cell's object, right after its front side: nothing once its event is
// spent (state 2 or more) and nothing for events without a picture.
void drawObject(Window1& w, Picture& g, int lateral, int depth) {
    if (w.MMMD(PlaneCellEventState, lateral, depth) >= 2) return;
    const ObjectPlace* p = objectPlace(lateral, depth);
    if (!p) return;
    const int event = w.MMMD(PlaneCellEvent, lateral, depth);
    if (event >= CellChest1 && event <= CellChest3) {
        Picture* sheet = OBJ(w);
        if (!sheet) return;
        const int cx = chestIconX(event, w.mxy(Floor));
        g.drawPicture(*sheet, ViewLeft + p->chest.x, ViewTop + p->chest.y, p->chest.w, p->chest.h,
                      cx + p->chestSrcX, kChestRow, p->chestSrcW, kIconSize);
    } else if (event == CellReturnGate || event == CellStairsUp || event == CellStairsDown) {
        Picture* sprite = eventgf1(w);
        if (!sprite) return;
        g.drawPicture(*sprite, ViewLeft + p->sprite.x, ViewTop + p->sprite.y, p->sprite.w,
                      p->sprite.h, p->spriteSrcX, 0, p->spriteSrcW, kSpriteH);
    }
}

// The loaded picture of a kind, or nullptr when the kind lies outside the set
// (map values are bytes 0..255, the set has kinds 0..19) or was never loaded.
Picture* wallPicture(Window1& w, int kind, int variant) {
    if (kind < 0 || kind >= WallKindCount) return nullptr;
    return ofkg(w, kind, variant);
}

void blit(Picture& g, Picture* pic, const Blit& b) {
    if (pic)
        g.drawPicture(*pic, ViewLeft + b.dst.x, ViewTop + b.dst.y, b.dst.w, b.dst.h, b.sx, b.sy,
                      b.dst.w, b.dst.h);
}

// ---- the pad ----------------------------------------------------------------

struct PadButton {
    int id;
    int dx, dy;   // the button's place from the pad's origin
    int arrowX;   // x of its arrow in OBJ's arrow row
};
// In drawing order: forward, turn left, about-face, turn right.
constexpr PadButton kPad[] = {
    {PadForward, 30, 0, 0},
    {PadTurnLeft, 0, 30, 48},
    {PadAboutFace, 30, 30, 24},
    {PadTurnRight, 60, 30, 72},
};
constexpr int kArrowRow = 96;  // y of the arrow icons in OBJ
constexpr int kArrowInset = 3;

}  // namespace

void gfkabe(Window1& w) {
    buildViewGrid(w);
    Picture& g = w.offg(BaseFrame);

    // The square in the pen as found (black at rest), then the guide lines.
    g.fillRect(ViewLeft, ViewTop, ViewSize, ViewSize);
    g.setPen(255, 255, 255);
    for (const Line& l : kGuideLines)
        g.drawLine(ViewLeft + l.x1, ViewTop + l.y1, ViewLeft + l.x2, ViewTop + l.y2);

    for (const Blit& b : kBlits) {
        const int wall = w.MMMD(PlaneWall0 + b.side, b.lateral, b.depth);
        if (wall > 0) {
            blit(g, wallPicture(w, wall - 1, b.variant), b);
            const int overlay = w.MMMD(PlaneOverlay0 + b.side, b.lateral, b.depth);
            if (b.overlay && overlay > 0) blit(g, wallPicture(w, overlay + 9, b.variant), b);
        }
        if (b.object) drawObject(w, g, b.lateral, b.depth);
    }

    g.setPen(0, 0, 0);
}

std::string caveFloorLine(int floor) {
    return "現在地：洞窟の地下" + str(static_cast<std::int64_t>(floor) + 1) + "階";
}

bool trapWarningShown(int trapNotice) {
    return trapNotice == CellSpinRight || trapNotice == CellSpinLeft ||
           (trapNotice >= CellTeleportFirst && trapNotice <= 20);
}

void gfdanwin(Window1& w, int b) {
    knwaku(w, 0, 0, 150, 30, 0, 0, b);
    knstr(w, caveFloorLine(w.mxy(Floor)), 16, 20, 0, b);

    if (trapWarningShown(w.ddd(TrapNotice))) {
        knwaku(w, 30, 320, 120, 30, 0, 0, b);
        knstr(w, "罠を察知！？", 46, 340, 0, b);
    }

    const int ox = w.gld(PadOriginX), oy = w.gld(PadOriginY);
    for (const PadButton& p : kPad) {
        const int x = ox + p.dx, y = oy + p.dy;
        knwaku(w, x, y, PadButtonSize, PadButtonSize, 0, 0, b);
        if (Picture* sheet = OBJ(w))
            w.offg(b).drawPicture(*sheet, x + kArrowInset, y + kArrowInset, kIconSize, kIconSize,
                                  p.arrowX, kArrowRow, kIconSize, kIconSize);
    }
}

void registerMovePad(Window1& w) {
    const int ox = w.gld(PadOriginX), oy = w.gld(PadOriginY);
    for (const PadButton& p : kPad) {
        if (p.id == PadTurnRight) w.ddd(PadRow) = mlget(w);
        mlhan(w, p.id, ox + p.dx, oy + p.dy, PadButtonSize, PadButtonSize, PadHoverStyle, -1);
    }
}

}  // namespace cw
