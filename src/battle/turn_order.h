#pragma once
// The action queue of a battle turn: the monsters' choices and the speed order.
//
// ActionQueue rows (pcom): QueueActor a combatant slot 0..19, SystemActor 20,
// or -1 (the first such row ends the queue); QueueCommand a command number or
// one of the system actions below; QueueTarget a target code.

namespace cw {

class Window1;

// System actions of the SystemActor.
inline constexpr int SysFlight = 1000;          // target: 1 = the flight cannot fail
inline constexpr int SysVictory = 1001;
inline constexpr int SysAmbushMessage = 1002;
inline constexpr int SysUnawareMessage = 1003;
inline constexpr int SysBagItemBase = 1020;     // 1020 + bag slot

// Command numbers with a meaning of their own in the queue.
inline constexpr int CmdAttack = 1;
inline constexpr int CmdMonsterFlight = 998;
inline constexpr int CmdAsleep = 999;           // no action: the combatant sleeps

// CommandCursor values on entry to btfcom.
inline constexpr int CursorFlightChosen = 100;
inline constexpr int CursorAmbushTurn = 200;

// Ends the command input (or opens an ambush turn): the monsters choose, the
// turn's bookkeeping is done, every action is queued by speed behind an
// optional system row, AutoPhase becomes 2 and the first action is computed.
// The caller has opened the message panel.
void btfcom(Window1& w);

// Empties the queue: ActionCursor 0, every row's actor -1, the message lines cleared.
void btfcomR(Window1& w);

}  // namespace cw
