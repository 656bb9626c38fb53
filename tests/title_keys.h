#pragma once
// The game's keys counted on the title screen, for the tests that press real
// keys through a window system.

#include "controller/controller.h"
#include "game/input.h"
#include "widgets/window_input.h"

#include <array>

namespace cw {

// Waits for the title screen, where the game polls the keys: then down,
// confirm and cancel activate rows 10, 11 and 12, each activation counted in
// `acted`. Whether the title came.
inline bool bindTitleKeys(Window1& w, std::array<int, 3>& acted) {
    if (!waitFor([&w] { return w.ver(ScreenCode) == ScreenTitle && w.ddd(RedrawRequest) == 0; })) return false;
    w.keycont(KeyDown) = 10;
    w.keycont(KeyConfirm) = 11;
    w.keycont(KeyCancel) = 12;
    w.ddd(PadRow) = -1;
    w.sysd(HeldKeyClass) = -1;
    setActivationSink([&acted](Window1&, int row) {
        if (row >= 10 && row <= 12) ++acted[static_cast<std::size_t>(row - 10)];
    });
    return true;
}

}  // namespace cw
