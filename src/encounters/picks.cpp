#include "encounters/encounters.h"

#include "shell/game_window.h"
#include "shell/text.h"

#include <algorithm>

namespace cw {
namespace {

// Int(Rnd * n + 1): a position 1..n (kept inside the string should a draw sit
// at the very top of the range).
int drawPosition(Window1& w, int n) {
    const int p = toInt(w.rnd() * n + 1);
    return std::clamp(p, 1, std::max(n, 1));
}

}  // namespace

std::int32_t knrnd(Window1& w, const std::string& s) {
    const int n = lenB(s);
    if (n == 0) return -1;
    const int p = drawPosition(w, n);
    return static_cast<unsigned char>(s[p - 1]);
}

std::int32_t knrnd2(Window1& w, const std::string& s) {
    // The empty string draws all the same and reads the empty text: 0.
    const int p = drawPosition(w, lenB(s));
    return ival(mid(s, p, 1));
}

std::int32_t knrnd3(Window1& w, const std::string& s, int width) {
    const int n = lenB(s);
    if (n == 0 || width < 1) return -1;
    // A last field without its separator counts; a shorter remainder does not.
    const int fields = (n + 1) / width;
    const int k = std::clamp(toInt(w.rnd() * fields), 0, std::max(fields - 1, 0));
    return ival(mid(s, k * width + 1, width - 1));
}

}  // namespace cw
