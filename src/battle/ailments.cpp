// Morale, curse, sleep, seal and cures.
#include "battle/battle_log.h"
#include "battle/executor.h"
#include "battle/targets.h"
#include "shell/game_window.h"
#include "shell/text.h"

namespace cw {
namespace {

// Ability whose level above 0 halves the chance of curse and of the statuses after it.
constexpr int AbilityAilmentGuard = 5;

int ailmentSound(int status) { return field("043/057/109/065/", status + 1); }

}  // namespace

// Rolls the status once for each slot that btftage lists for `code`, one byte per slot.
void btijo(Window1& w, int line, int code, int status, int amount, int chance, int silent) {
    if (status < StatusCure || status > StatusSeal) return;
    const std::string targets = btftage(w, code, 0);
    for (const char ch : targets) {
        const int t = static_cast<unsigned char>(ch);
        int c = chance;
        if (status >= StatusCurse) {
            // E.g. a chance of 90 against a rate of 50 gives 45, then half of that under the guard
            // ability.
            c = toInt(chance * w.pbcitai(t, status - 1) / 100.0);
            if (w.pbcab(t, AbilityAilmentGuard) > 0) c = toInt(c / 2.0);
        }
        const bool success = w.rnd() * 100 < c;
        const int morale = w.pbcijo(t, MoraleCurse);
        const int asleep = w.pbcijo(t, Asleep);
        const int sealed = w.pbcijo(t, Sealed);

        // Cure skips the roll; raised morale (MoraleCurse below 0) alone does not count as
        // something to cure.
        if (status == StatusCure) {
            if (morale > 0 || asleep > 0 || sealed > 0) btkekkadai(w, line, LogCured, 0, 0, t, 0, 0);
            else btkekkadai(w, line, LogSubjectLine, 13, 0, t, 0, 0);
            continue;
        }
        if (!success && silent != 0) continue;

        // A capped target gets the 'already' line whatever the roll; with silent 0, a failure logs
        // value 0, which datmess shows as no effect.
        if (status == StatusMorale && morale <= -3) btkekkadai(w, line, LogSubjectLine, 6, 0, t, 0, 0);
        else if (status == StatusCurse && morale >= 3) btkekkadai(w, line, LogSubjectLine, 7, 0, t, 0, 0);
        else if (status == StatusSleep && asleep >= 1) btkekkadai(w, line, LogSubjectLine, 8, 109, t, 0, 0);
        else if (status == StatusSeal && sealed >= 1) btkekkadai(w, line, LogSubjectLine, 9, 65, t, 0, 0);
        else if (success) btkekkadai(w, line, LogAilment, status, ailmentSound(status), t, amount, 0);
        else btkekkadai(w, line, LogAilment, status, 0, t, 0, 0);
    }
}

}  // namespace cw
