/*
 * Derives an adventurer's numbers from the roster. The row's job grades go through datsset to make
 * the base values, the equipped items' record bonuses are added on top, and equip permission comes
 * from the job or from a learned ability.
 */
#include "data/stats.h"

#include "data/items.h"
#include "data/jobs.h"
#include "data/vocabulary.h"
#include "shell/game_window.h"
#include "shell/text.h"

namespace cw {

// Example: level 1 and grade 5 give a = 13, c = 432, d = 433.2 and e = 2.166, so the result is 15.
int datsset(int level, int grade) {
    const double a = grade + 8.0;
    const double b = 56.0 * grade + 143.0 + 3.0 * level;  // whole numbers, exact in a double
    const double c = b + 1.2 * grade;
    const double d = c + 1.2 * level;
    const double e = d * level / 200.0;
    return toInt(a + e);
}

int datlvup(int level) {
    if (level >= 20) return -1;
    i32 total = 0;
    // Level 1 adds 2 x 4 x 5 = 40 and level 2 adds 2 x 6 x 7 = 84, so datlvup(2) is 124.
    for (i32 i = 1; i <= level; ++i) total += 2 * (i * i - i + 4) * (2 * i + 3);
    return total;
}

int datsta(Window1& w, int selector, int row) {
    const int job = w.pchad(row, RosterJob);
    if (selector >= 0 && selector <= 5) {
        i32 v = datsta(w, 10 + selector, row);
        for (int k = 0; k < 3; ++k) {
            const int item = w.pchad(row, EquipSlot0 + k);
            // Item fields 3..8 hold the HP..speed bonuses, so statistic s reads field s + 3. An
            // empty slot (0) is skipped.
            if (item > 0) v = toInt(static_cast<double>(v) + ival(datitem(selector + 3, item)));
        }
        return v;
    }
    if (selector == 7) return ival(datjob(7, job));
    if (selector >= 10 && selector <= 15) {
        const int s = selector - 10;
        const int grade = ival(datjob(s + 1, job));
        i32 v = datsset(w.pchad(row, RosterLevel), grade);
        if (s == 0) v = toInt(v * 1.5);
        return v;
    }
    if (selector >= 100 && selector <= 139) {
        const int category = selector - 100;
        const int permitted = ival(datjob(100 + category, job));
        // For categories 35..39 the ability list is past its end and reads 0, and the job string
        // also reads 0 there.
        const int ability = ival(datstr(w, 8, category));
        if (ability > 0 && w.pchaab(row, ability) > 0) return 1;
        return permitted;
    }
    return 0;
}

}  // namespace cw
