#pragma once
// The window system's key repeat, as far as the game needs it.

namespace cw {

// Asks the X server to repeat a held key as presses alone, sending its release
// only when the key is really let go (the keyboard extension's detectable
// auto-repeat, a flag of this program's connection). Without it the server
// repeats a held key as release and press pairs, which the toolkit does not
// always flag. Does nothing on another window system; returns whether the
// server now repeats so.
bool askForDetectableAutoRepeat();

}  // namespace cw
