#pragma once
// Small operations that keep parts of the game state consistent: the screen
// switch, the combatant test, list compaction, storage counts and the reset
// at the start of every expedition. None of them draws or requests a redraw.

namespace cw {

class Window1;

// Switches to screen n: forgets the old screen's sub-state, closes the party
// panel and drops the focus. The open dialog and the hit regions stay.
void btver(Window1& w, int n);

// Combatant slot 0..19 under test 0 (alive), 1 (can act), 2 (survives the
// action being computed; clamps a spent shadow HP to 0), 3 (fallen); any other
// test is test 1. An empty slot answers false to every test.
bool hanbc(Window1& w, int slot, int test);

// The last bag slot in use: BagLastIndex, which save files carry, kept within
// the 16 slots the bag panel shows (0..15). A negative value leaves no slot.
int bagLast(Window1& w);

// Compacts the bag (mode 0) or the found-items list (mode 1) towards its
// start, keeping the order of the occupied rows and their use counts.
void knitemset(Window1& w, int mode);

// Changes the storage count of an item by n, kept within 0..99.
void btitemget(Window1& w, int item, int n);

// True when one more of the item would pass the storage's cap of 99, so that
// btitemget would lose it. Item 0 (none) and numbers outside the storage have
// no count to fill.
bool storageFull(Window1& w, int item);

// The reset at the start of an expedition: a new tips page, the bag compacted
// and its use counts cleared, the party at the cave entrance, every cell's
// event state rolled anew.
void knhreset(Window1& w);

}  // namespace cw
