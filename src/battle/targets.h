#pragma once
// Target codes and target lists.
//
// TargetCode: 0..19 one slot; 20..39 every standing combatant of the same kind
// on the side of slot code - 20; 100 the whole party; 101 all monsters;
// anything else nobody. A TargetList is a byte string, one byte per slot.
// A combatant is standing while it is present and its ShadowHP is above 0.

#include <string>

namespace cw {

class Window1;

inline constexpr int TargetParty = 100;
inline constexpr int TargetMonsters = 101;
inline constexpr int TargetGroupBase = 20;

// The standing combatants a target code names. keep 0 replaces a fallen single
// target (or group reference) by a random standing one of its side; any other
// keep gives an empty list instead.
std::string btftage(Window1& w, int code, int keep);

// One random slot of the side of `side` (below 10 the party, else the
// monsters), or -1 when there is none (then nothing is drawn). mode -1: among
// the alive slots with the greatest HP loss; any other mode: among the slots
// passing hanbc(slot, mode), a party slot with "みんなの盾" four times over.
int btfsel(Window1& w, int side, int mode);

}  // namespace cw
