#include "shell/frames.h"

namespace cw {

void knwaku(Window1&, int, int, int, int, int, int, int) {}
void kntab(Window1&, int, int, int, int, int, int) {}

}  // namespace cw
