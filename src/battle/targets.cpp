/*
 * Turns target codes into byte strings of slots and draws random slots during a battle. btftage
 * keeps a single target that still stands; with keep 0 it replaces a fallen one with a random
 * standing slot of its side drawn by btfsel. Group codes expand to every standing combatant that
 * shares the reference slot's kind. btfsel fills a bag of candidate slots, where repeats act as
 * weights, and knrnd draws from it.
 */
#include "battle/targets.h"

#include "encounters/encounters.h"
#include "shell/game_window.h"
#include "shell/helpers.h"

namespace cw {
namespace {

// The ability that draws the monsters' blows: "みんなの盾".
constexpr int AbilityShield = 7;

bool standing(Window1& w, int slot) { return hanbc(w, slot, 2); }

// Every standing slot of the side base..base+9 whose kind is `kind` (any kind when kind < 0).
std::string standingOfSide(Window1& w, int base, int kind) {
    std::string list;
    for (int s = base; s < base + 10; ++s) {
        if (!standing(w, s)) continue;
        if (kind >= 0 && w.pbcsta(s, CombatantKind) != kind) continue;
        list.push_back(static_cast<char>(s));
    }
    return list;
}

}  // namespace

int btfsel(Window1& w, int side, int mode) {
    const int base = side < 10 ? 0 : 10;
    std::string bag;
    if (mode == -1) {
        // best starts at -1 so that an unhurt slot still qualifies. Ties keep every slot: with
        // losses 5, 9 and 9, the bag holds the two slots with 9.
        int best = -1;
        for (int s = base; s < base + 10; ++s) {
            if (!hanbc(w, s, 0)) continue;
            const int loss = w.pbcsta(s, MaxHP) - w.pbcsta(s, HP);
            if (loss > best) {
                bag.assign(1, static_cast<char>(s));
                best = loss;
            } else if (loss == best) {
                bag.push_back(static_cast<char>(s));
            }
        }
    } else {
        for (int s = base; s < base + 10; ++s) {
            if (!hanbc(w, s, mode)) continue;
            // Only party slots with the shield ability weigh four. With one such slot among three
            // candidates, it is drawn 4 times in 6.
            const int copies = (base == 0 && w.pbcab(s, AbilityShield) > 0) ? 4 : 1;
            bag.append(static_cast<std::size_t>(copies), static_cast<char>(s));
        }
    }
    if (bag.empty()) return -1;
    return knrnd(w, bag);
}

std::string btftage(Window1& w, int code, int keep) {
    if (code >= 0 && code <= 19) {
        if (standing(w, code)) return std::string(1, static_cast<char>(code));
        if (keep != 0) return {};
        const int other = btfsel(w, code, 2);
        if (other < 0) return {};
        return std::string(1, static_cast<char>(other));
    }
    if (code >= TargetGroupBase && code <= TargetGroupBase + 19) {
        const int r = code - TargetGroupBase;
        const int ref = standing(w, r) ? r : btfsel(w, r, 2);
        // With keep set, a fallen reference yields no list even while others of its kind still
        // stand.
        if (keep != 0 && ref != r) return {};
        if (ref < 0) return {};
        return standingOfSide(w, ref < 10 ? 0 : 10, w.pbcsta(ref, CombatantKind));
    }
    if (code == TargetParty) return standingOfSide(w, 0, -1);
    if (code == TargetMonsters) return standingOfSide(w, 10, -1);
    return {};
}

}  // namespace cw
