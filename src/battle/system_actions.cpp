// The system actions of a battle: the party's flight, the victory with its
// experience, levels and gold, and the opening messages.
#include "battle/actions.h"
#include "battle/battle_log.h"
#include "battle/turn_order.h"
#include "data/achievements.h"
#include "data/stats.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/text.h"

#include <algorithm>
#include <cstdint>

namespace cw {
namespace {

constexpr int AbilityMoreExp = 9;
constexpr int AbilityMoreGold = 10;
constexpr int TopLevel = 20;

void flight(Window1& w, int certain) {
    btkekkadai(w, 1, LogSystemLine, 5, 5, 0, 0, 0);
    const bool away = w.rnd() * 100 < 70;
    if (away || certain == 1) btkekkadai(w, 1, LogBattleEnd, EndEscaped, 0, 0, 0, 0);
    else btkekkadai(w, 2, LogSystemLine, 6, 0, 0, 0, 0);
}

// Ability levels come from save files: the sum is formed in 64 bits.
std::int64_t partyAbilitySum(Window1& w, int ability) {
    std::int64_t sum = 0;
    for (int s = 0; s < 3; ++s) sum += w.pbcab(s, ability);
    return sum;
}

void victory(Window1& w) {
    datjissekiFloor(w, FloorFiveWins);
    datjissekiFloor(w, FloorZeroTurn);
    datjissekiFloor(w, FloorPartyOfOne);
    datjisseki(w, -1, 32);

    btkekkadai(w, 1, LogSystemLine, 4, 16, 0, 0, 0);
    const std::int64_t expPercent = 100 + 20 * partyAbilitySum(w, AbilityMoreExp);
    const int exp = toInt(static_cast<double>(w.pgekiha(SpoilsExp) * expPercent) / 100);
    btkekkadai(w, 2, LogSubjectLine, 5, 0, exp, 0, 0);

    bool anyLevelUp = false;
    for (int s = 0; s < 3; ++s) {
        if (!hanbc(w, s, 0)) continue;
        const int row = w.ptd(PartySlot0 + s);
        if (row < 0 || row > 9) continue;
        const std::int64_t total = static_cast<std::int64_t>(w.pchad(row, RosterExperience)) + exp;
        w.pchad(row, RosterExperience) = static_cast<i32>(std::min<std::int64_t>(total, INT32_MAX));
        int level = w.pchad(row, RosterLevel);
        // Every level below 1 (only a damaged save has one) needs nothing to leave,
        // so the climb through them ends at 0 whenever it starts: one step, not
        // up to two thousand million.
        if (level < 0 && datlvup(level) <= w.pchad(row, RosterExperience)) level = 0;
        while (level < TopLevel && datlvup(level) <= w.pchad(row, RosterExperience)) ++level;
        if (level > w.pchad(row, RosterLevel)) {
            if (!anyLevelUp) btkekkadai(w, 3, LogSystemLine, -1, 0, 0, 0, 0);
            anyLevelUp = true;
            w.pchad(row, RosterLevel) = level;
            btkekkadai(w, 3, LogSubjectLine, 4, 68, s, level, 0);
        }
    }
    datjisseki(w, -1, 33);
    datjisseki(w, -1, 34);

    const std::int64_t goldPercent = 100 + 30 * partyAbilitySum(w, AbilityMoreGold);
    const int gold = toInt(static_cast<double>(w.pgekiha(SpoilsGold) * goldPercent) / 100);
    btkekkadai(w, 3, LogGold, 0, 35, gold, 0, 0);
    btkekkadai(w, 1, LogBattleEnd, EndVictory, 0, 0, 0, 0);
}

}  // namespace

void runSystemAction(Window1& w, int action, int target) {
    switch (action) {
    case SysFlight: flight(w, target); break;
    case SysVictory: victory(w); break;
    case SysAmbushMessage: btkekkadai(w, 1, LogSystemLine, 13, 83, 0, 0, 0); break;
    case SysUnawareMessage: btkekkadai(w, 1, LogSystemLine, 14, 0, 0, 0, 0); break;
    default: break;
    }
}

}  // namespace cw
