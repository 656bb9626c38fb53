#include "screens/compare.h"

#include "data/stats.h"
#include "shell/drawing.h"
#include "shell/game_window.h"

#include <array>
#include <string>

namespace cw {

namespace {
constexpr int GainStyle = 24;  // green, right-aligned
constexpr int LossStyle = 25;  // red, right-aligned
}  // namespace

void Syswrisab1(Window1& w, int x, int y, int item, int row, int field) {
    // The statistics come from the one lookup the sheet itself uses: ask it,
    // put the candidate into the slot for a moment, ask again, put it back.
    std::array<int, 6> before{};
    for (int k = 0; k < 6; ++k) before[k] = datsta(w, k, row);

    i32& slot = w.pchad(row, field);
    const i32 saved = slot;
    slot = item;
    std::array<int, 6> after{};
    for (int k = 0; k < 6; ++k) after[k] = datsta(w, k, row);
    slot = saved;

    for (int k = 0; k < 6; ++k) {
        const int change = after[k] - before[k];
        if (change < 0) knstr(w, std::to_string(change), x, y + 20 * k, LossStyle, ShownFrame);
        else if (change > 0) knstr(w, "+" + std::to_string(change), x, y + 20 * k, GainStyle, ShownFrame);
    }
}

}  // namespace cw
