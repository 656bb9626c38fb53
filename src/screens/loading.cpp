#include "screens/loading.h"

#include "cave/wall_pictures.h"
#include "screens/title.h"
#include "shell/game_window.h"
#include "shell/resources.h"
#include "shell/sound.h"

namespace cw {

int loadingCaptionWidth(int loadingStep) {
    if (loadingStep < 9) return 102;
    if (loadingStep < 19) return 108;
    return 114;
}

void paintLoadingScreen(Window1& w) {
    // Step -1 loads nothing; 0, 1 and 2 the wall sets; 10 the doors and the
    // footstep. The step numbers jump so that the caption widths follow.
    int& step = w.ddd(LoadingStep);
    if (step >= 0 && step <= 19) loadWallPictureKind(w, step);
    if (step == 2) {
        step = 9;
    } else if (step == 10) {
        step = 19;
        knoto5(w);
    }
    ++step;

    paintTitleArt(w);
    const int width = loadingCaptionWidth(step);
    if (Picture* caption = nowloading(w))
        drawPictureCell(w, BaseFrame, caption, 354, 350, width, 11, 0, 0, width, 11);
    paintTitleVersion(w);
}

}  // namespace cw
