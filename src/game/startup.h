#pragma once
// Start-up and shutdown of the game object.

namespace cw {

class Window1;

// The window's open event: layout constants, offscreen buffers, cached
// pictures, defaults, the April-1 flag, a fresh expedition, the loading
// screen, and the stored settings with the volume check mark.
void eventOpen(Window1& w);

// The window's close event: the settings are written.
void eventClose(Window1& w);

// AprilFirstFlag from today's date: 1 on 1 April, else 0 (checked once, at start-up).
void aho0401(Window1& w);

}  // namespace cw
