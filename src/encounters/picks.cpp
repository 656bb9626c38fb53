#include "encounters/encounters.h"

#include "shell/game_window.h"

namespace cw {

std::int32_t knrnd(Window1& w, const std::string& s) { return -1; }
std::int32_t knrnd2(Window1& w, const std::string& s) { return 0; }
std::int32_t knrnd3(Window1& w, const std::string& s, int width) { return -1; }

}  // namespace cw
