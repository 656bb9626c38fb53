#pragma once
// The game tick and the canvas mouse handlers. The host calls them: the tick
// every 20 ms (with its timer stopped while the tick runs), the handlers as
// the canvas reports presses, drags and wheel turns.

namespace cw {

class Window1;

// One tick of the game (the timer action).
void timer1Action(Window1& w);

// A press at canvas (x, y); contextual is the secondary button or Control held.
// Answers true only for a plain press in the map pane: the drags that follow
// it are then delivered to canvas1MouseDrag (one per tick while held).
bool canvas1MouseDown(Window1& w, int x, int y, bool contextual);
// A drag after a claimed press; the position is read by the hit test instead.
void canvas1MouseDrag(Window1& w, int x, int y);
// A wheel turn at (x, y); a positive vertical step is a turn towards the user.
bool canvas1MouseWheel(Window1& w, int x, int y, int deltaX, int deltaY);

}  // namespace cw
