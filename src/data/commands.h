#pragma once
// The command table: every action of a battle (attack, guard, the spells of the
// spell books, the monsters' skills, flight) by command number (1..19, 21..36,
// 998, 999 "欠番" the empty action, 1000 the party's flight), and the MP a
// caster pays for one.
//
// A command record holds six 3-character fields: target kind, guard flag, speed
// bonus, MP cost, spell flag, sound number.

#include <string>

namespace cw {

class Window1;

// One text of command `cmd` (a number without an entry answers "" always):
//   0      the name;
//   -1     the description (spells only, else "");
//   -2     the battle-log tail that follows the actor's name;
//   1..6   record field n as stored ("011"), "" past the end of the record;
//   7 up   "";
//   below -2 the name.
std::string datcom(int field, int cmd);

// The MP that `actor` pays for `cmd`: the record's cost; a free command (and a
// number without an entry) costs 0. Otherwise the cost changes by the caster's
// spell-cost percent, truncated, and is at least 1. actor is a combatant slot
// 0..19 (percent from its equipment bonus pbcskill(actor, 7)) or 100 + roster
// row (percent summed from the items in pchad columns 11..19).
int datmagicMP(Window1& w, int actor, int cmd);

}  // namespace cw
