/*
 * Paints the title composition: two filled halves, the subtitle lines and the logo, then the
 * version line. It registers one region over the whole 800 x 600 window and binds the confirm and
 * cancel keys to that region's row.
 */
#include "screens/title.h"

#include "screens/hover.h"
#include "shell/drawing.h"
#include "shell/game_window.h"
#include "shell/regions.h"
#include "shell/resources.h"

namespace cw {

void paintTitleArt(Window1& w) {
    knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
    knnuri(w, 400, 0, 400, 600, BaseFrame, FillLightGrey);
    knstr(w, TitleSubtitle, 200, 280, 10, BaseFrame);
    knstr(w, TitleMapping, 200, 300, 10, BaseFrame);
    // The logo is drawn only when titlegf gives a picture, and its full size is scaled into the
    // 224 x 64 cell.
    if (Picture* logo = titlegf(w))
        drawPictureCell(w, BaseFrame, logo, 488, 268, 224, 64, 0, 0, logo->width(), logo->height());
}

void paintTitleVersion(Window1& w) {
    knstr(w, TitleVersion, 790, 595, 21, BaseFrame);
}

void paintTitleScreen(Window1& w) {
    paintTitleArt(w);
    paintTitleVersion(w);
    // The whole window: a press in the map half counts as a click here too.
    mlhan(w, TitleRegion, 0, 0, 800, 600, HoverNone, 0);
    const int row = mlmigi(w, TitleRegion);
    w.keycont(KeyConfirm) = row;
    w.keycont(KeyCancel) = row;
}

}  // namespace cw
