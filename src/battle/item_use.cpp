// Bag items: whether a use is allowed, the queueing of an item, and its effect.
#include "battle/item_use.h"

#include "battle/actions.h"
#include "battle/battle_log.h"
#include "battle/executor.h"
#include "battle/targets.h"
#include "battle/turn_order.h"
#include "data/achievements.h"
#include "data/items.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace cw {
namespace {

// Where a consumable may be used (record field 3).
constexpr int UsableAnywhere = 0;
// Record field 3 of a consumable: btm1item refuses a value of 1 in battle and a value of 2 in the
// cave, so 0 passes on both screens.
constexpr int UsableInCave = 1;
constexpr int UsableInBattle = 2;

// Record field 1 must hold this value for btm1item to allow a use on either screen.
constexpr int KindConsumable = 2;

// Consumable effect codes.
constexpr int EffHealOne = 0, EffHealParty = 1, EffEscape = 2, EffPosition = 3, EffMPOne = 4,
              EffMPParty = 5, EffFireOne = 7, EffThunderKind = 13, EffIceAll = 16,
              EffStatusGiven = 18, EffStatusInflicted = 21, EffCure = 24, EffRevive = 27,
              EffReturn = 28;

// Effects aimed at one chosen slot send btm1item to the item-target panel instead of running at
// once. Codes 6 through 13 count as targeted, so thunder (13) gets a chosen slot, and
// runItemAction widens that slot to its group.
bool needsTarget(int e) {
    return e == EffHealOne || e == EffMPOne || e == EffStatusGiven || e == EffCure || e == EffRevive ||
           (e >= 6 && e <= 13) || e == EffStatusInflicted;
}

// A row for every living party slot, on lines 2, 3 and 4 in turn.
void wholeParty(Window1& w, int code, int effect, int amount) {
    int k = 0;
    for (int s = 0; s < 3; ++s) {
        if (!hanbc(w, s, 0)) continue;
        btkekkadai(w, 2 + k, LogAmount, code, effect, s, amount, 0);
        ++k;
    }
}

}  // namespace

// The checks run in order (slot range, screen, the per-turn budget in battle, then the record's
// kind and place), and no state changes until all of them pass.
bool btm1item(Window1& w, int slot) {
    if (slot < 0 || slot > 19) return false;
    const int item = w.pfukuro(slot, BagItem);
    const int kind = ival(datitem(1, item));
    const int where = ival(datitem(3, item));
    const int screen = w.ver(ScreenCode);
    if (screen == ScreenBattle) {
        // A use is refused once ItemsUsedThisTurn exceeds ExtraItemUses. With ExtraItemUses 0, the
        // first use sees 0 < 0 and passes; after it the count is 1, and 0 < 1 refuses the next.
        // btfcom resets the count to 0 every turn.
        if (w.ptd(ExtraItemUses) < w.ddd(ItemsUsedThisTurn)) return false;
        if (kind != KindConsumable || where == UsableInCave) return false;
    } else if (screen == ScreenCave) {
        if (kind != KindConsumable || where == UsableInBattle) return false;
    } else {
        return false;  // items run only in battle and in the cave
    }

    const int e = ival(datitem(5, item));
    if (needsTarget(e)) {
        // The slot waits in PendingItemSlot until the target panel calls btitemrun with the chosen
        // target.
        w.ver(DialogId) = DlgItemTarget;
        w.ddd(PendingItemSlot) = slot;
    } else if (e == EffReturn) {
        w.ver(DialogId) = DlgReturnByItem;
        w.ddd(PendingItemSlot) = slot;
    } else {
        int target = 0;
        // Untargeted effects get a whole-side code: 14 to 17 hit every monster. Any other effect
        // runs with target 0, which the escape and position cases ignore.
        if (e == EffHealParty || e == EffMPParty) target = TargetParty;
        else if (e >= 14 && e <= 17) target = TargetMonsters;
        btitemrun(w, slot, target);
    }
    return true;
}

// btfcomR empties every queue row and resets ActionCursor to 0 before row 0 is written, so btfms
// finds exactly this action. AutoPhase 2 lets btmain play back the log it writes.
void runSingleAction(Window1& w, int actor, int command, int target) {
    w.ver(DialogId) = DlgMessage;
    w.anhs(AutoPhase) = 2;
    btfcomR(w);
    w.pcom(0, QueueActor) = actor;
    w.pcom(0, QueueCommand) = command;
    w.pcom(0, QueueTarget) = target;
    btfms(w);
}

void btitemrun(Window1& w, int slot, int target) {
    // The count rises before the item runs, so the budget check in btm1item already sees this use
    // on the next click.
    w.ddd(ItemsUsedThisTurn) += 1;
    // The bag slot travels inside the command as SysBagItemBase + slot, and btfms subtracts the
    // base again before calling runItemAction.
    runSingleAction(w, SystemActor, SysBagItemBase + slot, target);
}

void runItemAction(Window1& w, int slot, int target) {
    const int item = w.pfukuro(slot, BagItem);
    const int e = ival(datitem(5, item));
    const int power = ival(datitem(6, item));
    // Power is scaled by ItemEffectPercent: power 50 at 120 percent gives 60.
    const int scaled = toInt(power * w.ddd(ItemEffectPercent) / 100.0);
    // The item row carries the item as its subject and the bag slot as its value, which is how
    // playback's applyItemUsed knows which slot spends a use.
    btkekkadai(w, 1, LogItemUsed, 0, 75, item, slot, 0);
    switch (e) {
    case EffHealOne: btkekkadai(w, 2, LogAmount, 1, 118, target, scaled, 0); break;
    case EffHealParty: wholeParty(w, 1, 118, scaled); break;
    case EffEscape:
        btkekkadai(w, 2, LogSystemLine, 7, 54, 0, 0, 0);
        btkekkadai(w, 1, LogBattleEnd, EndEscaped, 0, 0, 0, 0);
        break;
    case EffPosition:
        btkekkadai(w, 2, LogSystemLine, 8, 64, 0, 0, 0);
        btkekkadai(w, 3, LogSystemLine, 9, 0, 0, 0, 0);
        datjisseki(w, -1, 0);
        datjisseki(w, -1, 1);
        datjisseki(w, -1, 2);
        break;
    case EffMPOne: btkekkadai(w, 2, LogAmount, 3, 120, target, scaled, 0); break;
    case EffMPParty: wholeParty(w, 3, 120, scaled); break;
    case EffFireOne: btfnak(w, -1, target, 2, scaled, 40, DmgFire, 999, -1, 0); break;
    // Adding TargetGroupBase turns the chosen slot into a group code, so the thunder hits every
    // standing combatant of that slot's kind on its side.
    case EffThunderKind: btfnak(w, -1, target + TargetGroupBase, 2, scaled, 15, DmgThunder, 999, -1, 0); break;
    case EffIceAll: btfnak(w, -1, target, 2, scaled, -10, DmgIce, 999, -1, 0); break;
    case EffStatusGiven:
    // Both status effects take the status code from the unscaled power field and the success
    // chance from record field 7.
    case EffStatusInflicted: btijo(w, 2, target, power, 1, ival(datitem(7, item)), 0); break;
    case EffCure: btijo(w, 2, target, StatusCure, 0, 0, 0); break;
    case EffRevive:
        // HP changes only when playback applies the rows. ShadowHP is set to 1 now so that later
        // target lists in this same log count the slot as standing.
        if (target < 0 || target > 19) break;
        btkekkadai(w, 2, LogRevived, 0, 124, target, 0, 0);
        w.pbcsen(target, ShadowHP) = 1;
        // The heal amount leaves out the 1 HP that the revive row already gives. With MaxHP 80 and
        // power 2, the heal is 40 - 1 = 39, so the slot ends at 40. Power 3 restores full HP.
        if (power == 2) btkekkadai(w, 3, LogAmount, 1, 118, target, toInt(w.pbcsta(target, MaxHP) / 2.0 - 1), 0);
        else if (power == 3) btkekkadai(w, 3, LogAmount, 1, 118, target, w.pbcsta(target, MaxHP) - 1, 0);
        break;
    default: break;  // the item row alone
    }
}

}  // namespace cw
