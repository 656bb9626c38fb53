#pragma once
// Character statistics and growth: an adventurer's six statistics with and
// without equipment, usable spell slots and equip permissions (datsta); the
// growth formula shared by adventurers and monsters (datsset); the experience
// curve (datlvup). Nothing is cached: every call reads the roster afresh.
//
// Statistics in order: 0 HP, 1 MP, 2 attack, 3 defence, 4 magic, 5 speed.

namespace cw {

class Window1;

// A number of roster row `row` (its job set):
//   0..5     statistic s with the bonuses of the three equipped items (no bounds:
//            a negative bonus may take it below zero);
//   7        number of spell slots the job can use;
//   10..15   base statistic s - 10 from job and level (HP x 1.5, truncated);
//   100..139 1 if the adventurer may equip category selector - 100 (by job, or
//            by the equip ability that permits the category), else 0.
// Any other selector answers 0.
int datsta(Window1& w, int selector, int row);

// The statistic that growth grade `grade` gives at `level`:
// Int(grade + 8 + (56 grade + 143 + 3 level + 1.2 grade + 1.2 level) x level / 200),
// in double precision in that order, truncated once at the end.
int datsset(int level, int grade);

// The total experience at which an adventurer of `level` rises to the next
// level; -1 from level 20 (the highest) up; 0 for level 0 or below.
int datlvup(int level);

}  // namespace cw
