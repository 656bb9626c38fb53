#pragma once
// The action executor: one queued action at a time into the battle log, with
// the damage and healing formula and the ailment rules it uses.

#include <string>

namespace cw {

class Window1;

// Damage kinds of btfnak.
inline constexpr int DmgPhysical = 0;
inline constexpr int DmgFire = 1;
inline constexpr int DmgIce = 2;
inline constexpr int DmgThunder = 3;
inline constexpr int DmgMP = 9;
inline constexpr int DmgHeal = 10;

// Status codes of btijo (-1 cures).
inline constexpr int StatusCure = -1;
inline constexpr int StatusMorale = 0;
inline constexpr int StatusCurse = 1;
inline constexpr int StatusSleep = 2;
inline constexpr int StatusSeal = 3;

// Runs the next runnable row of the action queue into a fresh battle log;
// writes no row when the queue is used up.
void btfms(Window1& w);

// Damage, MP damage or healing of `actor` (-1: none, an item) on targetCode.
// Writes the rows of every target and lowers their ShadowHP. Returns the
// HitResult: Chr(slot) + Chr(critical) of the last target hit and left
// standing, or "" when there is none.
std::string btfnak(Window1& w, int actor, int targetCode, int line, int powerBonus, int spread,
                   int kind, int hitChance, int criticalChance, int retargetMode);

// Morale, curse, sleep, seal (status 0..3) or a cure (-1) on targetCode:
// one roll per target against its resistance; silent 1 writes nothing for a
// failed roll.
void btijo(Window1& w, int line, int code, int status, int amount, int chance, int silent);

}  // namespace cw
