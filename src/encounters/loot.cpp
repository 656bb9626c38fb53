/*
 * Fills the found-items list with loot. dsettakara clears the old entries and picks a LootPlan by
 * kind and floor. It builds three item pools from floor-relative treasure codes, then draws each
 * item from the top, middle or base pool by a percent roll. Battle loot also appends the positive
 * spoils recorded in pgekiha after the drawn items.
 */
#include "encounters/encounters.h"

#include "data/catalogue.h"
#include "shell/game_window.h"
#include "shell/text.h"

#include <algorithm>

namespace cw {
namespace {

inline constexpr int FoundSlots = 30;

// What one kind of loot draws from: how many items, the three pools by their
// treasure codes relative to the floor (-1: no such pool; a second code joins
// its list to the first), and the percent bounds of the top and middle pools.
struct LootPlan {
    int minItems;
    int spread;
    int base[2];
    int middle[2];
    int top[2];
    int topBelow;
    int middleBelow;
};

constexpr LootPlan kChest1{2, 4, {1, 2}, {11, 12}, {-1, -1}, 5, 30};
constexpr LootPlan kChest2{3, 4, {1, 2}, {11, 12}, {21, 22}, 15, 65};
constexpr LootPlan kChest3Deep{6, 2, {101, 102}, {111, 112}, {121, 122}, 20, 70};  // floor index 2
constexpr LootPlan kChest3{2, 2, {0, -1}, {1, -1}, {-1, -1}, 0, 50};
constexpr LootPlan kBattle{1, 3, {1, 2}, {11, 12}, {21, 22}, 5, 30};
constexpr LootPlan kStrongBattle{1, 2, {101, 102}, {111, 112}, {121, 122}, 5, 30};

const LootPlan* planFor(int kind, int floor) {
    switch (kind) {
    case LootChest1: return &kChest1;
    case LootChest2: return &kChest2;
    case LootChest3: return floor == 2 ? &kChest3Deep : &kChest3;
    case LootBattle: return &kBattle;
    case LootStrongBattle: return &kStrongBattle;
    default: return nullptr;
    }
}

std::string pool(const int (&codes)[2], int floorBase) {
    std::string s;
    for (int c : codes)
        if (c >= 0) s += dattakara2(floorBase + c);
    return s;
}

}  // namespace

void dsettakara(Window1& w, int kind) {
    // Only entries up to LootLastIndex are cleared, capped at the last of the 30 slots.
    const int last = std::min<int>(w.ptd(LootLastIndex), FoundSlots - 1);
    for (int i = 0; i <= last; ++i) w.ptakara(i, FoundItem) = 0;

    const LootPlan* plan = planFor(kind, w.mxy(Floor));
    // An unknown kind leaves the cleared list empty.
    if (!plan) return;
    // Codes are offset by 100 per floor: on floor 1, a strong battle's base pool joins
    // dattakara2(201) and dattakara2(202).
    const int floorBase = 100 * w.mxy(Floor);
    const std::string base = pool(plan->base, floorBase);
    const std::string middle = pool(plan->middle, floorBase);
    const std::string top = pool(plan->top, floorBase);

    const bool battle = kind == LootBattle || kind == LootStrongBattle;
    // kChest1 draws toInt(2 + rnd*4) items; a battle adds five more when rnd*10 falls below 1.
    int count = toInt(plan->minItems + w.rnd() * plan->spread);
    if (battle && w.rnd() * 10 < 1) count += 5;

    for (int i = 0; i < count; ++i) {
        const int r = toInt(w.rnd() * 100);
        const std::string* from = &base;
        // A roll below topBelow takes the top pool, below middleBelow the middle, and otherwise
        // the base. An empty pool is passed over, so kChest1, which has no top pool, sends a roll
        // of 3 to the middle.
        if (!top.empty() && r < plan->topBelow)
            from = &top;
        else if (!middle.empty() && r < plan->middleBelow)
            from = &middle;
        w.ptakara(i, FoundItem) = knrnd3(w, *from, 4);
        w.ptakara(i, FoundUsesSpent) = 0;
    }

    if (!battle) return;
    int next = count;
    // Positive spoils are packed after the drawn items in order, without gaps.
    for (int j = SpoilsDrop0; j <= 9; ++j) {
        if (w.pgekiha(j) <= 0) continue;
        w.ptakara(next, FoundItem) = w.pgekiha(j);
        w.ptakara(next, FoundUsesSpent) = 0;
        ++next;
    }
}

}  // namespace cw
