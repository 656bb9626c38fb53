// Screen painters still to be built; the shell already calls them.
#include "screens/screens.h"

#include "shell/game_window.h"

namespace cw {


}  // namespace cw
