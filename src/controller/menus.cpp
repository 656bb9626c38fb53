// The title, the data-load menu that starts play, the town's save, load and
// map-load lists with the overwrite question, and the notice panel.
#include "controller/handlers.h"

#include "cave/cave.h"
#include "maptool/maptool.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/save_slots.h"
#include "shell/sound.h"

namespace cw {
namespace {

constexpr int SoundStart = 7;
constexpr int SoundLoad = 43;
constexpr int SoundSave = 44;

// HitCode 100 + n names slot n; 120 + n a used slot of the save list.
bool isSlotCode(int code) { return code >= 100 && code <= 109; }
bool isUsedSlotCode(int code) { return code >= 120 && code <= 129; }

void repaintMapTool(Window1& w) {
    gf3wri(w);
    gf1wri(w);
}

// Play begins in the town; the right half shows the map tool from now on.
void enterTown(Window1& w, int sound) {
    w.ver(DialogId) = 0;
    btver(w, ScreenTown);
    knoto(w, sound);
    repaintMapTool(w);
}

}  // namespace

void onTitleScreen(Window1& w, Activation&) {
    w.ver(DialogId) = DlgDataLoad;
    w.ddd(TitleBlinkPhase) = 0;  // becomes the map tool's tool, which so starts at the first
    btsave(w, SlotList, 0);
}

void onDataLoadMenu(Window1& w, Activation& a) {
    if (a.code == 2) {
        w.ptd(QuestVariant) = 0;
        syssl(w);
        w.ddd(TipsPage) = 0;
        enterTown(w, SoundStart);
    } else if (a.code == 3) {
        w.ptd(QuestVariant) = 1;
        syssl(w);
        enterTown(w, SoundStart);
    } else if (isSlotCode(a.code)) {
        const int n = a.code - 100;
        if (!btsave(w, SlotLoad, n)) return;
        w.ddd(CurrentSaveSlot) = n;
        w.pjisseki.clear();
        enterTown(w, SoundLoad);
    }
}

void onMapLoadList(Window1& w, Activation& a) {
    if (!isSlotCode(a.code)) return;
    if (!btsave(w, SlotLoadMap, a.code - 100)) return;
    knoto(w, SoundLoad);
    w.ver(DialogId) = 0;
    repaintMapTool(w);
}

void onLoadList(Window1& w, Activation& a) {
    if (!isSlotCode(a.code)) return;
    const int n = a.code - 100;
    if (!btsave(w, SlotLoad, n)) return;
    w.ddd(CurrentSaveSlot) = n;
    knoto(w, SoundLoad);
    w.ver(DialogId) = 0;
    repaintMapTool(w);
    w.pjisseki.clear();
}

void onSaveList(Window1& w, Activation& a) {
    const int code = a.code;
    if (isSlotCode(code)) {
        const int n = code - 100;
        if (!btsave(w, SlotSave, n)) return;
        w.ddd(CurrentSaveSlot) = n;
        knoto(w, SoundSave);
        w.ver(DialogId) = 0;
    } else if (isUsedSlotCode(code)) {
        w.ddd(OverwriteSlot) = code - 120;
    } else if (code == 2) {
        w.ddd(OverwriteSlot) = -1;
    } else if (code == 3) {
        const int n = w.ddd(OverwriteSlot);
        if (!btsave(w, SlotSave, n)) return;
        w.ddd(CurrentSaveSlot) = n;
        knoto(w, SoundSave);
        w.ver(DialogId) = 0;
    }
}

void onNotice(Window1& w, Activation&) { w.ver(DialogId) = 0; }

}  // namespace cw
