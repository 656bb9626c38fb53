// Walking in the cave: steps, turns, the events of the cells, the encounter
// rolls, the cave's question panels and the ways out of the cave.
#include "controller/controller.h"
#include "controller/handlers.h"

#include "battle/battle_start.h"
#include "battle/effects.h"
#include "battle/item_use.h"
#include "data/achievements.h"
#include "encounters/encounters.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace cw {
namespace {

// Cell events.
constexpr int EventGuardian = 4;
constexpr int EventReturnGate = 5;
constexpr int EventSpinRight = 6;
constexpr int EventSpinLeft = 7;
constexpr int EventStairsUp = 8;
constexpr int EventStairsDown = 9;
constexpr int EventMonsterRoom = 10;
constexpr int EventFirstTeleporter = 11;

constexpr int DeepestFloor = 9;
constexpr int SoundStep = 4;
constexpr int SoundLeave = 8;
constexpr int SoundDoor = 34;
constexpr int SoundChest = 36;
constexpr int TrapSenseAbility = 8;

// The view grid cell of the party (depth 4) and the one ahead (depth 3).
constexpr int Here = 4;
constexpr int Ahead = 3;

int viewCell(Window1& w, int plane, int depth) { return w.MMMD(plane, 2, depth); }

i32& cellState(Window1& w) {
    return w.mdat2(w.mxy(Floor), PlaneCellEventState, w.mxy(PosX), w.mxy(PosY));
}

// After a spinner or a teleporter: a member who senses traps shows the warning.
void trapCheck(Window1& w, int event) {
    for (int slot = 0; slot < 3; ++slot)
        if (w.pbcab(slot, TrapSenseAbility) > 0) w.ddd(TrapNotice) = event;
}

// The fight of a step (a random group of the floor); the battle's opening
// decides whether the game pane is redrawn now.
void fight(Window1& w, Activation& a, int kind) { a.redraw = btmaus1sen(w, kind); }

// Every cell without an event of its own rolls for a fight.
void encounterRoll(Window1& w, Activation& a, bool doorStep) {
    const bool roomAhead =
        viewCell(w, PlaneCellEvent, Ahead) == EventMonsterRoom && viewCell(w, PlaneCellEventState, Ahead) == 0;
    const bool roomBehind =
        viewCell(w, PlaneCellEvent, Here) == EventMonsterRoom && viewCell(w, PlaneCellEventState, Here) == 0;
    if (doorStep && (roomAhead || roomBehind)) {
        fight(w, a, 0);
        return;
    }
    const double rate = w.ddd(EncounterRate);
    if (w.rnd() * 10000 < rate) {
        fight(w, a, 0);
        return;
    }
    if (w.rnd() * 10000 < 10 * rate && doorStep) fight(w, a, 0);
}

void chestFoundEmpty(Window1& w) {
    w.ver(DialogId) = DlgEmptyChest;
    for (int i = 0; i <= 4; ++i) w.mess(i) = "";
    w.mess(0) = "宝箱の中身は空っぽだった…";
    w.mess(2) = "誰かが先に開けてしまったようだ。";
    w.mess(3) = "次回に期待して、とりあえず別の宝箱を探そう！！";
    cellState(w) = 2;
    datjissekiFloor(w, FloorAllChests);
    datjisseki(w, -1, 35);
}

// The event of the cell just entered; the view grid still shows the picture
// the step was taken from, so the new cell is the one ahead.
void arrive(Window1& w, Activation& a, bool doorStep) {
    const int e = viewCell(w, PlaneCellEvent, Ahead);
    const int s = viewCell(w, PlaneCellEventState, Ahead);
    if (e >= 1 && e <= 3 && s < 2) {
        if (s == 1) {
            chestFoundEmpty(w);
        } else {
            w.ver(DialogId) = DlgChestFound;
            w.ddd(ChestGrade) = e;
        }
    } else if (e == EventGuardian && s < 2) {
        fight(w, a, GuardianMode);
    } else if (e == EventReturnGate) {
        w.ver(DialogId) = DlgReturnGate;
    } else if (e == EventSpinRight || e == EventSpinLeft) {
        w.mxy(Facing) = (w.mxy(Facing) + 15 - 2 * e) % 4;
        trapCheck(w, e);
    } else if (e == EventStairsUp) {
        w.ver(DialogId) = DlgStairsUp;
    } else if (e == EventStairsDown) {
        w.ver(DialogId) = DlgStairsDown;
    } else if (e >= EventFirstTeleporter && e % 2 == 1) {
        // To the first cell of the floor, x outer and y inner, holding e + 1.
        const int floor = w.mxy(Floor);
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y)
                if (w.mdat2(floor, PlaneCellEvent, x, y) == e + 1) {
                    w.mxy(PosX) = x;
                    w.mxy(PosY) = y;
                    trapCheck(w, e);
                    return;
                }
    } else {
        encounterRoll(w, a, doorStep);
    }
}

void forwardStep(Window1& w, Activation& a) {
    const int wall = viewCell(w, PlaneWall0, Here);
    const int overlay = viewCell(w, PlaneOverlay0, Here);
    if (wall != 0 && overlay <= 0) return;  // a wall without a door

    switch (w.mxy(Facing)) {
    case 0: w.mxy(PosX) = (w.mxy(PosX) + 1) % 15; break;
    case 1: w.mxy(PosY) = (w.mxy(PosY) + 14) % 15; break;
    case 2: w.mxy(PosX) = (w.mxy(PosX) + 14) % 15; break;
    default: w.mxy(PosY) = (w.mxy(PosY) + 1) % 15; break;
    }
    const bool doorStep = wall != 0;
    knoto(w, doorStep ? SoundDoor : SoundStep);
    w.ddd(PartyPanelMember) = -1;
    w.ddd(TrapNotice) = 0;
    arrive(w, a, doorStep);
}

}  // namespace

void onCaveScreen(Window1& w, Activation& a) {
    const int code = a.code;
    if (code == 1) {
        // The cancel key: collapse the party panel and bring the focus to it.
        w.ddd(PartyPanelMember) = -1;
        if (w.sysd(FocusRow) <= w.ddd(PadRow)) w.ddd(FocusKeyPos) = 53;
        w.sysd(KeyFocusMode) = 1;
    } else if (code >= 20 && code <= 39) {
        a.redraw = btm1item(w, code - 20);
    } else if (code == 90) {
        forwardStep(w, a);
    } else if (code == 91) {
        w.mxy(Facing) = (w.mxy(Facing) + 2) % 4;
        btefdat(w, EffAboutFace);
    } else if (code == 92) {
        w.mxy(Facing) = (w.mxy(Facing) + 1) % 4;
        btefdat(w, EffTurn);
    } else if (code == 93) {
        w.mxy(Facing) = (w.mxy(Facing) + 3) % 4;
        btefdat(w, EffTurn);
    } else if (code >= 100 && code <= 102) {
        w.ddd(SpellCaster) = code - 100;
        w.ver(DialogId) = DlgSpellList;
    }
}

void onEnterCave(Window1& w, Activation& a) {
    if (a.code != 60) return;
    btver(w, ScreenCave);
    w.ver(DialogId) = 0;
}

void onStairsUp(Window1& w, Activation& a) {
    w.ver(DialogId) = 0;
    if (a.code != 60) return;
    if (w.mxy(Floor) == 0) {
        btmauskikan(w);
    } else {
        knoto(w, SoundStep);
        w.mxy(Floor) = w.mxy(Floor) - 1;
    }
}

void onStairsDown(Window1& w, Activation& a) {
    w.ver(DialogId) = 0;
    if (a.code != 60) return;
    // The cave has no floor below the tenth: stairs there lead nowhere.
    if (w.mxy(Floor) >= DeepestFloor) return;
    knoto(w, SoundStep);
    w.mxy(Floor) = w.mxy(Floor) + 1;
}

void onChestFound(Window1& w, Activation& a) {
    if (a.code != 60) return;
    knoto(w, SoundChest);
    cellState(w) = 2;
    dsettakara(w, w.ddd(ChestGrade));
    w.ver(DialogId) = DlgFoundItems;
    datjissekiFloor(w, FloorAllChests);
    datjisseki(w, -1, 35);
    datjisseki(w, -1, 40);  // with the found items open: how many the chest held
}

// ---- leaving the cave ---------------------------------------------------------

void btmauskikan(Window1& w) {
    knoto(w, SoundLeave);
    btver(w, ScreenTown);
    // In town these clear one expedition's corners and wins, and count the coins brought back.
    for (int n : {3, 4, 5, 10, 11, 12, 16, 17, 18}) datjisseki(w, -1, n);
    w.ver(DialogId) = DlgReturnReport;
    for (int i = 0; i <= 4; ++i) w.mess(i) = "";
}

void onReturnSpell(Window1& w, Activation& a) {
    if (a.code != 2) return;
    // The return item is used up whole, whatever its uses.
    const int slot = w.ddd(PendingItemSlot);
    if (slot >= 0 && slot <= bagLast(w)) closeBagGap(w, slot);
    btmauskikan(w);
}

void onReturnGate(Window1& w, Activation& a) {
    if (a.code != 2) return;
    btmauskikan(w);
    queueSecondQuestNotice(w);
}

}  // namespace cw
