#pragma once
// The effects the executor hands a queued row to (inside the battle engine).

namespace cw {

class Window1;

// The effect of a command below 1000, after its command line (rows from line 2).
void runCommandEffect(Window1& w, int actor, int command, int target);
// The party's flight (1000), the victory (1001), the ambush (1002) and unaware (1003) messages.
void runSystemAction(Window1& w, int action, int target);
// The use of the item in bag slot `slot` against `target`.
void runItemAction(Window1& w, int slot, int target);

}  // namespace cw
