#pragma once
// Pointer hit test and keyboard poll of the game.

#include <functional>

namespace cw {

class Window1;

// What is under the pointer for a mouse event code, read at the moment of the call:
//   0     the live region row under the pointer (the focused row in keyboard-focus mode), -1 none;
//   1     the same for a press of the game pane, but in keyboard-focus mode without a
//         focused row the row under the pointer;
//   2     the screen's cancel row;
//   3     the map-tool code under the pointer while a stroke is anchored, else -1;
//   4     the map-tool code under the pointer;
//   5     100 (next tool of the cycle);
//   other -1.
// A pointer that has moved inside the game pane since the last key poll ends
// keyboard-focus mode first.
int syswich(Window1& w, int code);

// The tick's one reading of the keys (a key pressed since the reading before
// counts as down, also when it is up again). Every tick takes it first, whether
// it then polls the keys or not (paused loop, loading screen, effect animation,
// log playback, a tick that handles a mouse press, inactive window): a press
// made and let go during ticks without a poll is dropped, and a key still down
// after them is judged by the poll's held-key rule.
void readKeys(Window1& w);

// One keyboard poll of the tick's reading: the first key class down acts once
// per press, through the screen's key bindings (a region activation or a focus
// move); in the cave the direction keys drive the movement pad.
void btakey(Window1& w);

// Where region activations of the keyboard go: the game controller unless a
// test installs a recorder (an empty function restores the controller).
void setActivationSink(std::function<void(Window1&, int)> sink);

}  // namespace cw
