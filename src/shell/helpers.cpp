/*
 * Keeps parts of the game state consistent: screen switches, combatant tests, compaction of item
 * lists, clamped storage counts and the expedition reset. Each function reads and writes the game
 * object's arrays directly; knhreset uses knitemset and bagLast, so it clears use counts over the
 * same rows it compacts.
 */
#include "shell/helpers.h"

#include "shell/game_window.h"
#include "shell/text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace cw {

void btver(Window1& w, int n) {
    for (int i = 0; i < 10; ++i) w.verd(i) = 0;
    w.ver(ScreenCode) = n;
    w.ddd(PartyPanelMember) = -1;
    w.ddd(PartyPanelTab) = 0;
    w.sysd(FocusRow) = -1;
}

bool hanbc(Window1& w, int slot, int test) {
    if (w.pbcsta(slot, CombatantKind) <= 0) return false;
    switch (test) {
    case 0:
        return w.pbcsta(slot, HP) > 0;
    case 2:
        // A positive shadow HP survives; a zero or negative one is written back as 0.
        if (w.pbcsen(slot, ShadowHP) > 0) return true;
        w.pbcsen(slot, ShadowHP) = 0;
        return false;
    case 3:
        return w.pbcsta(slot, HP) < 1;
    default:
        return w.pbcsta(slot, HP) > 0 && w.pbcijo(slot, Asleep) == 0;
    }
}

namespace {

// Compacts rows 0..last of a two-column item list. The last index may come
// from a save file, so it is kept within the list's rows.
template <class List>
void compact(List& list, int last) {
    // A negative last skips both loops. Rows whose first column is <= 0 are dropped, and the rows
    // left over up to last take scratch's zero pairs; for example, rows (5,1), (0,0), (7,2) become
    // (5,1), (7,2), (0,0).
    last = std::min(last, static_cast<int>(List::kExtents[0]) - 1);
    std::array<std::pair<i32, i32>, 100> scratch{};
    int count = 0;
    for (int i = 0; i <= last; ++i)
        if (list(i, 0) > 0) scratch[static_cast<std::size_t>(count++)] = {list(i, 0), list(i, 1)};
    for (int i = 0; i <= last; ++i) {
        list(i, 0) = scratch[static_cast<std::size_t>(i)].first;
        list(i, 1) = scratch[static_cast<std::size_t>(i)].second;
    }
}

}  // namespace

int bagLast(Window1& w) { return std::min<int>(w.ptd(BagLastIndex), 15); }

void knitemset(Window1& w, int mode) {
    if (mode == 0) compact(w.pfukuro, bagLast(w));
    else if (mode == 1) compact(w.ptakara, w.ptd(LootLastIndex));
}

void btitemget(Window1& w, int item, int n) {
    // An item number read from a save file may lie outside the storage.
    if (item < 0 || item > 999) return;
    // The sum is taken in 64 bits so a large n cannot overflow before the clamp; for example, 95 +
    // 10 gives 99 and 3 - 5 gives 0.
    const i32 count = std::clamp<std::int64_t>(static_cast<std::int64_t>(w.pshoji(item)) + n, 0, 99);
    w.pshoji(item) = count;
}

bool storageFull(Window1& w, int item) {
    if (item <= 0 || item > 999) return false;
    return w.pshoji(item) >= 99;
}

void knhreset(Window1& w) {
    w.ddd(TipsPage) = toInt(w.rnd() * 6);
    knitemset(w, 0);
    const int lastBagRow = bagLast(w);
    for (int i = 0; i <= lastBagRow; ++i) w.pfukuro(i, UsesSpent) = 0;
    w.mxy(Facing) = 1;
    w.mxy(Floor) = 0;
    w.mxy(PosX) = 0;
    w.mxy(PosY) = 14;
    for (int floor = 0; floor < 10; ++floor)
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y) {
                const i32 event = w.mdat2(floor, PlaneCellEvent, x, y);
                // Cells with event 8 or 9 always start at state 0; any other cell gets toInt(draw
                // * 10) / 9, which is 1 only when toInt yields 9 and 0 for 0..8.
                if (event == 8 || event == 9) w.mdat2(floor, PlaneCellEventState, x, y) = 0;
                else w.mdat2(floor, PlaneCellEventState, x, y) = toInt(w.rnd() * 10) / 9;
            }
}

}  // namespace cw
