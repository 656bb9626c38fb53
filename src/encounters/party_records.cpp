#include "encounters/encounters.h"

#include "data/catalogue.h"
#include "shell/game_window.h"
#include "shell/text.h"

namespace cw {
namespace {

inline constexpr int LayoutMode = -1;
inline constexpr int RosterRows = 10;
inline constexpr int AttackCommandCol = 0, GuardCommandCol = 1, FirstSpellCol = 2, LastMenuCol = 9;
inline constexpr int CriticalBonus = 10;

// Abilities the rebuild reads.
inline constexpr int AbilityItemUses = 6;
inline constexpr int AbilityCritical = 11;
inline constexpr int AbilityRepel = 12;
inline constexpr int AbilityNoAmbush = 13;
inline constexpr int AbilityItemPower = 27;

// EquipEffect codes with a rule of their own.
inline constexpr int EffectSpellBook = 1;
inline constexpr int EffectFirstBonus = 2, EffectLastBonus = 19;
inline constexpr int EffectFirstResist = 20, EffectLastResist = 23;
inline constexpr int EffectImmunity = 24;
inline constexpr int EffectAttackVariant = 25;

void layOutSprites(Window1& w) {
    int total = -5;
    for (int s = 10; s <= 19; ++s)
        if (w.pbcsta(s, CombatantKind) > 0) total += w.pbcori(s, SpriteWidth) + 5;
    int x = toInt(200 - total / 2.0);
    for (int s = 10; s <= 19; ++s) {
        if (w.pbcsta(s, CombatantKind) <= 0) continue;
        w.pbcori(s, SpriteX) = x;
        x += w.pbcori(s, SpriteWidth) + 5;
    }
    for (int s = 0; s <= 19; ++s)
        for (int c = 0; c <= 3; ++c) w.pbcijo(s, c) = 0;
}

void clearPartySlot(Window1& w, int s) {
    w.pbcsta(s, CombatantKind) = 0;
    for (int c = 0; c <= 9; ++c) {
        w.pbcori(s, c) = 0;
        w.pbcsen(s, c) = 0;
        w.pbccom(s, c) = 0;
        w.pbcztai(s, c) = 0;
        w.pbcijo(s, c) = 0;
        w.pbcitai(s, c) = 0;
    }
    for (int a = 0; a <= 49; ++a) w.pbcab(s, a) = 0;
    for (int b = 0; b <= 19; ++b) w.pbcskill(s, b) = 0;
}

// Applies the equip effect e with value v of one item to party slot s; `menu`
// is the next free spell position of the command menu.
void applyEffect(Window1& w, int s, int e, int v, int& menu) {
    if (e == EffectSpellBook) {
        // The menu has room for eight spells; a ninth book has nowhere to go.
        if (menu <= LastMenuCol) w.pbccom(s, menu) = v;
        ++menu;
    } else if (e >= EffectFirstBonus && e <= EffectLastBonus) {
        w.pbcskill(s, e - 2) += v;
    } else if (e >= EffectFirstResist && e <= EffectLastResist) {
        w.pbcztai(s, e - EffectFirstResist) -= v;
    } else if (e == EffectImmunity) {
        // v is a status code + 1; the chance row has ten columns.
        if (v > 1 && v - 2 <= 9) w.pbcitai(s, v - 2) = 0;
    } else if (e == EffectAttackVariant) {
        w.pbccom(s, AttackCommandCol) = 28 + v;
    }
}

void rebuildParty(Window1& w, int mode) {
    w.ptd(ExtraItemUses) = 0;
    w.ddd(EncounterRate) = 100;
    w.ddd(ItemEffectPercent) = 100;
    w.ddd(AmbushBlocked) = 0;

    for (int s = 0; s <= 2; ++s) {
        clearPartySlot(w, s);
        const int r = w.ptd(PartySlot0 + s);
        // A row outside the roster (only a damaged save can hold one) leaves the slot empty.
        if (r < 0 || r >= RosterRows) continue;

        w.pbct(s, CombatantName) = w.pchat(r, 0);
        w.pbcsta(s, CombatantKind) = w.pchad(r, RosterJob);
        w.pbcori(s, 0) = w.pchad(r, Portrait);

        w.pbcsta(s, MaxHP) = datsta(w, 0, r);
        w.pbcsta(s, MaxMP) = datsta(w, 1, r);
        if (mode == 0) {
            w.pbcsta(s, HP) = w.pbcsta(s, MaxHP);
            w.pbcsta(s, MP) = w.pbcsta(s, MaxMP);
        }
        w.pbcsta(s, Attack) = datsta(w, 2, r);
        w.pbcsta(s, Defence) = datsta(w, 3, r);
        w.pbcsta(s, Magic) = datsta(w, 4, r);
        w.pbcsta(s, Speed) = datsta(w, 5, r);

        for (int e = 0; e <= 3; ++e) w.pbcztai(s, e) = 100;
        for (int a = 0; a <= 2; ++a) w.pbcitai(s, a) = 90;
        w.pbccom(s, AttackCommandCol) = 1;
        w.pbccom(s, GuardCommandCol) = 2;
        int menu = FirstSpellCol;

        // The three equipment slots, the five spell slots and column 19.
        for (int c = EquipSlot0; c <= 19; ++c) {
            const int item = w.pchad(r, c);
            if (item <= 0) continue;
            applyEffect(w, s, ival(datitem(9, item)), ival(datitem(10, item)), menu);
        }

        for (int a = 0; a <= 49; ++a) w.pbcab(s, a) = w.pchaab(r, a);
        if (w.ptd(ExtraItemUses) < w.pbcab(s, AbilityItemUses)) w.ptd(ExtraItemUses) = w.pbcab(s, AbilityItemUses);
        if (w.pbcab(s, AbilityRepel) > 0) w.ddd(EncounterRate) = 20;
        if (w.pbcab(s, AbilityNoAmbush) > 0) w.ddd(AmbushBlocked) = 1;
        if (w.pbcab(s, AbilityItemPower) > 0) w.ddd(ItemEffectPercent) = 150;
        // The level comes from a save file: the bonus is formed in 64 bits.
        w.pbcskill(s, CriticalBonus) =
            clampInt32(std::int64_t{w.pbcskill(s, CriticalBonus)} + 20 * std::int64_t{w.pbcab(s, AbilityCritical)});
    }
}

}  // namespace

void dsetptd(Window1& w, int mode) {
    if (mode == LayoutMode)
        layOutSprites(w);
    else
        rebuildParty(w, mode);
}

}  // namespace cw
