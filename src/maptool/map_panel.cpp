// The map-tool panel: the whole right half of the window, painted anew from
// the map-tool state, with the zone table rebuilt to match what is drawn.
#include "maptool/maptool.h"
#include "maptool/map_geometry.h"

#include "data/catalogue.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/resources.h"
#include "shell/text.h"

namespace cw {

namespace {

// Draws the whole of pic, scaled into the given rectangle; a null picture draws nothing.
constexpr int kFrameLight = 2;  // light body, black edge

void wholePicture(Window1& w, Picture* pic, int x, int y, int width, int height) {
    if (pic) drawPictureCell(w, BaseFrame, pic, x, y, width, height, 0, 0, pic->width(), pic->height());
}

// Two 24 x 24 buttons at the ends of the frame become zones 1 and 2, and the label between them
// zone 3; the label counts floors from 1, so MapToolFloor 0 reads B1.
void floorSelector(Window1& w) {
    knwaku(w, 700, 400, 100, 40, 0, kFrameLight, BaseFrame);
    knwaku(w, 702, 408, 24, 24, 0, kFrameLight, BaseFrame);
    knwaku(w, 774, 408, 24, 24, 0, kFrameLight, BaseFrame);
    drawIcon(w, BaseFrame, 20, 702, 408);
    drawIcon(w, BaseFrame, 21, 774, 408);
    mlhanm(w, 1, 702, 408, 24, 24);
    mlhanm(w, 2, 774, 408, 24, 24);
    mlhanm(w, 3, 726, 408, 48, 24);
    knstr(w, "B" + str(w.ddd(MapToolFloor) + 1), 750, 425, 16, BaseFrame);
}

void toolPalette(Window1& w) {
    Picture& g = w.offg(BaseFrame);
    knwaku(w, 740, 440, 54, 130, 0, kFrameLight, BaseFrame);
    if (Picture* column = tool(w)) drawPictureCell(w, BaseFrame, column, 745, 445, 24, 144, 0, 0, 24, 144);
    // PaintColourPick runs 0..3 and the map paint colours 1..4, hence the +1 for the swatch below.
    fncol(w, w.ddd(PaintColourPick) + 1, BaseFrame);
    g.fillRect(758, 530, 10, 10);
    // fncol left the pen on a paint colour; the outlines and texts that follow expect black.
    g.setPen(0, 0, 0);
    // Five tool rows 24 pixels apart: each button is zone 10 + i and its side box zone 20 + i,
    // with the tyeki picture in the box only while tboo(i) holds.
    for (int i = 0; i < 5; ++i) {
        mlhanm(w, 20 + i, 770, 449 + 24 * i, 18, 18);
        mlhanm(w, 10 + i, 745, 445 + 24 * i, 24, 24);
        knwaku(w, 770, 449 + 24 * i, 18, 18, 0, kFrameLight, BaseFrame);
        if (w.tboo(i)) wholePicture(w, tyeki(w), 770, 446 + 24 * i, 18, 18);
    }
    // Example: ToolCode 2 puts the outline at y 445 + 48 = 493.
    redOutline(w, BaseFrame, 745, 445 + 24 * w.ddd(ToolCode), 23, 23);
}

// Only drawn while ToolCode is 3; the four swatches are paint colours 1..4 as zones 5..8.
void colourBox(Window1& w) {
    Picture& g = w.offg(BaseFrame);
    knwaku(w, 700, 480, 34, 106, 40, 0, BaseFrame);
    for (int j = 0; j < 4; ++j) {
        fncol(w, j + 1, BaseFrame);
        g.fillRect(707, 487 + 24 * j, 20, 20);
        mlhanm(w, 5 + j, 705, 485 + 24 * j, 24, 24);
    }
    g.setPen(0, 0, 0);
    redOutline(w, BaseFrame, 705, 485 + 24 * w.ddd(PaintColourPick), 23, 23);
}

void helpBox(Window1& w) {
    knwaku(w, 425, 425, 275, 170, 0, kFrameLight, BaseFrame);
    wholePicture(w, mehtab1(w), 426, 407, 156, 22);
    knstr(w, "マップツールの使い方", 436, 425, 6, BaseFrame);
    // Farther tabs first, so that the nearer ones cover them, in drawing and in the hit test.
    const int page = w.ddd(MapHelpPage);
    // Example: page 1 gives p 3, 2 and 0 in that order (4 and the negative values are skipped);
    // the chosen tab is drawn last and gets no zone.
    for (int offset : {3, -3, 2, -2, 1, -1}) {
        const int p = page + offset;
        if (p < 0 || p > 3) continue;
        wholePicture(w, mehtab2(w), 407, 433 + 34 * p, 18, 46);
        mlhanm(w, 90 + p, 407, 433 + 34 * p, 20, 41);
    }
    wholePicture(w, mehtab3(w), 407, 433 + 34 * page, 21, 49);
    for (int k = 0; k < 4; ++k) knstr(w, str(k + 1), 414, 460 + 34 * k, 6, BaseFrame);
    // Eleven help lines, 14 pixels apart.
    for (int k = 0; k <= 10; ++k) knstr(w, datstr(w, 17, k), 436, 445 + 14 * k, 6, BaseFrame);
}

}  // namespace

void gf3wri(Window1& w) {
    Picture& g = w.offg(BaseFrame);
    g.setPen(239, 239, 239);
    g.fillRect(w.gld(GamePaneWidth), 0, w.gld(MapPaneWidth), 600);
    g.setPen(0, 0, 0);
    // Frees every zone row first; mlhanm takes the lowest free row, so without this the table
    // would fill and drop new zones.
    for (int row = 0; row < 100; ++row) w.mlnm(row, ZoneCode) = 0;

    gfmap(w);
    floorSelector(w);
    toolPalette(w);
    if (w.ddd(ToolCode) == 3) colourBox(w);
    helpBox(w);
}

}  // namespace cw
