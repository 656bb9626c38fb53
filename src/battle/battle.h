#pragma once
// Floor 5, the battle engine: turns, actions, the battle log, playback and
// effects. It uses the screens and every floor below them.
//
// The battle engine: action-log playback and effect animations.
//
// The rest of the engine has its own headers beside this one:
//   battle_start.h  btmaus1sen (a fight begins)
//   turn_order.h    btfcom, btfcomR (the action queue of a turn)
//   targets.h       btftage, btfsel
//   executor.h      btfms (one action into the battle log), btfnak, btijo
//   item_use.h      btm1item (a bag item used in battle or in the cave)
//   battle_log.h    btkekkadai, datmess (log rows and their texts)
//   effects.h       btefdat (start an effect animation)

namespace cw {

class Window1;

// One step of the action-log playback (only while AutoPhase > 0 and no effect runs).
void btmain(Window1& w);
// One frame of the running effect animation onto ShownFrame.
void btefani(Window1& w);

}  // namespace cw
