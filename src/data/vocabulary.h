#pragma once
// The shared vocabulary: names, labels and short code lists that several
// painters and text builders need, the four help pages of the map tool and the
// six tips pages of the town screen.

#include <string>

namespace cw {

class Window1;

// The text of vocabulary kind `kind`, entry `index`:
//   0  stat 0..5: statistic name ("ＨＰ" .. "速度")
//   1  EquipCategory: category name ("短剣", "剣", ... "弱術")
//   2  -1..3: goods group ("道具", then the equipment slot kinds "武器" .. "魔法")
//   5  facing 0..3: direction ("東", "北", "西", "南")
//   6  0..4: group letter "A" .. "E"
//   7  palette slot 0..10: two-digit object icon number; "" past the list
//   8  EquipCategory 0..34: two-digit ability permitting the category ("00" =
//      none); "" past the list (reads as 0)
//   9  EquipEffect: effect label
//  10  StatusCode 0..3: status name
//  11  0..1: attack form ("同種攻撃", "全体攻撃")
//  13  stat 0..5: short stat label ("HP", "MP", "攻" ..)
//  14  0..2: character-sheet tab label ("Equip", "Spell", "Skill")
//  15  ElementCode 0..3: element name
//  16  any power value: magnitude word ("微" up to 10, "小", "中", "大", "特大" above 40)
//  17  line 0..10 of the map-tool help page ddd(MapHelpPage); "" for a blank line
//      or a page outside 0..3
// 100..105  line 0..2 of the town tips page kind - 100
// Any other kind or index answers "※エラー※" + kind + "/" + index (kinds 7, 8,
// 16 and 17 never do). Reads nothing but ddd(MapHelpPage); changes nothing.
std::string datstr(Window1& w, int kind, int index);

}  // namespace cw
