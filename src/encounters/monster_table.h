#pragma once
// The built-in monster table: 23 entries, from the first floor's monsters to
// the guardian (100) and the fallback monster (255).

#include "platform/picture.h"

#include <array>
#include <span>

namespace cw {

class Window1;

struct MonsterBonus {
    int index;  // EquipBonus index
    int value;
};

struct MonsterRecord {
    int code;
    const char* name;
    int level;               // fed to the growth formula
    const char* growth;      // six 2-digit grades: HP, MP, attack, defence, magic, speed
    int rewardExp;
    int rewardGold;
    Picture* (*picture)(Window1&);  // the resource picture the sprite is cut from
    int sourceX;             // left edge of the sprite in its picture (top is 0)
    int width;
    int height;
    const char* dropTable;   // three "threshold-item" pairs
    const char* defaultActions;
    const char* conditions;  // up to four 3-digit condition codes
    std::array<const char*, 4> conditionalActions;  // one per condition
    std::array<int, 4> elementDamage;  // physical, fire, ice, thunder (percent)
    std::array<int, 3> ailmentChance;  // curse, sleep, seal (percent)
    int bonusCount;
    std::array<MonsterBonus, 2> bonuses;  // EquipBonus values over the monster defaults
};

// Every entry, in code order.
std::span<const MonsterRecord> monsterTable();
// The entry of a monster code, or nullptr.
const MonsterRecord* findMonster(int code);

}  // namespace cw
