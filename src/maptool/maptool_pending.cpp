// Map-tool operations still to be built; the shell already calls them.
#include "maptool/maptool.h"

namespace cw {

void btmmap(Window1&, int) {}
void syswrim(Window1&, int) {}
void gf3wri(Window1&) {}
void gf1wri(Window1&) {}

}  // namespace cw
