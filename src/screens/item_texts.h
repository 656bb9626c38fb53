#pragma once
// The short texts that say what an item does, built from its catalogue record
// each time they are shown.

#include <string>
#include <vector>

namespace cw {

class Window1;

// The bonus texts of an equipment item, in the order attack, defence, HP, MP,
// magic, speed ("攻+15", "HP+10"); for a spell book the one text "MP:" + its
// spell's cost. Empty for anything that is not equipment.
std::vector<std::string> ItemBonusTexts(Window1& w, int item);

// The effect text of an item: the special effect of equipment, the spell
// description of a spell book, or a consumable's uses and effect
// ("5回攻撃：単体【炎】"). "" when the item has none.
std::string ItemEffectText(Window1& w, int item);

// What ItemEffectText is built from. The effect text of equipment effect
// `code` with its value ("" for code 0 or below); and a consumable's text: its
// uses, then the template of effect `code` with `power` (the uses alone for a
// code without a template).
std::string equipmentEffectText(Window1& w, int code, int value);
std::string consumableEffectText(Window1& w, int uses, int code, int power);

}  // namespace cw
