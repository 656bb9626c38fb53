// Controller operations still to be built; the shell already calls them.
#include "controller/controller.h"

namespace cw {

void btmaus1(Window1&, int) {}

}  // namespace cw
