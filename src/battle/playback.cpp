// The playback of an action log: one row's text on one step, its change on the
// next, page pauses, the next action when the log is used up, and the end of
// a battle.
#include "battle/battle.h"

#include "battle/battle_log.h"
#include "battle/effects.h"
#include "battle/executor.h"
#include "battle/turn_order.h"
#include "data/achievements.h"
#include "data/items.h"
#include "encounters/encounters.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/text.h"

#include <algorithm>

namespace cw {
namespace {

// Event code of a monster-room cell. markCaveAfterVictory checks both the party's own cell and the
// cell behind it for this code.
constexpr int MonsterRoom = 10;
// Event code of a guardian cell. Only the party's own cell is checked for it.
constexpr int Guardian = 4;
// Written over a defeated monster's drop table. Every threshold in it is zero, so no later roll (r
// is never below 0) can pass.
constexpr const char* EmptyDropTable = "000-000/000-000/000-000";

bool isSlot(int s) { return s >= 0 && s <= 19; }

// The bag's last slot, at least slot 0.
int lastBagSlot(Window1& w) { return std::max(0, bagLast(w)); }

// The cell one step against the party's facing on its floor.
void cellBehind(Window1& w, int& x, int& y) {
    // Facing 0 steps x back by one, 1 steps y forward, 2 steps x forward and 3 steps y back. Any
    // other facing leaves the party's own cell.
    x = w.mxy(PosX);
    y = w.mxy(PosY);
    switch (w.mxy(Facing)) {
    case 0: x -= 1; break;
    case 1: y += 1; break;
    case 2: x += 1; break;
    case 3: y -= 1; break;
    default: break;
    }
    // The double modulo wraps a negative step into range: x -1 gives ((-1 % 15) + 15) % 15 = 14.
    x = ((x % 15) + 15) % 15;
    y = ((y % 15) + 15) % 15;
}

void startEffect(Window1& w, int kind, int param) {
    btefdat(w, kind);
    w.anhs(EffectParam) = param;
}

// Codes 0 and 1 lower and raise HP, and codes 2 and 3 do the same for MP. The sum is formed in 64
// bits and clamped to Int32 before the range checks. The hit flash starts even for a slot out of
// range.
void applyAmount(Window1& w, int s, int code, int value, int effect) {
    if (isSlot(s)) {
        i32& hp = w.pbcsta(s, HP);
        i32& mp = w.pbcsta(s, MP);
        // HP and MP may stand near the ends of Int32 (statistics follow from save files).
        if (code == 0) hp = clampInt32(std::int64_t{hp} - value);
        else if (code == 1) hp = clampInt32(std::int64_t{hp} + value);
        else if (code == 2) mp = clampInt32(std::int64_t{mp} - value);
        else if (code == 3) mp = clampInt32(std::int64_t{mp} + value);
        if (hp < 1) hp = 0;
        else if (hp > w.pbcsta(s, MaxHP)) hp = w.pbcsta(s, MaxHP);
        else if (mp < 1) mp = 0;
        else if (mp > w.pbcsta(s, MaxMP)) mp = w.pbcsta(s, MaxMP);
    }
    btefdat(w, EffHitFlash);
    w.anhs(EffectParam) = effect;
    w.anhs(EffectTarget) = s;
    w.anhs(EffectCode) = code;
}

// Each use raises UsesSpent. Once record field 4 is at least 0 and no more than the uses spent,
// the later slots shift down one place and the last slot is emptied. For example, a field of 3
// removes the item on its third use. A negative field never removes it.
void applyItemUsed(Window1& w, int item, int slot) {
    if (slot < 0 || slot > 19) return;
    w.pfukuro(slot, UsesSpent) += 1;
    const int uses = ival(datitem(4, item));
    if (uses < 0 || uses > w.pfukuro(slot, UsesSpent)) return;
    const int last = lastBagSlot(w);
    for (int i = slot; i < last; ++i) {
        w.pfukuro(i, BagItem) = w.pfukuro(i + 1, BagItem);
        w.pfukuro(i, UsesSpent) = w.pfukuro(i + 1, UsesSpent);
    }
    w.pfukuro(last, BagItem) = 0;
}

void applyAilment(Window1& w, int s, int code, int value) {
    if (!isSlot(s)) return;
    i32& morale = w.pbcijo(s, MoraleCurse);
    i32& asleep = w.pbcijo(s, Asleep);
    i32& sealed = w.pbcijo(s, Sealed);
    if (code == 0) morale -= value;
    else if (code == 1) morale += value;
    else if (code == 2) asleep += value;
    else if (code == 3) sealed += value;
    if (morale > 3) morale = 3;
    else if (morale < -3) morale = -3;
    else if (asleep > 1) asleep = 1;
    else if (sealed > 1) sealed = 1;
}

// A defeated monster's one drop roll over the three pairs of its drop table.
void rollDrop(Window1& w, int s) {
    // One roll r from 0 to 100 serves the whole table. Each of the three pairs reads a 3-digit
    // threshold at position 1, 9 or 17 and an item at 5, 13 or 21. The first pair with a threshold
    // above r and a nonzero item wins: with thresholds 10 and 50, r 30 skips the first pair and
    // takes the second. The item goes to a random spoils entry from index 2 upward.
    const std::string& table = w.pbct(s, DropTable);
    const int r = toInt(w.rnd() * 100);
    for (int k = 0; k < 3; ++k) {
        const int threshold = ival(mid(table, 8 * k + 1, 3));
        const int item = ival(mid(table, 8 * k + 5, 3));
        if (threshold > r && item > 0) {
            w.pgekiha(toInt(2 + w.rnd() * 8)) = item;
            break;
        }
    }
    w.pbct(s, DropTable) = EmptyDropTable;
}

// All ten ailment columns are zeroed. A monster with code 1 loses its kind and gives no reward.
// Any other defeated monster adds its experience and gold to the spoils and rolls its drop.
void applyDefeat(Window1& w, int s, int code, int effect) {
    if (isSlot(s)) {
        for (int c = 0; c < 10; ++c) w.pbcijo(s, c) = 0;
        if (s >= 10) {
            if (code == 1) {
                w.pbcsta(s, CombatantKind) = 0;
            } else {
                w.pgekiha(SpoilsExp) += w.pbcori(s, RewardExp);
                w.pgekiha(SpoilsGold) += w.pbcori(s, RewardGold);
                rollDrop(w, s);
            }
            // When no monster is left alive, a victory system row is written at the action cursor,
            // clamped into the queue. PlaybackCursor 99 makes btmain end this log, so the next
            // btfms call runs that row.
            bool monsterLeft = false;
            for (int m = 10; m < 20; ++m) monsterLeft = monsterLeft || hanbc(w, m, 0);
            if (!monsterLeft) {
                w.ddd(PlaybackCursor) = 99;
                const int row = std::clamp<int>(w.ddd(ActionCursor), 0, 19);
                w.ddd(ActionCursor) = row;
                w.pcom(row, QueueActor) = SystemActor;
                w.pcom(row, QueueCommand) = SysVictory;
            }
        } else {
            bool memberLeft = false;
            for (int m = 0; m < 10; ++m) memberLeft = memberLeft || hanbc(w, m, 0);
            if (!memberLeft) {
                // The wipe-out follows the row being shown. A row at the very end
                // of the log moves to the top first, so both rows fit.
                if (w.ddd(PlaybackCursor) > LogRows - 3) {
                    for (int c = 0; c < 10; ++c) w.pkekka(0, c) = w.pkekka(w.ddd(PlaybackCursor), c);
                    w.ddd(PlaybackCursor) = 0;
                }
                w.ddd(BattleLogCount) = w.ddd(PlaybackCursor) + 1;
                btkekkadai(w, 1, LogSystemLine, 3, 17, 0, 0, 0);
                btkekkadai(w, 1, LogBattleEnd, EndWipedOut, 0, 0, 0, 0);
            }
        }
    }
    // Monsters and party members alike pause for the defeat effect, even when the slot is out of
    // range.
    btefdat(w, EffDefeatPause);
    w.anhs(EffectParam) = effect;
    w.anhs(EffectTarget) = s;
}

// A fight won on a monster-room or guardian cell sets that cell's state to 2. Otherwise a monster
// room one step behind the party gets state 1.
void markCaveAfterVictory(Window1& w) {
    const int floor = w.mxy(Floor);
    const int x = w.mxy(PosX), y = w.mxy(PosY);
    const int here = w.mdat2(floor, PlaneCellEvent, x, y);
    if (here == MonsterRoom || here == Guardian) {
        w.mdat2(floor, PlaneCellEventState, x, y) = 2;
        return;
    }
    int bx = 0, by = 0;
    cellBehind(w, bx, by);
    if (w.mdat2(floor, PlaneCellEvent, bx, by) == MonsterRoom) w.mdat2(floor, PlaneCellEventState, bx, by) = 1;
}

// Victory returns the party to the cave, with a 3 in 10 chance of the found-items panel. Escape
// returns it to the cave one cell behind. Any other code sends it to town and empties the bag.
void applyBattleEnd(Window1& w, int code) {
    w.anhs(AutoPhase) = 0;
    w.ver(DialogId) = 0;
    w.ddd(RedrawRequest) = 1;
    dsetptd(w, 1);
    if (code == EndVictory) {
        btver(w, ScreenCave);
        if (w.rnd() * 10 < 3) {
            w.ver(DialogId) = DlgFoundItems;
            dsettakara(w, LootBattle + w.ptd(StrongEncounterFlag));
            datjisseki(w, -1, 40);
        }
        markCaveAfterVictory(w);
    } else if (code == EndEscaped) {
        int x = 0, y = 0;
        cellBehind(w, x, y);
        w.mxy(PosX) = x;
        w.mxy(PosY) = y;
        btver(w, ScreenCave);
    } else {
        btver(w, ScreenTown);
        knhreset(w);
        const int last = lastBagSlot(w);
        for (int i = 0; i <= last; ++i) w.pfukuro(i, BagItem) = 0;
        // The lost expedition's progress goes as after a return to town.
        for (const int a : {3, 4, 5, 10, 11, 12}) datjisseki(w, -1, a);
    }
    btefdat(w, EffCurtain);
}

// Applies the change a row stands for, after btmain has shown its text. Most classes also start a
// pause effect, and btmain waits for it before the next row. A class not listed pauses only when
// its effect is above 0.
void applyRow(Window1& w, int k) {
    const int cls = w.pkekka(k, LogClass);
    const int code = w.pkekka(k, LogCode);
    const int effect = w.pkekka(k, LogEffect);
    const int subject = w.pkekka(k, LogSubject);
    const int value = w.pkekka(k, LogValue);
    switch (cls) {
    case LogAmount: applyAmount(w, subject, code, value, effect); break;
    case LogDefeat: applyDefeat(w, subject, code, effect); break;
    case LogBattleEnd: applyBattleEnd(w, code); break;
    case LogItemUsed:
        applyItemUsed(w, subject, value);
        startEffect(w, EffSoundPause, effect);
        break;
    case LogGold:
        w.ptd(PartyGold) = clampInt32(std::int64_t{w.ptd(PartyGold)} + subject);  // a saved sum may be near the top
        startEffect(w, EffSoundPause, effect);
        break;
    case LogAilment:
        applyAilment(w, subject, code, value);
        startEffect(w, EffSoundPause, effect);
        break;
    case LogRevived:
        if (isSlot(subject)) w.pbcsta(subject, HP) = 1;
        startEffect(w, EffSoundPause, effect);
        break;
    case LogCured:
        if (isSlot(subject)) {
            // Only positive values are cleared, so a raised morale (negative MoraleCurse) survives
            // a cure.
            for (const int c : {MoraleCurse, Asleep, Sealed})
                if (w.pbcijo(subject, c) > 0) w.pbcijo(subject, c) = 0;
        }
        break;
    default:
        if (effect > 0) startEffect(w, EffSoundPause, effect);
        break;
    }
}

}  // namespace

// Runs one step of playback, only while no effect is playing and AutoPhase is 2. Each row takes
// two calls: with PlaybackTicks at 0 the first call shows the text, and the second applies the
// change and moves to the next row.
void btmain(Window1& w) {
    if (w.anhs(EffectKind) > 0 || w.anhs(AutoPhase) != 2) return;

    int cursor = w.ddd(PlaybackCursor);
    if (cursor < 0 || cursor > 99 || w.pkekka(cursor, MessageLine) == 0) btfms(w);
    cursor = w.ddd(PlaybackCursor);
    if (cursor < 0 || cursor > 99 || w.pkekka(cursor, MessageLine) == 0) {
        w.anhs(AutoPhase) = 0;
        w.ver(DialogId) = 0;
        w.ddd(RedrawRequest) = 1;
        return;
    }

    if (w.ddd(PlaybackTicks) == 0) {
        const int line = std::clamp<int>(w.pkekka(cursor, MessageLine), 1, 10);
        for (int i = line - 1; i < 10; ++i) w.mess(i).clear();
        w.mess(line - 1) = datmess(w, cursor);
        btefdat(w, EffMessageWipe);
        w.ddd(PlaybackTicks) = 1;
        return;
    }

    applyRow(w, cursor);
    const int shown = w.ddd(PlaybackCursor);  // a victory moves it to 99
    if (shown > 98 || w.pkekka(shown + 1, MessageLine) <= w.pkekka(shown, MessageLine))
        w.anhs(AutoPhase) = 0;
    w.ddd(PlaybackCursor) = shown + 1;
    w.ddd(PlaybackTicks) = 0;
}

}  // namespace cw
