#pragma once
// Bag items used in battle or in the cave.

namespace cw {

class Window1;

// The use of bag slot `slot` (clicked in battle or in the cave). False when the
// use is refused here and now (nothing changes); true when it opened the
// item-target panel, the return confirmation, or ran the item at once.
bool btm1item(Window1& w, int slot);

// Queues bag slot `slot` against `target` and computes it: counts the use for
// the turn, opens the message panel, starts the playback (the item-target
// panel calls this once a target is chosen).
void btitemrun(Window1& w, int slot, int target);

// Plays one action outside battle: opens the message panel, starts the
// playback, queues the action as row 0 and computes it.
void runSingleAction(Window1& w, int actor, int command, int target);

}  // namespace cw
