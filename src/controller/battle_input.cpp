// The command input of a battle turn: fight or flee, then one command and
// target per party member who can act, then the hand-over to the turn.
#include "controller/handlers.h"

#include "battle/item_use.h"
#include "battle/turn_order.h"
#include "data/commands.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace cw {
namespace {

constexpr int BackCode = 999;

// Target kinds of a command.
constexpr int TargetOneMonster = 1;
constexpr int TargetNone = 2;
constexpr int TargetOneAlly = 4;
constexpr int TargetAllMonsters = 5;
constexpr int TargetAllAllies = 6;
constexpr int TargetFallenAlly = 7;

void clearChosenCommands(Window1& w) {
    for (int s = 0; s < 20; ++s) w.pbcsen(s, ChosenCommand) = 0;
}

// Moves the cursor by `step` over the members who cannot act (an asleep one
// is queued as sleeping) and hands the turn over past the last member.
void advance(Window1& w, int step) {
    i32& cursor = w.ddd(CommandCursor);
    cursor += step;
    while (cursor > 0 && cursor < 10 && !hanbc(w, cursor - 1, 1)) {
        if (hanbc(w, cursor - 1, 0)) w.pbcsen(cursor - 1, ChosenCommand) = CmdAsleep;
        cursor += step;
    }
    if (cursor > 9) {
        w.ver(DialogId) = DlgMessage;
        btfcom(w);
    }
}

}  // namespace

void onBattleScreen(Window1& w, Activation& a) {
    const int h = a.code;
    if (h >= 20 && h <= 39) {
        a.redraw = btm1item(w, h - 20);
        return;
    }
    const int cursor = w.ddd(CommandCursor);
    int step = 0;
    if (cursor == 0) {
        if (h == 1) {
            clearChosenCommands(w);
            step = 1;
        } else if (h == 2) {
            clearChosenCommands(w);
            step = CursorFlightChosen;
        }
    } else if (cursor > 0 && cursor <= 20) {  // (the cursor passes 100 and 200 only inside the hand-over)
        const int member = cursor - 1;
        if (h == BackCode) {
            if (w.verd(SubTab) > 0) w.verd(SubTab) = 0;
            else step = -1;
        } else if (w.verd(SubTab) > 0) {
            if (h >= 100 && h <= 119) {
                w.pbcsen(member, ChosenTarget) = h - 100;
                w.verd(SubTab) = 0;
                step = 1;
            }
        } else {
            const int c = h - 100;
            w.pbcsen(member, ChosenCommand) = c;
            const int kind = ival(datcom(1, c));
            if (kind == TargetNone) {
                step = 1;
            } else if (kind == TargetOneMonster || kind == TargetOneAlly || kind == TargetFallenAlly) {
                w.verd(SubTab) = kind;
            } else if (kind == TargetAllMonsters) {
                w.pbcsen(member, ChosenTarget) = 101;
                step = 1;
            } else if (kind == TargetAllAllies) {
                w.pbcsen(member, ChosenTarget) = 100;
                step = 1;
            }
        }
    }
    if (step != 0) advance(w, step);
}

}  // namespace cw
