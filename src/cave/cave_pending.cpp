// Cave operations still to be built; the shell already calls them.
#include "cave/cave.h"

namespace cw {

}  // namespace cw
