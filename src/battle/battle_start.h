#pragma once
// The start of a fight: battle screen, backdrop, monsters and the opening roll.

namespace cw {

class Window1;

// Starts a fight from the cave: kind 0 a random group of the floor (also a
// monster room), 999 the guardian. Switches to the battle screen, keeps the
// current cave view as the backdrop, sets up the monsters and rolls the
// opening (ambush 5 %, unaware monsters 5 %, kind 0 only). Starts the
// battle-start flash. True for a normal opening (the command input follows);
// false when an ambush or unaware opening has started a log playback.
bool btmaus1sen(Window1& w, int kind);

}  // namespace cw
