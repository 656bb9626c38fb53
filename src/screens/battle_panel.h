#pragma once
// The battle screen: backdrop, monster stage and the input box of the turn
// prompt, the command list or the target list, with the party panel.

namespace cw {

class Window1;

// Region ids of the battle screen.
inline constexpr int BattleFightId = 1;     // "戦闘"
inline constexpr int BattleFleeId = 2;      // "逃げる"
inline constexpr int BattleBackId = 999;    // "戻る" of the command and target lists
// A command line is 100 + command, a target line 100 + combatant slot.

// Paints the battle screen into BaseFrame and registers its regions.
void paintBattlePanel(Window1& w);

}  // namespace cw
