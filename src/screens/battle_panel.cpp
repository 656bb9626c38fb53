// The battle screen: the cave view as backdrop, the monster stage, and the
// input box of the moment (turn prompt, command list or target list).
#include "screens/battle_panel.h"

#include "data/commands.h"
#include "screens/card.h"
#include "screens/focus_keys.h"
#include "screens/hover.h"
#include "screens/party_panel.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/regions.h"
#include "shell/text.h"

namespace cw {

namespace {

// Monster combatants occupy slots 10 to 19; the other target lists use slots 0 to 9.
constexpr int FirstMonsterSlot = 10;
constexpr int LastMonsterSlot = 19;
// Each monster's sprite sits in a 180-pixel column of the sheet chosen by its slot, so slot 12 is
// read from x 360.
constexpr int SpriteCellWidth = 180;
// These are the SubTab values that open the target list instead of the command list; 7 also lists
// allies that have fallen.
constexpr int TargetOneOpponent = 1;
constexpr int TargetOneAlly = 4;
constexpr int TargetFallenAlly = 7;
// Commands fill two columns 170 pixels wide, left then right, at 30 pixels a row.
constexpr int CommandCellWidth = 170;
constexpr int BackKeyRow = 10;   // "戻る" on a row of its own
// This is the datcom field that marks a command as a spell: a 1 there makes the command unusable
// while the member is Sealed.
constexpr int SpellFlagField = 5;

bool isTargetTab(int t) { return t == TargetOneOpponent || t == TargetOneAlly || t == TargetFallenAlly; }

// A titled frame over the top of the box: text at (16, 235).
void boxTitle(Window1& w, const std::string& text, int width) {
    const int row = mlset(w, 0, 215, width, 30, 0);
    mlmoji(w, text, 1, 0, row, 0, -1);
}

void turnPrompt(Window1& w) {
    const int fight = mlset(w, 0, 240, 150, 30, 0);
    mlmoji(w, "戦闘", 1, BattleFightId, fight, HoverArrow, 0);
    bool anyoneCanAct = false;
    // Flee is drawn as usable only when hanbc with flag 1 accepts one of slots 0..2.
    for (int s = 0; s < 3; ++s) anyoneCanAct = anyoneCanAct || hanbc(w, s, 1);
    const int flee = mlset(w, 0, 270, 150, 30, 0);
    mlmoji(w, "逃げる", 1, BattleFleeId, flee, anyoneCanAct ? HoverArrow : RegionDisabled + HoverArrow, 1);
    boxTitle(w, "どうしますか？", 180);
    mlset(w, 200, 215, 150, 30, 0);
    int k = 0;
    // Each monster that hanbc accepts gets one 30-pixel line beside the prompt, the k-th at y 215
    // + 30k, so empty slots leave no gaps.
    for (int slot = FirstMonsterSlot; slot <= LastMonsterSlot; ++slot) {
        if (!hanbc(w, slot, 0)) continue;
        mlset(w, 190, 215 + 30 * k, 200, 30, 0);
        knstr(w, w.pbct(slot, CombatantName), 200, 235 + 30 * k, 0, BaseFrame);
        gfstaijo(w, 305, 220 + 30 * k, slot);
        ++k;
    }
}

void commandList(Window1& w, int m) {
    const auto cellFrame = [&](int n) {
        return mlset(w, CommandCellWidth * (n % 2), 240 + 30 * (n / 2), CommandCellWidth, 30, 0);
    };
    int n = 0;
    for (int k = 0; k < 10; ++k) {
        const int c = w.pbccom(m, k);
        if (c <= 0) continue;  // a gap: the later commands close up
        const int row = cellFrame(n);
        const BattleCommandCell cell = battleCommandCell(w, m, c);
        // Left-column cells take focus keys 0..4 by row and right-column cells take 100..104; for
        // example, the fourth shown command (n 3) sits at x 170, y 270 with key 101.
        mlmoji(w, cell.label, 1, 100 + c, row, cell.style, 100 * (n % 2) + n / 2);
        ++n;
    }
    const int back = cellFrame(n);
    int backKey = 0;
    // With an even count, the next cell opens a new row in the left column, so 戻る takes key row 10
    // of its own. With an odd count it fills the right column beside the last command, so three
    // commands give it key 101.
    if (n % 2 == 0) {
        // "戻る" alone on a new row, reached from either column.
        backKey = BackKeyRow;
        markFocusRow(w, BackKeyRow - 1);
    } else {
        backKey = 100 + n / 2;
    }
    mlmoji(w, "戻る", 1, BattleBackId, back, HoverArrow, backKey);
    boxTitle(w, w.pbct(m, CombatantName) + "-？", 200);
}

void targetList(Window1& w, int m, int t) {
    const int frame = mlset(w, 0, 240, 150, 130, 0);
    const int first = t == TargetOneOpponent ? FirstMonsterSlot : 0;
    int j = 0;
    for (int slot = first; slot < first + 10; ++slot) {
        // The fallen-ally tab also lists slots that hanbc rejects but whose kind is above 0.
        const bool listed = hanbc(w, slot, 0) || (t == TargetFallenAlly && w.pbcsta(slot, CombatantKind) > 0);
        if (!listed) continue;
        ++j;
        mlmoji(w, w.pbct(slot, CombatantName), j, 100 + slot, frame, HoverArrow, j - 1);
    }
    mlmoji(w, "戻る", 6, BattleBackId, frame, HoverArrow, BackKeyRow);
    boxTitle(w, w.pbct(m, CombatantName) + "-" + datcom(0, w.pbcsen(m, ChosenCommand)) + "-？", 200);
}

}  // namespace

BattleCommandCell battleCommandCell(Window1& w, int slot, int command) {
    BattleCommandCell cell;
    cell.label = datcom(0, command);
    const int cost = datmagicMP(w, slot, command);
    // A spell is disabled when the member is sealed, and any command is disabled when it costs
    // more MP than the member has. A cost of 5 with MP 3 labels the cell "(MP-5)" and disables it.
    if (ival(datcom(SpellFlagField, command)) == 1 && w.pbcijo(slot, Sealed) > 0)
        cell.style = RegionDisabled + HoverArrow;
    if (cost > 0) {
        cell.label += "(MP-" + str(cost) + ")";
        if (w.pbcsta(slot, MP) < cost) cell.style = RegionDisabled + HoverArrow;
    }
    return cell;
}

void paintBattlePanel(Window1& w) {
    kngf(w, 20, 5, 360, 360, 0, 0, 360, 360, BaseFrame, BattleBackdrop);
    knwaku(w, 0, 20, 400, 200, 0, 0, BaseFrame);
    knnuri(w, 5, 25, 390, 190, BaseFrame, FillBlack);
    for (int slot = FirstMonsterSlot; slot <= LastMonsterSlot; ++slot) {
        if (!hanbc(w, slot, 0)) continue;
        const int sw = w.pbcori(slot, SpriteWidth);
        const int sh = w.pbcori(slot, SpriteHeight);
        kngf(w, w.pbcori(slot, SpriteX), w.pbcori(slot, SpriteTop), sw, sh,
             SpriteCellWidth * (slot - FirstMonsterSlot), 0, sw, sh, BaseFrame, SpriteSheet);
    }

    // While AutoPhase is 2, the turn plays back: no input box is drawn, cancel has no target, and
    // the first focus is -1.
    const bool playback = w.anhs(AutoPhase) == 2;
    const int cursor = w.ddd(CommandCursor);
    // The member choosing; a cursor outside the party's rows shows the prompt.
    const int m = cursor - 1;
    const bool choosing = cursor >= 1 && cursor <= 9;
    if (!playback) {
        if (!choosing) {
            turnPrompt(w);
        } else if (isTargetTab(w.verd(SubTab))) {
            targetList(w, m, w.verd(SubTab));
        } else {
            commandList(w, m);
        }
    }
    // Cancel leads to 戻る only while a member is choosing; the turn prompt has no cancel target.
    w.sysd(CancelRow) = !playback && choosing ? mlmigi(w, BattleBackId) : -1;

    gfpt(w, 1);
    gf0ihan(w);
    markFocusRow(w, 99);

    const int first = playback ? -1 : mlkeymap(w, 0);
    bindFocusKeys(w, w.sysd(CancelRow), first, first);
}

}  // namespace cw
