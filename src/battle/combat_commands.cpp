// The effect of every combat command: attacks, spells and the monsters' skills.
#include "battle/actions.h"
#include "battle/battle_log.h"
#include "battle/executor.h"
#include "battle/targets.h"
#include "battle/turn_order.h"
#include "shell/game_window.h"
#include "shell/helpers.h"

namespace cw {
namespace {

// Equipment bonus entries that act on an attack.
constexpr int BonusSecondAttack = 0;
constexpr int BonusAilmentOnTarget = 4;
constexpr int BonusAilmentOnWearer = 5;
constexpr int BonusHit = 11;

// One btfnak call: target widening by group, power bonus, spread, damage kind, hit chance,
// critical chance (0 or below never rolls a critical) and retarget mode.
struct OneCall {
    int command, group, powerBonus, spread, kind, hitChance, criticalChance, retarget;
};

// Commands made of one damage or healing call on line 2. group 1 aims at the
// whole kind of the chosen target; a hit chance of -98 means 98 plus the hit bonus.
constexpr int HitWithBonus = -98;
constexpr OneCall OneCallCommands[] = {
    {4, 0, 25, 40, DmgFire, 999, -1, 0},
    {5, 0, 25, -10, DmgIce, 999, -1, 0},
    {6, 1, 25, 15, DmgThunder, 999, -1, 0},
    {7, 0, 70, 40, DmgFire, 999, -1, 0},
    {8, 0, 70, -10, DmgIce, 999, -1, 0},
    {9, 1, 70, 15, DmgThunder, 999, -1, 0},
    {10, 0, 20, 50, DmgHeal, 999, 0, 0},
    {11, 0, 60, 50, DmgHeal, 999, 0, 0},
    {12, 0, 20, 30, DmgHeal, 999, -1, 1},
    {13, 0, 60, 30, DmgHeal, 999, -1, 1},
    {25, 0, 0, 0, DmgMP, 999, -1, 0},
    {27, 0, 0, -30, DmgPhysical, 999, -1, 1},
    {28, 1, 0, 0, DmgPhysical, HitWithBonus, 5, 0},
    {29, 0, 0, 0, DmgPhysical, HitWithBonus, 5, 0},
    {32, 0, 200, 100, DmgFire, 999, -1, 0},
    {33, 0, 160, 40, DmgIce, 999, -1, 0},
    {35, 0, 200, 200, DmgPhysical, 98, 0, 0},
};

// One btijo call whose failures are logged: status, amount and roll chance.
struct AilmentCall {
    int command, status, amount, chance;
};

// Commands made of one ailment call on line 2, failures reported.
constexpr AilmentCall AilmentCommands[] = {
    {16, StatusMorale, 1, 100}, {17, StatusMorale, 4, 100}, {18, StatusCure, 0, 0},
    {21, StatusSleep, 1, 90},   {22, StatusSeal, 1, 90},    {23, StatusCurse, 1, 90},
    {24, StatusCurse, 2, 90},   {36, StatusSleep, 1, 90},
};

// btfnak's result is two bytes, the last surviving target's slot and its critical flag; callers
// read them only after checking that it is not empty.
int slotOf(const std::string& hit) { return static_cast<unsigned char>(hit[0]); }
int criticalOf(const std::string& hit) { return static_cast<unsigned char>(hit[1]); }

// Follow-ups fire only when the struck target survives, since a miss, a block or a kill leaves the
// result empty.
void attack(Window1& w, int actor, int target) {
    const int hitChance = 98 + w.pbcskill(actor, BonusHit);
    const std::string hit = btfnak(w, actor, target, 2, 0, 0, DmgPhysical, hitChance, 5, 0);
    if (hit.empty()) return;
    const int s = slotOf(hit);
    const int c = criticalOf(hit);
    // Only the first positive entry from 0 to 5 acts before the return; entries 1..3 pass their
    // own number as the damage kind.
    for (int entry = BonusSecondAttack; entry <= BonusAilmentOnWearer; ++entry) {
        const int v = w.pbcskill(actor, entry);
        if (v <= 0) continue;
        if (entry == BonusSecondAttack) btfnak(w, actor, s, 2, 0, 0, DmgPhysical, hitChance, 5, 1);
        else if (entry <= 3) btfnak(w, actor, s, 3 + c, v, -50, entry, 999, 0, 1);
        else if (entry == BonusAilmentOnTarget) btijo(w, 3 + c, s, v - 1, 1, 60, 1);
        else btijo(w, 3 + c, actor, v - 1, 1, 30, 1);
        return;
    }
}

void revive(Window1& w, int actor, int target, int power) {
    int line = 2;
    if (target >= 0 && target <= 19 && hanbc(w, target, 3)) {
        btkekkadai(w, 2, LogRevived, 0, 124, target, 0, 0);
        w.pbcsen(target, ShadowHP) = 1;
        line = 3;
    }
    btfnak(w, actor, target, line, power, 0, DmgHeal, 999, 0, 0);
}

void smoke(Window1& w, int actor, int target) {
    const std::string hit = btfnak(w, actor, target, 2, 0, -50, DmgPhysical, 98, 0, 0);
    if (hit.empty()) {
        // MarkedTarget holds the slot plus 1, and 0 after a miss.
        w.ddd(MarkedTarget) = 0;
        return;
    }
    const int s = slotOf(hit);
    btijo(w, 3, s, StatusSleep, 1, 100, 1);
    w.ddd(MarkedTarget) = s + 1;
}

void frost(Window1& w, int actor, int target) {
    const std::string list = btftage(w, target, 0);
    for (const char ch : list) {
        const int s = static_cast<unsigned char>(ch);
        const std::string hit = btfnak(w, actor, s, 2, 0, -60, DmgIce, 999, -1, 0);
        // Each listed slot takes its own ice hit, and the seal roll follows only if that slot
        // survived it.
        if (!hit.empty()) btijo(w, 3, s, StatusSeal, 1, 80, 1);
    }
    w.ddd(MarkedTarget) = 21;
}

void massRevival(Window1& w, int actor, int target) {
    // TargetParty revives over slots 0..9; any other code revives over 10..19.
    const int base = target == TargetParty ? 0 : 10;
    for (int s = base; s < base + 10; ++s) {
        if (!hanbc(w, s, 3)) continue;
        btkekkadai(w, 2, LogRevived, 0, 124, s, 0, 0);
        w.pbcsen(s, ShadowHP) = 1;
        btfnak(w, actor, s, 3, 150, 60, DmgHeal, 999, 0, 0);
    }
}

void monsterFlight(Window1& w, int actor) {
    // 80 % of the time the monster leaves, logged as a defeat row with code 1; otherwise the
    // failed-escape line is logged.
    if (w.rnd() * 100 < 80) btkekkadai(w, 2, LogDefeat, 1, 0, actor, 0, 0);
    else btkekkadai(w, 2, LogSystemLine, 6, 0, 0, 0, 0);
}

}  // namespace

void runCommandEffect(Window1& w, int actor, int command, int target) {
    // Both tables are searched before the switch, so a command listed in either table never
    // reaches it.
    for (const OneCall& c : OneCallCommands) {
        if (c.command != command) continue;
        // Group commands widen the chosen slot to its whole kind by adding TargetGroupBase.
        const int code = c.group ? target + TargetGroupBase : target;
        // E.g. a hit bonus of 4 gives a hit chance of 102.
        const int hitChance = c.hitChance == HitWithBonus ? 98 + w.pbcskill(actor, BonusHit) : c.hitChance;
        btfnak(w, actor, code, 2, c.powerBonus, c.spread, c.kind, hitChance, c.criticalChance, c.retarget);
        return;
    }
    for (const AilmentCall& c : AilmentCommands) {
        if (c.command != command) continue;
        btijo(w, 2, target, c.status, c.amount, c.chance, 0);
        return;
    }
    switch (command) {
    case CmdAttack: attack(w, actor, target); break;
    case 14: revive(w, actor, target, 20); break;
    case 15: revive(w, actor, target, 50); break;
    case 19:
        btijo(w, 2, target, StatusCure, 0, 0, 0);
        btijo(w, 2, target, StatusMorale, 1, 100, 0);
        break;
    case 26:
        btfnak(w, actor, target, 2, 0, 20, DmgPhysical, 999, -1, 0);
        btijo(w, 2, actor, StatusMorale, 3, 100, 0);
        break;
    case 30: smoke(w, actor, target); break;
    case 31: frost(w, actor, target); break;
    case 34: massRevival(w, actor, target); break;
    case CmdMonsterFlight: monsterFlight(w, actor); break;
    default: break;  // guard, watching, and numbers without an effect: the command line alone
    }
}

}  // namespace cw
