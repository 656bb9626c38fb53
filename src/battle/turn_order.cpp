// A battle turn: the monsters' choices and the speed order of every action.
#include "battle/turn_order.h"

#include "battle/executor.h"
#include "battle/targets.h"
#include "data/commands.h"
#include "encounters/encounters.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/text.h"

#include <array>

namespace cw {
namespace {

// Ability index: each level adds 7 to the speed roll in btfcom.
constexpr int AbilitySpeedUp = 4;

// Target kinds of a command record.
constexpr int TargetOneOpponent = 1, TargetOneAlly = 4, TargetAllOpponents = 5, TargetAllAllies = 6,
              TargetMarked = 8;

// Tests one condition code from a monster's ConditionList. Code 3 compares MP with the record
// field 4 value of the first command in the k-th conditional list. Code 7 needs MarkedTarget
// between 1 and 20, naming slot MarkedTarget - 1, to pass hanbc. Code 10 also needs a 15 percent
// roll. Unknown codes never hold.
bool conditionHolds(Window1& w, int s, int code, int k) {
    switch (code) {
    // Half of MaxHP is taken as a double, so 50 HP out of 101 still counts (50 <= 50.5).
    case 1: return w.pbcsta(s, HP) <= w.pbcsta(s, MaxHP) / 2.0;
    case 2: return w.pbcijo(s, MoraleCurse) > 0;
    case 3: {
        const int first = field(w.pbct(s, ConditionalActions0 + k), 1);
        return ival(datcom(4, first)) <= w.pbcsta(s, MP);
    }
    case 4: return w.pbcsta(s, MP) == w.pbcsta(s, MaxMP);
    case 5: return w.pbcijo(s, MoraleCurse) <= -3;
    case 6: return w.pbcijo(s, Sealed) > 0;
    case 7: {
        const int mark = w.ddd(MarkedTarget);
        return mark >= 1 && mark <= 20 && hanbc(w, mark - 1, 0);
    }
    case 8: return w.ddd(MarkedTarget) == 21;
    case 9: return w.pbcijo(s, MoraleCurse) <= -1;
    case 10: {
        bool fallen = false;
        for (int m = 10; m < 20; ++m) fallen = fallen || hanbc(w, m, 3);
        return fallen && w.rnd() * 100 < 15;
    }
    default: return false;
    }
}

// The action list of an awake monster for this turn.
std::string chooseList(Window1& w, int s) {
    // The first of the four conditions that holds picks its list. The conditions sit as 3-digit
    // codes at positions 1, 5, 9 and 13.
    const std::string& conditions = w.pbct(s, ConditionList);
    for (int k = 0; k < 4; ++k) {
        const int code = ival(mid(conditions, 4 * k + 1, 3));
        if (conditionHolds(w, s, code, k)) return w.pbct(s, ConditionalActions0 + k);
    }
    return w.pbct(s, DefaultActions);
}

void monsterChoice(Window1& w, int s) {
    int command = knrnd3(w, chooseList(w, s), 4);
    // A draw of 0 falls back to a plain attack.
    if (command == 0) command = CmdAttack;
    w.pbcsen(s, ChosenCommand) = command;
    switch (ival(datcom(1, command))) {
    case TargetOneOpponent: w.pbcsen(s, ChosenTarget) = btfsel(w, 0, 0); break;
    case TargetOneAlly:
        // Half the time the target is a random ally; otherwise it is one of the allies with the
        // greatest HP loss.
        w.pbcsen(s, ChosenTarget) = w.rnd() * 2 < 1 ? btfsel(w, 10, 0) : btfsel(w, 10, -1);
        break;
    case TargetAllOpponents: w.pbcsen(s, ChosenTarget) = TargetParty; break;
    case TargetAllAllies: w.pbcsen(s, ChosenTarget) = TargetMonsters; break;
    // MarkedTarget counts slots from 1, so subtracting 1 gives the slot, and no mark (0) gives -1.
    case TargetMarked: w.pbcsen(s, ChosenTarget) = w.ddd(MarkedTarget) - 1; break;
    default: break;  // no target: the previous one stays
    }
}

}  // namespace

void btfcomR(Window1& w) {
    w.ddd(ActionCursor) = 0;
    for (int r = 0; r < 20; ++r) w.pcom(r, QueueActor) = -1;
    for (int s = 0; s < 20; ++s) w.pbcsen(s, 6) = 0;
    for (int i = 0; i < 10; ++i) w.mess(i).clear();
}

// Monster choices are made before the turn's counters are reset and the queue is emptied. Then
// every combatant with a command gets a speed roll, and the queue fills fastest first.
void btfcom(Window1& w) {
    if (w.ddd(MonstersUnaware) == 0) {
        for (int s = 10; s < 20; ++s) {
            if (hanbc(w, s, 1)) monsterChoice(w, s);
            else if (hanbc(w, s, 0)) w.pbcsen(s, ChosenCommand) = CmdAsleep;
        }
    }

    w.ddd(MarkedTarget) = 0;
    w.ddd(TurnCounter) += 1;
    w.ddd(PartyPanelMember) = -1;
    w.ddd(ItemsUsedThisTurn) = 0;

    btfcomR(w);

    std::array<int, 20> speed{};
    for (int s = 0; s < 20; ++s) {
        speed[s] = -1;
        const int command = w.pbcsen(s, ChosenCommand);
        if (command <= 0) continue;
        // The guard flag comes from record field 2 and is set as soon as the command is known,
        // before any sorting.
        w.pbcsen(s, GuardFlag) = ival(datcom(2, command));
        // The speed roll is the combatant's speed plus a random 0 to 20 plus the command's bonus
        // from field 3.
        speed[s] = toInt(w.pbcsta(s, Speed) + w.rnd() * 20 + ival(datcom(3, command)));
        const int level = w.pbcab(s, AbilitySpeedUp);
        if (level > 0) speed[s] = clampInt32(speed[s] + 7 * std::int64_t{level});
    }

    int row = 0;
    // An ambush message or the flight takes row 0, so it runs before any combatant acts. Flight
    // passes MonstersUnaware as its certain flag.
    if (w.ddd(CommandCursor) >= CursorAmbushTurn) {
        w.pcom(0, QueueActor) = SystemActor;
        w.pcom(0, QueueCommand) = SysAmbushMessage;
        row = 1;
    } else if (w.ddd(CommandCursor) >= CursorFlightChosen) {
        w.pcom(0, QueueActor) = SystemActor;
        w.pcom(0, QueueCommand) = SysFlight;
        w.pcom(0, QueueTarget) = w.ddd(MonstersUnaware);
        row = 1;
    }
    // Sorting works by repeatedly taking the maximum. Only a strictly faster slot replaces best,
    // so ties go to the lowest slot. Slots without a command keep -1, and the loop ends when only
    // those remain.
    for (; row < 20; ++row) {
        int best = 0;
        for (int s = 1; s < 20; ++s)
            if (speed[s] > speed[best]) best = s;
        if (speed[best] < 0) break;
        w.pcom(row, QueueActor) = best;
        w.pcom(row, QueueCommand) = w.pbcsen(best, ChosenCommand);
        w.pcom(row, QueueTarget) = w.pbcsen(best, ChosenTarget);
        speed[best] = -1;
    }

    // Row 0 is computed at once. CommandCursor and MonstersUnaware are cleared only after their
    // effect is already written in the queue.
    w.anhs(AutoPhase) = 2;
    btfms(w);
    w.ddd(CommandCursor) = 0;
    w.ddd(MonstersUnaware) = 0;
}

}  // namespace cw
