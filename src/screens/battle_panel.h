#pragma once
// The battle screen: backdrop, monster stage and the input box of the turn
// prompt, the command list or the target list, with the party panel.

#include <string>

namespace cw {

class Window1;

// Region ids of the battle screen.
inline constexpr int BattleFightId = 1;     // "戦闘"
inline constexpr int BattleFleeId = 2;      // "逃げる"
inline constexpr int BattleBackId = 999;    // "戻る" of the command and target lists
// A command line is 100 + command, a target line 100 + combatant slot.

// One cell of a member's command list: "ヒボルト(MP-4)" or "攻撃", and its
// region style: 1, or 101 (greyed, inert) for a spell while the member is
// sealed or for a command whose MP cost is above the member's MP.
struct BattleCommandCell {
    std::string label;
    int style = 1;
};
BattleCommandCell battleCommandCell(Window1& w, int slot, int command);

// Paints the battle screen into BaseFrame and registers its regions.
void paintBattlePanel(Window1& w);

}  // namespace cw
