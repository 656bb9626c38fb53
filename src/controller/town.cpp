// The town menu, the tavern with its roster and party, and the panels that
// create and delete adventurers.
#include "controller/controller.h"
#include "controller/handlers.h"

#include "data/achievements.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/save_slots.h"
#include "shell/sound.h"

namespace cw {
namespace {

constexpr int SoundSave = 44;
constexpr int SoundPartyToggle = 32;
constexpr int SoundCreated = 171;

void partyToggle(Window1& w, int r) {
    knoto(w, SoundPartyToggle);
    i32& p0 = w.ptd(PartySlot0);
    i32& p1 = w.ptd(PartySlot0 + 1);
    i32& p2 = w.ptd(PartySlot0 + 2);
    if (p0 != r && p1 != r && p2 != r) {
        // Joining: the first free party slot, if any.
        for (int k = 0; k < 3; ++k)
            if (w.ptd(PartySlot0 + k) == -1) {
                w.ptd(PartySlot0 + k) = r;
                return;
            }
        return;
    }
    // Leaving: the members after it move up.
    if (p0 == r) {
        p0 = p1;
        p1 = p2;
    } else if (p1 == r) {
        p1 = p2;
    }
    p2 = -1;
}

void startCreation(Window1& w, int r) {
    w.ver(DialogId) = DlgCreate;
    w.gomi(EditName) = "ハルモス";
    w.ddd(CreatePortrait) = 0;
    w.ddd(CreateJob) = 1;
    w.ddd(CreateRow) = r;
    openNameEntry(w);
}

// Writes the new adventurer into its roster row. A reused row may still hold a
// deleted adventurer's experience, equipment, spell books and abilities: the
// newcomer starts from none of them.
void createAdventurer(Window1& w) {
    knoto(w, SoundCreated);
    const int r = w.ddd(CreateRow);
    if (r < 0 || r > 8) return;
    for (int c = 0; c < 50; ++c) {
        w.pchad(r, c) = 0;
        w.pchaab(r, c) = 0;
    }
    w.pchat(r, 0) = w.gomi(EditName);
    w.pchad(r, RosterJob) = w.ddd(CreateJob);
    w.pchad(r, RosterLevel) = 1;
    w.pchad(r, Portrait) = w.ddd(CreatePortrait);
    w.ver(DialogId) = 0;
}

}  // namespace

void onTownScreen(Window1& w, Activation& a) {
    switch (a.code) {
    case 100: btver(w, ScreenTavern); break;
    case 101: btver(w, ScreenShop); break;
    case 102: w.ver(DialogId) = DlgCaveEntry; break;
    case 103:
        btver(w, ScreenStorage);
        for (int n = 19; n <= 31; ++n) datjisseki(w, -1, n);
        datjisseki(w, -1, 39);
        break;
    case 105:
        w.ver(DialogId) = DlgSaveList;
        w.ddd(OverwriteSlot) = -1;
        btsave(w, SlotList, 0);
        break;
    case 106:
        w.ver(DialogId) = DlgLoadList;
        w.ddd(OverwriteSlot) = -1;
        btsave(w, SlotList, 0);
        break;
    case 107:
        if (btsave(w, SlotSave, w.ddd(CurrentSaveSlot))) knoto(w, SoundSave);
        break;
    case 108: btver(w, ScreenAchievements); break;
    case 109:
        w.ver(DialogId) = DlgMapLoad;
        btsave(w, SlotList, 0);
        break;
    default:
        // The bag icons only show their hover tips.
        if (a.code >= 20 && a.code <= 39) a.redraw = false;
        break;
    }
}

void onTavernScreen(Window1& w, Activation& a) {
    const int code = a.code;
    if (code == 96) btver(w, ScreenTown);
    else if (code == 100) w.ver(DialogId) = DlgDeleteAdventurer;
    else if (code >= 111 && code <= 120) partyToggle(w, code - 111);
    else if (code >= 121 && code <= 130) startCreation(w, code - 121);
}

void onCreateCharacter(Window1& w, Activation& a) {
    const int code = a.code;
    const int count = w.ddd(PortraitCount);
    if (code >= 10 && code <= 19) {
        w.ddd(CreateJob) = code - 9;
    } else if (code == 60) {
        openNameEntry(w);
    } else if (code == 61 && count > 0) {
        w.ddd(CreatePortrait) = (w.ddd(CreatePortrait) + count - 1) % count;
    } else if (code == 62 && count > 0) {
        w.ddd(CreatePortrait) = (w.ddd(CreatePortrait) + 1) % count;
    } else if (code == 63) {
        createAdventurer(w);
    } else if (code == 98) {
        w.ver(DialogId) = 0;
    }
}

void onDeleteAdventurer(Window1& w, Activation& a) {
    if (a.code >= 10 && a.code <= 18) w.pchad(a.code - 10, RosterJob) = 0;
}

}  // namespace cw
