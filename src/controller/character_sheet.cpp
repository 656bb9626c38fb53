// The character sheet: equipment and spell books taken from and returned to
// the storage, abilities learned for gold and forgotten.
#include "controller/handlers.h"

#include "data/abilities.h"
#include "data/items.h"
#include "data/stats.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/regions.h"
#include "shell/sound.h"
#include "shell/text.h"

namespace cw {
namespace {

constexpr int TabEquip = 0;
constexpr int TabSkill = 2;
constexpr int SoundEquip = 144;
constexpr int SoundLearn = 35;
constexpr int SoundForget = 149;

// Key positions of the sheet.
constexpr int KeySelectedTab = 98;
constexpr int KeyFirstListLine = 1000;
constexpr int KeySelectedPage = 1095;

// The roster column of the selected slot: equipment on "Equip", spell books on "Spell".
int slotColumn(Window1& w) {
    return (w.verd(SheetTab) == TabEquip ? EquipSlot0 : SpellSlot0) + w.verd(SheetSlot);
}

// An item going back to a full stack of 99 is lost: the count stays capped.
void unequip(Window1& w) {
    const int r = w.verd(SheetRow);
    const int c = slotColumn(w);
    if (w.pchad(r, c) > 0) btitemget(w, w.pchad(r, c), +1);
    w.pchad(r, c) = 0;
    knoto(w, SoundEquip);
}

void equip(Window1& w, const Activation& a, int item) {
    const int r = w.verd(SheetRow);
    const int c = slotColumn(w);
    const int old = w.pchad(r, c);
    knoto(w, SoundEquip);
    // A second copy of the item in the slot leaves the storage as it was, even
    // at 99; an exchanged item going back to a full stack is lost.
    if (old != item) {
        if (old > 0) btitemget(w, old, +1);
        btitemget(w, item, -1);
    }
    w.pchad(r, c) = item;
    w.ddd(FocusKeyPos) = w.verd(SheetSlot);
    // The only line of a later page was taken: back to the page before.
    if (w.verd(SheetScroll) > 0 && w.mln(a.row, KeyPos) == KeyFirstListLine &&
        mlkeymap(w, KeyFirstListLine + 1) == -1)
        w.verd(SheetScroll) = w.verd(SheetScroll) - 1;
}

void learn(Window1& w, const Activation& a, int ability) {
    const int r = w.verd(SheetRow);
    const int level = w.pchaab(r, ability) + 1;
    knoto(w, SoundLearn);
    w.ptd(PartyGold) = w.ptd(PartyGold) - ival(datability(w, 1, ability, level));
    w.pchaab(r, ability) = level;
    w.ddd(FocusKeyPos) = w.mln(a.row, KeyPos);
}

// Forgets the selected ability; equipment it alone permitted goes back to the
// storage (into a full stack of 99 it is lost).
void forget(Window1& w) {
    const int r = w.verd(SheetRow);
    const int ability = datchask(w, r, w.verd(SheetSlot));
    w.verd(SheetSlot) = 0;
    if (ability >= 0 && ability < 50) w.pchaab(r, ability) = 0;
    knoto(w, SoundForget);
    for (int c = EquipSlot0; c < SpellSlot0 + 5; ++c) {
        const int item = w.pchad(r, c);
        if (item <= 0) continue;
        const int category = ival(datitem(2, item));
        if (datsta(w, 100 + category, r) == 0) {
            btitemget(w, item, +1);
            w.pchad(r, c) = 0;
        }
    }
}

}  // namespace

void onCharacterSheet(Window1& w, Activation& a) {
    const int code = a.code;
    if (code >= 10 && code <= 19) {
        w.verd(SheetRow) = code - 10;
        w.verd(SheetSlot) = 0;
        w.verd(SheetScroll) = 0;
    } else if (code >= 40 && code <= 42) {
        w.verd(SheetTab) = code - 40;
        w.verd(SheetSlot) = 0;
        w.verd(SheetScroll) = 0;
        w.ddd(FocusKeyPos) = KeySelectedTab;
    } else if (code >= 50 && code <= 59) {
        w.verd(SheetScroll) = code - 50;
        w.ddd(FocusKeyPos) = KeySelectedPage;
    } else if (code >= 60 && code <= 69) {
        w.verd(SheetSlot) = code - 60;
        w.verd(SheetScroll) = 0;
        w.ddd(FocusKeyPos) = KeyFirstListLine;
    } else if (code == 70) {
        unequip(w);
    } else if (code == 71) {
        forget(w);
    } else if (code >= 101 && w.verd(SheetTab) == TabSkill) {
        if (code - 101 < 50) learn(w, a, code - 101);
    } else if (code >= 101 && code - 100 <= 999) {
        equip(w, a, code - 100);
    }
}

}  // namespace cw
