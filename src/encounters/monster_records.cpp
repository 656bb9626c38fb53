#include "encounters/encounters.h"
#include "encounters/monster_table.h"

#include "data/catalogue.h"
#include "shell/drawing.h"
#include "shell/game_window.h"
#include "shell/resources.h"
#include "shell/text.h"

namespace cw {
namespace {

inline constexpr int SheetCellWidth = 180;
inline constexpr int SheetCellHeight = 200;
inline constexpr int CriticalBonus = 10;
inline constexpr int GuardianCode = 100;

}  // namespace

void dsetmon(Window1& w, int slot, int code) {
    const int s = slot;

    // Defaults every monster starts from. The action lists are cleared too, so
    // no monster inherits the lists of whatever stood in this slot before.
    w.pbcsta(s, CombatantKind) = code;
    for (int e = 0; e <= 3; ++e) w.pbcztai(s, e) = 100;
    for (int a = 0; a <= 2; ++a) w.pbcitai(s, a) = 100;
    for (int a = 0; a <= 49; ++a) w.pbcab(s, a) = 0;
    for (int b = 0; b <= 19; ++b) w.pbcskill(s, b) = 0;
    w.pbcskill(s, CriticalBonus) = -5;
    for (int c = ConditionalActions0; c <= ConditionList; ++c) w.pbct(s, c) = "";

    int level = 0;
    std::string growth;
    if (const MonsterRecord* m = findMonster(code)) {
        w.pbct(s, CombatantName) = m->name;
        w.pbct(s, DropTable) = m->dropTable;
        for (int k = 0; k < 4; ++k) w.pbct(s, ConditionalActions0 + k) = m->conditionalActions[k];
        w.pbct(s, DefaultActions) = m->defaultActions;
        w.pbct(s, ConditionList) = m->conditions;
        w.pbcori(s, SpriteWidth) = m->width;
        w.pbcori(s, SpriteHeight) = m->height;
        w.pbcori(s, SpriteTop) = SheetCellHeight - m->height;
        w.pbcori(s, RewardExp) = m->rewardExp;
        w.pbcori(s, RewardGold) = m->rewardGold;
        level = m->level;
        growth = m->growth;
        for (int e = 0; e <= 3; ++e) w.pbcztai(s, e) = m->elementDamage[e];
        for (int a = 0; a <= 2; ++a) w.pbcitai(s, a) = m->ailmentChance[a];
        for (int b = 0; b < m->bonusCount; ++b) w.pbcskill(s, m->bonuses[b].index) = m->bonuses[b].value;

        // The sprite: a black cell, then the monster's rectangle at its top left
        // (a sprite wider than the cell runs into the next one).
        const int cellX = (s - 10) * SheetCellWidth;
        knnuri(w, cellX, 0, SheetCellWidth, SheetCellHeight, SpriteSheet, FillBlack);
        drawPictureCell(w, SpriteSheet, m->picture(w), cellX, 0, m->width, m->height,
                        m->sourceX, 0, m->width, m->height);

        if (code == GuardianCode) w.ddd(MarkedTarget) = 0;
    }

    // Statistics from the level and the six growth grades.
    auto grade = [&](int n) { return field(growth, n, 2); };
    const int hpBase = toInt(datsset(level, grade(1)) * 1.7);
    w.pbcsta(s, MaxHP) = toInt(static_cast<double>(hpBase * (100 + 3 * level)) / 100);
    w.pbcsta(s, HP) = w.pbcsta(s, MaxHP);
    w.pbcsta(s, MaxMP) = datsset(level, grade(2));
    w.pbcsta(s, MP) = w.pbcsta(s, MaxMP);
    w.pbcsta(s, Attack) = 2 * datsset(level, grade(3));
    w.pbcsta(s, Defence) = toInt(datsset(level, grade(4)) * 1.8);
    w.pbcsta(s, Magic) = 2 * datsset(level, grade(5));
    w.pbcsta(s, Speed) = datsset(level, grade(6));
}

}  // namespace cw
