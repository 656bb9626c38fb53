// Screen painters still to be built; the shell already calls them.
#include "screens/screens.h"

#include "cave/wall_pictures.h"
#include "shell/game_window.h"
#include "shell/sound.h"

namespace cw {

void gf0wri(Window1& w) {
    // Until the loading painter exists a loading step loads its set of wall
    // or door pictures and advances the step.
    if (w.ver(ScreenCode) != ScreenLoading) return;
    int& step = w.ddd(LoadingStep);
    if (step == 0 || step == 1 || step == 2 || step == DoorKind) loadWallPictureKind(w, step);
    if (step == DoorKind) knoto5(w);
    switch (step) {
    case -1: step = 0; break;
    case 0: step = 1; break;
    case 1: step = 2; break;
    case 2: step = 10; break;
    case 10: step = 20; break;
    default: break;
    }
}
void gf2wri(Window1&) {}
void syswri(Window1&, int) {}

}  // namespace cw
