#pragma once
// The battle engine: action-log playback and effect animations.

namespace cw {

class Window1;

// One step of the action-log playback (only while AutoPhase > 0 and no effect runs).
void btmain(Window1& w);
// One frame of the running effect animation onto ShownFrame.
void btefani(Window1& w);

}  // namespace cw
