// The action executor: the next runnable row of the action queue, computed
// into a fresh battle log.
#include "battle/executor.h"

#include "battle/actions.h"
#include "battle/battle_log.h"
#include "battle/turn_order.h"
#include "data/commands.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace cw {
namespace {

constexpr int QueueRows = 20;

// The combat path of a command row: sleep, seal and MP checks, the command
// line, the MP payment and the command's effect.
void runCommand(Window1& w, int actor, int command, int target) {
    if (w.pbcijo(actor, Asleep) > 0) {
        if (w.rnd() * 100 < 20) {
            btkekkadai(w, 1, LogSubjectLine, 0, 109, actor, 0, 0);
        } else {
            btkekkadai(w, 1, LogSubjectLine, 1, 0, actor, 0, 0);
            w.pbcijo(actor, Asleep) = 0;
        }
        return;
    }
    if (ival(datcom(5, command)) == 1 && w.pbcijo(actor, Sealed) > 0) {
        btkekkadai(w, 1, LogCommandLine, command, 0, actor, 0, 0);
        btkekkadai(w, 2, LogSystemLine, 10, 65, 0, 0, 0);
        return;
    }
    const int cost = datmagicMP(w, actor, command);
    if (ival(datcom(4, command)) > 0 && w.pbcsta(actor, MP) < cost) {
        btkekkadai(w, 1, LogCommandLine, command, 0, actor, 0, 0);
        btkekkadai(w, 2, LogSystemLine, 11, 0, 0, 0, 0);
        return;
    }
    btkekkadai(w, 1, LogCommandLine, command, ival(datcom(6, command)), actor, 0, 0);
    w.pbcsta(actor, MP) -= cost;
    runCommandEffect(w, actor, command, target);
}

}  // namespace

void btfms(Window1& w) {
    for (int s = 0; s < 20; ++s) w.pbcsen(s, ShadowHP) = w.pbcsta(s, HP);
    clearBattleLog(w);

    int& cursor = w.ddd(ActionCursor);
    if (cursor < 0 || cursor >= QueueRows) return;
    if (w.pcom(cursor, QueueActor) != SystemActor) {
        while (cursor < QueueRows - 1) {
            const int actor = w.pcom(cursor, QueueActor);
            // A system row further on (none is ever written there) stops the search too.
            if (actor < 0 || actor >= SystemActor) break;
            const bool passOver = !hanbc(w, actor, 0) ||
                                  (w.pcom(cursor, QueueCommand) == CmdAsleep && w.pbcijo(actor, Asleep) == 0);
            if (!passOver) break;
            ++cursor;
        }
    }
    const int actor = w.pcom(cursor, QueueActor);
    if (actor < 0) return;
    const int command = w.pcom(cursor, QueueCommand);
    const int target = w.pcom(cursor, QueueTarget);
    if (actor == SystemActor) {
        if (command >= SysFlight && command <= SysUnawareMessage) runSystemAction(w, command, target);
        else if (command >= SysBagItemBase && command < SysBagItemBase + 20)
            runItemAction(w, command - SysBagItemBase, target);
    } else if (actor < SystemActor && command < SysFlight) {
        runCommand(w, actor, command, target);
    }
    ++cursor;
}

}  // namespace cw
