// The full redraw of the game pane and the dispatch of the screen and dialog
// painters.
#include "screens/screens.h"

#include "screens/cave_screen.h"
#include "screens/loading.h"
#include "screens/tavern.h"
#include "screens/title.h"
#include "screens/town.h"
#include "shell/drawing.h"
#include "shell/game_window.h"
#include "shell/regions.h"

namespace cw {

void gf0wri(Window1& w) {
    switch (w.ver(ScreenCode)) {
    case ScreenLoading: paintLoadingScreen(w); break;
    case ScreenCave: paintCaveScreen(w); break;
    case ScreenTown: paintTownScreen(w); break;
    case ScreenTavern: paintTavernScreen(w); break;
    case ScreenTitle: paintTitleScreen(w); break;
    default: break;  // no painter: a black pane without regions
    }
}

void gf2wri(Window1& w) {
    (void)w;
}

void gfrver(Window1& w) {
    mlcls(w, 0);
    knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
    gf0wri(w);
    gf2wri(w);
    if (w.sysd(KeyFocusMode) == 1) {
        const int want = w.ddd(FocusKeyPos);
        w.sysd(FocusRow) = want >= 0 ? mlkeymap(w, want) : w.keycont(FirstFocusForward);
    } else {
        w.sysd(FocusRow) = -1;
    }
    w.ddd(FocusKeyPos) = -1;
}

}  // namespace cw
