#include "screens/loading.h"

#include "cave/wall_pictures.h"
#include "shell/game_window.h"
#include "shell/sound.h"

namespace cw {

int loadingCaptionWidth(int loadingStep) {
    if (loadingStep < 9) return 102;
    if (loadingStep < 19) return 108;
    return 114;
}

void paintLoadingScreen(Window1& w) {
    int& step = w.ddd(LoadingStep);
    if (step >= 0 && step <= 19) loadWallPictureKind(w, step);
    if (step == 2) step = 9;
    else if (step == 10) {
        step = 19;
        knoto5(w);
    }
    ++step;
}

}  // namespace cw
