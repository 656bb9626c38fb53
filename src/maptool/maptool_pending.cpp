// Map-tool operations still to be built; the shell already calls them.
#include "maptool/maptool.h"

namespace cw {

void btmmap(Window1&, int) {}
void syswrim(Window1&, int) {}
void gf3wri(Window1&) {}
void gf1wri(Window1&) {}
int nymd(Window1&, int, int, int, int) { return 0; }
void gfmap(Window1&) {}
void gfmap2(Window1&, int, int, int, int, int) {}
void fncol(Window1&, int, int) {}

}  // namespace cw
