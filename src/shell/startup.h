#pragma once
// Start-up and shutdown of the game object.

namespace cw {

class Window1;

// The window's open event: layout constants, offscreen buffers, defaults.
void eventOpen(Window1& w);

}  // namespace cw
