// The dialog painter: the panel of the open DialogId over the screen.
//
// Every panel starts with an empty hit-region table, so only its own regions
// answer. Most register a catch-all region over the whole game pane first
// (a click beside the panel lands on it), text frames above it (their frame
// region is disabled, so a click inside a frame but off its lines does
// nothing) and their lines above those.
#include "screens/dialogs.h"

#include "data/catalogue.h"
#include "screens/card.h"
#include "screens/focus_keys.h"
#include "screens/hover.h"
#include "screens/item_panel.h"
#include "screens/party_panel.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/regions.h"
#include "shell/resources.h"
#include "shell/text.h"

#include <algorithm>

namespace cw {

namespace {

constexpr int NoTail = 0;
// Key position for lines that take no key, such as headings and price tags.
constexpr int NoKey = -1;
constexpr int White = 0;

// The catch-all region over the whole game pane, in the lowest free row.
void catchAll(Window1& w, int id, int keyPos = NoKey) { mlhan(w, id, 0, 0, 400, 600, HoverNone, keyPos); }

// The common key idiom of the panels: arrows walk the focus grid, confirm
// activates the focused row, cancel the panel's cancel row.
void bindWalk(Window1& w, int first, int firstBack, bool sideways = true) {
    // The cancel row is read from CancelRow here, so every caller must store it before calling
    // bindWalk.
    bindFocusKeys(w, w.sysd(CancelRow), first, firstBack, sideways);
}

// A panel whose only answer is its cancel row: confirm and cancel both take it.
void bindSingle(Window1& w, int row) {
    // Confirm, cancel and the cancel row all take the same row.
    w.sysd(CancelRow) = row;
    w.keycont(KeyConfirm) = row;
    w.keycont(KeyCancel) = row;
}

void messageLines(Window1& w) {
    // Five lines at a 20 px pitch from baseline 245 fill the message frame at y 225, 110 px high.
    for (int i = 0; i <= 4; ++i) knstr(w, w.mess(i), 26, 245 + 20 * i, White, BaseFrame);
}

// The five message lines in a plain frame over a catch-all region with id
// `id`, which a click anywhere, confirm and cancel all activate.
void messagePanel(Window1& w, int id) {
    mlcls(w, 0);
    // The catch-all is registered before the frame so that the frame and its lines lie above it.
    catchAll(w, id);
    knwaku(w, 10, 225, 380, 110, NoTail, 0, BaseFrame);
    messageLines(w);
    // The row is the one mlmigi finds for the catch-all's id, so a click anywhere, confirm and
    // cancel all end in the same action.
    bindSingle(w, mlmigi(w, id));
}

// The return question in text frame `f`: the heading, "帰還する" and
// "キャンセル" in key rows 0 and 1; the catch-all region cancels.
void returnQuestion(Window1& w, int f, const std::string& heading) {
    // The heading line has region id -16 and no key, so focus walking skips it.
    mlmoji(w, heading, 1, -16, f, HoverNone, NoKey);
    mlmoji(w, "帰還する", 2, DlgIdReturnGo, f, HoverArrow, 0);
    mlmoji(w, "キャンセル", 3, DlgIdClose, f, HoverArrow, 1);
    w.sysd(CancelRow) = mlmigi(w, DlgIdClose);
    // The walk starts at the "帰還する" row, and the back target is the row of key 1, "キャンセル".
    bindWalk(w, mlmigi(w, DlgIdReturnGo), mlkeymap(w, 1));
}

// A 24 x 24 cell of the icon sheet doubled into the picture frame at (150, 55).
void pictureCell(Window1& w, int sx, int sy) { drawPictureCell(w, BaseFrame, OBJ(w), 176, 81, 48, 48, sx, sy, 24, 24); }

// The two-line question of the stairs and the chest and its "はい" / "いいえ" frame.
void questionWithAnswers(Window1& w, const std::string& l1, const std::string& l2, int yesId, int noId,
                         int yesKey, int noKey) {
    // The question frame (200 x 50 at 100, 160) has region id 0 on both lines. The answer frame
    // sits below it at (160, 205).
    const int q = mlset(w, 100, 160, 200, 50, NoTail);
    mlmoji(w, l1, 1, 0, q, HoverArrow, NoKey);
    mlmoji(w, l2, 2, 0, q, HoverArrow, NoKey);
    const int a = mlset(w, 160, 205, 80, 50, NoTail);
    mlmoji(w, "はい", 1, yesId, a, HoverArrow, yesKey);
    mlmoji(w, "いいえ", 2, noId, a, HoverArrow, noKey);
}

// A bag has slots 0..19.
bool validBagSlot(int s) { return s >= 0 && s <= 19; }

// The bubble frame's x and tail value over bag slot s.
int bagBubbleX(int s) { return toInt(16.5 * s); }
// Bag slot 4 gives the frame x toInt(66.0) and tail toInt(1043.0); each further slot adds 16.5 to
// x and 7.5 to the tail.
int bagBubbleTail(int s) { return toInt(1013.0 + 7.5 * s); }

// Lists the combatants of slots from..from+9 that pass the test, one line each
// from line 1; with `fallen`, an empty list says "死亡者なし". Answers the count.
int listTargets(Window1& w, int frameRow, int from, int test, bool fallen) {
    int n = 1;
    for (int slot = from; slot < from + 10; ++slot) {
        if (!hanbc(w, slot, test)) continue;
        mlmoji(w, w.pbct(slot, CombatantName), n, DlgIdTarget0 + slot, frameRow, HoverArrow, n);
        ++n;
    }
    // The "死亡者なし" line has id -25 and no key, and it does not count toward the answer.
    if (fallen && n == 1) mlmoji(w, "死亡者なし", 1, -25, frameRow, HoverArrow, NoKey);
    return n - 1;
}

void bindTargets(Window1& w, int listed) {
    w.sysd(CancelRow) = mlmigi(w, DlgIdClose);
    // With nothing listed, the walk starts at key 10, the "キャンセル" line that every caller adds.
    const int first = mlkeymap(w, listed > 0 ? 1 : 10);
    bindWalk(w, first, first);
}

// Slot 3 gives "3：" followed by that slot's saved title.
std::string slotLine(Window1& w, int s) { return str(s) + "：" + w.psavet(s); }
// A slot counts as used when its title has a nonzero byte length.
bool slotUsed(Window1& w, int s) { return lenB(w.psavet(s)) > 0; }

// positiveMod(-2, 9) is 7, whereas -2 % 9 is -2 in C++.
int positiveMod(int a, int m) { return ((a % m) + m) % m; }

// Focus repair and keys of the found items and of the discard question over
// them: cancel is the lowest id-2 row ("終了する", or the question's catch-all).
void bindFoundItems(Window1& w) {
    // The focus repair must run before the first row is looked up. When key 1 has no region, the
    // walk starts at the cancel row.
    repairFoundItemsFocus(w);
    w.sysd(CancelRow) = mlmigi(w, DlgIdFoundDone);
    int first = mlkeymap(w, 1);
    if (first < 0) first = w.sysd(CancelRow);
    bindWalk(w, first, first);
}

// ---- the character sheet's list --------------------------------------------

// The page tabs on the list frame's top edge, pages 0..last.
void pageTabs(Window1& w, int last, int scroll) {
    // The tabs are drawn from the last page down to page 0 so that the left ones overlap. The
    // current page's tab is drawn again on top. Tab keys sit in row 95 from column 10: with last =
    // 2 and scroll = 1, pages 0, 1 and 2 get 1895, 1095 and 1195.
    for (int p = last; p >= 0; --p) {
        kntab(w, p == 0 ? 2 : 3, 200 + 60 * p, 50, 50, 0, BaseFrame);
        knstr(w, str(p + 1), 216 + 60 * p, 47, White, BaseFrame);
    }
    kntab(w, scroll == 0 ? 0 : 1, 200 + 60 * scroll, 50, 50, 0, BaseFrame);
    knstr(w, str(scroll + 1), 216 + 60 * scroll, 47, White, BaseFrame);
    for (int p = 0; p <= last; ++p)
        mlhan(w, DlgIdSheetPage0 + p, 200 + 60 * p, 31, 55, 22, HoverTab,
              100 * positiveMod(p - scroll, 9) + 1095);
}

void candidateList(Window1& w, int r, int tab, int slot, int scroll) {
    const int f = mlset(w, 200, 50, 200, 310, NoTail);
    // The equipment tab uses the slot (0..2) as the item kind; the spell tab always uses kind 3.
    const int kind = tab == 0 ? slot : 3;
    const int column = (tab == 0 ? EquipSlot0 : SpellSlot0) + slot;
    // The roster column is read only when it lies in 0..49; otherwise nothing counts as held.
    const int held = column >= 0 && column < 50 ? w.pchad(r, column) : 0;
    if (scroll == 0) mlmoji(w, "装備を外す", 1, DlgIdUnequip, f, held > 0 ? HoverUnequip : 101, 1000);

    int c = 0;
    // The loop walks catalogue indices 0..250. An item is kept when its id is 1..999, the party
    // owns it, its column 1 is 1, its category's tens digit equals the kind, and the row may use
    // that category. c counts the kept items from 1.
    for (int n = 0; n <= 250; ++n) {
        const int item = datiNo(n, kind + 2);
        if (item <= 0 || item >= 1000) continue;
        if (w.pshoji(item) <= 0 || ival(datitem(1, item)) != 1) continue;
        const int category = ival(datitem(2, item));
        if (category / 10 != kind || datsta(w, 100 + category, r) != 1) continue;
        ++c;
        if (c < 15 * scroll || c >= 15 * scroll + 15) continue;
        const int line = c + 1 - 15 * scroll;
        mlmoji(w, "", line, DlgIdCandidate0 + item, f, HoverCandidate, 1000 + c - 15 * scroll);
        gfiskill(w, item, ItemModeCandidate, f, line, BaseFrame);
    }
    // The last page index is c / 15: 14 candidates give 0, and 15 give 1.
    pageTabs(w, c / 15, scroll);
}

void abilityLearnList(Window1& w, int r, int scroll) {
    const int f = mlset(w, 200, 50, 200, 310, NoTail);
    int held = 0;
    // held counts every ability of level 1 or more, across all 50 ability ids.
    for (int a = 0; a < 50; ++a)
        if (w.pchaab(r, a) > 0) ++held;
    const int job = w.pchad(r, RosterJob);
    for (int i = 0; i <= 14; ++i) {
        // Page `scroll` shows the job's ability entries 15 * scroll .. 15 * scroll + 14.
        const int a = ival(datjob(300 + i + 15 * scroll, job));
        if (a < 0 || a >= 50) continue;
        const int line = i + 1;
        const int level = w.pchaab(r, a);
        const int unlocked = ival(datability(w, 2, a, 1));
        if (unlocked == 0) {
            mlmoji(w, "?????", line, DlgIdAbilityLocked, f, 101, 1000 + i);
        } else if (unlocked <= level) {
            mlmoji(w, datability(w, 0, a, level), line, DlgIdAbility0 + a, f, 100 + HoverLearnAbility, 1000 + i);
            mlmoji(w, "《習得済み》", line, -120, f, 100, NoKey);
        } else {
            const int next = level + 1;  // below the unlocked count, so it cannot overflow
            const std::string price = datability(w, 1, a, next);
            const bool tooDear = w.ptd(PartyGold) < ival(price);
            // Learning a new ability (next == 1) is greyed once held reaches AbilityCapacity, but
            // raising an ability already held is not. With capacity 4, four held and 500 gold, an
            // unheld ability priced 200 is greyed only because of `full`.
            const bool full = next == 1 && held >= w.ddd(AbilityCapacity);
            mlmoji(w, datability(w, 0, a, next), line, DlgIdAbility0 + a, f,
                   (tooDear || full ? 100 : 0) + HoverLearnAbility, 1000 + i);
            mlmoji(w, price + "G", line, -150, f, 20, NoKey);
        }
    }
    // Two page tabs are always shown, which covers the 30 job entries that the strip's ability tab
    // also walks.
    pageTabs(w, 1, scroll);
}

void forgetView(Window1& w) {
    // Only the forget line is a region; the Tips frame below it holds text alone.
    const int f = mlset(w, 200, 231, 200, 30, NoTail);
    mlmoji(w, "選択中の技能を忘却する", 1, DlgIdForget, f, HoverArrow, 1000);
    knwaku(w, 210, 290, 180, 70, NoTail, 0, BaseFrame);
    kntab(w, 0, 210, 290, 50, 0, BaseFrame);
    knstr(w, "Tips", 230, 287, White, BaseFrame);
    knstr(w, "再習得は有料になります。", 226, 315, White, BaseFrame);
    knstr(w, "スキル忘却後、装備不可に", 226, 330, White, BaseFrame);
    knstr(w, "なった装備品は外れます", 226, 345, White, BaseFrame);
}

}  // namespace

// ---- stairs, cave entry, message panel ---------------------------------------

void panelStairs(Window1& w) {
    // DlgStairsUp picks the picture cell at x 48 and the "up" texts; every other dialog id gets
    // the cell at x 24 and the "down" texts.
    const bool up = w.ver(DialogId) == DlgStairsUp;
    mlcls(w, 0);
    knwaku(w, 150, 55, 100, 100, NoTail, 0, BaseFrame);
    catchAll(w, DlgIdClose);
    const int q = mlset(w, 100, 160, 200, 50, NoTail);
    pictureCell(w, up ? 48 : 24, 0);
    mlmoji(w, up ? "上の階へと続く階段がある" : "下の階へと続く階段がある", 1, 0, q, HoverArrow, NoKey);
    mlmoji(w, up ? "登りますか？" : "降りますか？", 2, 0, q, HoverArrow, NoKey);
    const int a = mlset(w, 160, 205, 80, 50, NoTail);
    mlmoji(w, "はい", 1, DlgIdYes, a, HoverArrow, 1);
    mlmoji(w, "いいえ", 2, DlgIdClose, a, HoverArrow, 2);
    w.sysd(CancelRow) = mlmigi(w, DlgIdClose);
    // The last argument is false, so no sideways walking. The back target is the cancel row.
    bindWalk(w, mlmigi(w, DlgIdYes), w.sysd(CancelRow), false);
}

void panelEnterCave(Window1& w) {
    mlcls(w, 0);
    catchAll(w, DlgIdClose);
    w.sysd(CancelRow) = mlmigi(w, DlgIdClose);
    const int q = mlset(w, 110, 65, 180, 70, 3020);
    mlmoji(w, "洞窟に入りますか？", 1, 0, q, HoverArrow, NoKey);
    mlmoji(w, "はい", 2, DlgIdYes, q, HoverArrow, 1);
    mlmoji(w, "いいえ", 3, DlgIdClose, q, HoverArrow, 2);
    // The cave picture is drawn at its own size; without a picture nothing is drawn.
    if (Picture* pic = CAVE(w))
        drawPictureCell(w, BaseFrame, pic, 240, 79, pic->width(), pic->height(), 0, 0, pic->width(), pic->height());
    bindWalk(w, mlmigi(w, DlgIdYes), w.sysd(CancelRow), false);
}

void panelMessages(Window1& w) { messagePanel(w, DlgIdMessageGo); }

// ---- character creation --------------------------------------------------------

void panelCreateCharacter(Window1& w) {
    mlcls(w, 0);
    // A 300 x 300 backing frame with no lines; its row is not used.
    mlset(w, 50, 40, 300, 300, NoTail);
    knstr(w, "名前：" + w.gomi(EditName), 66, 60, White, BaseFrame);
    drawFaceCell(w, BaseFrame, w.ddd(CreatePortrait), 170, 80);
    knwaku(w, 120, 100, 40, 40, NoTail, 0, BaseFrame);
    drawPictureCell(w, BaseFrame, OBJ(w), 125, 105, 30, 30, 48, 96, 24, 24);
    knwaku(w, 260, 100, 40, 40, NoTail, 0, BaseFrame);
    drawPictureCell(w, BaseFrame, OBJ(w), 265, 105, 30, 30, 72, 96, 24, 24);
    // The arrow regions take keys 2 and 102, columns 0 and 1 of focus row 2, on either side of the
    // portrait at (170, 80).
    mlhan(w, DlgIdPortraitPrev, 120, 100, 40, 40, HoverRedFrame, 2);
    mlhan(w, DlgIdPortraitNext, 260, 100, 40, 40, HoverRedFrame, 102);

    // "名前変更" takes key 0, "作成" key 11 and "取り消し" key 111, so the last two share row 11 in columns
    // 0 and 1.
    mlmoji(w, "名前変更", 1, DlgIdRename, mlset(w, 245, 45, 100, 30, NoTail), HoverArrow, 0);
    mlmoji(w, "作成", 1, DlgIdCreate, mlset(w, 50, 330, 100, 30, NoTail), HoverArrow, 11);
    mlmoji(w, "取り消し", 1, DlgIdCreateCancel, mlset(w, 250, 330, 100, 30, NoTail), HoverArrow, 111);

    const int jobs = mlset(w, 60, 190, 100, 130, NoTail);
    mlmoji(w, "《職業選択》", 1, 0, jobs, HoverNone, NoKey);
    const int chosen = w.ddd(CreateJob);
    for (int j = 1; j <= 5; ++j) {
        const std::string name = datjob(0, j);
        // The chosen job is bracketed as "【name】", and the others are padded with a full-width
        // space on each side.
        const std::string line = j == chosen ? "【" + name + "】" : "　" + name + "　";
        mlmoji(w, line, j + 1, DlgIdCreateJob0 + j - 1, jobs, HoverArrow, j + 3);
    }
    // The chosen job's description, datjob(-1, job), fills the frame to the right of the list.
    mlmoji(w, datjob(-1, chosen), 1, 0, mlset(w, 160, 190, 180, 130, NoTail), HoverNone, NoKey);

    // The marked rows lie between the used key rows 0, 2, 4..8 and 11.
    for (const int row : {1, 3, 10, 12}) markFocusRow(w, row);
    // No cancel row: the panel is left through "作成" or "取り消し" only.
    bindWalk(w, mlmigi(w, DlgIdRename), mlmigi(w, DlgIdCreateCancel));
}

// ---- character sheet -------------------------------------------------------------

void panelCharacterSheet(Window1& w) {
    mlcls(w, 0);
    const int r = w.verd(SheetRow);
    const bool valid = r >= 0 && r < 10;
    for (int s = 0; s <= 2 && valid; ++s) {
        const int member = w.ptd(PartySlot0 + s);
        if (member < 0 || member >= 10 || w.pchad(member, RosterJob) <= 0) continue;
        // The region id uses the roster row, while the key uses the party slot: slot 1 gets key
        // 153. Slots whose member has no job register nothing.
        mlhan(w, DlgIdSheetMember0 + member, 133 * s + 1, 421, 130, 89, HoverMemberUpper, 100 * s + 53);
    }
    if (valid) {
        const int card = mlset(w, 0, 5, 280, 210, NoTail);
        knwaku(w, 5, 15, 90, 90, NoTail, 0, BaseFrame);
        gfface(w, w.pchad(r, Portrait), 10, 20);
        const int level = w.pchad(r, RosterLevel);
        mlmoji(w, w.pchat(r, 0), 6, 0, card, HoverArrow, NoKey);
        mlmoji(w, "【" + datjob(0, w.pchad(r, RosterJob)) + "】", 7, 0, card, HoverArrow, NoKey);
        mlmoji(w, "ＬＶ：" + str(level), 8, 0, card, HoverArrow, NoKey);
        mlmoji(w, "NEXT", 9, 0, card, HoverArrow, NoKey);
        mlmoji(w, experienceToNext(w, r), 10, 0, card, HoverArrow, NoKey);
        for (int i = 0; i <= 5; ++i)
            mlmoji(w, datstr(w, 0, i) + "：" + str(datsta(w, i, r)), i + 1, -100, card, HoverArrow, NoKey);
        // The order is category icons, the candidate list, then the strip, and finally ">>" beside
        // strip line SheetSlot at a 20 px pitch.
        gfssoubi(w, 90, 144, r);
        panelSheetList(w);
        gfssoubi2(w, 0, 231, r, w.verd(SheetTab), StripSheet);
        knstr(w, ">>", 17, 250 + 20 * w.verd(SheetSlot), White, BaseFrame);
    }
    // "閉じる" is registered even for an invalid SheetRow, so the panel can always be closed.
    mlmoji(w, "閉じる", 1, DlgIdClose, mlset(w, 280, 354, 120, 30, NoTail), HoverArrow, 2000);

    // The candidate keys lie in column 10 (1000 + c), and the page tabs lie in row 95 from column
    // 10. The FocusSnap rows 94 and 96 in columns 10..19 border those tabs.
    for (int row = 0; row <= 89; ++row)
        for (int c : {9, 19, 21}) w.skhen(c, row) = FocusReset;
    for (int c = 10; c <= 19; ++c) {
        w.skhen(c, 94) = FocusSnap;
        w.skhen(c, 96) = FocusSnap;
    }
    w.sysd(CancelRow) = mlmigi(w, DlgIdClose);
    const int slot0 = mlmigi(w, DlgIdSheetSlot0);
    bindWalk(w, slot0, slot0);
}

void panelSheetList(Window1& w) {
    const int r = w.verd(SheetRow);
    if (r < 0 || r >= 10) return;
    const int tab = w.verd(SheetTab);
    const int slot = w.verd(SheetSlot);
    // A negative SheetScroll is treated as page 0.
    const int scroll = std::max(0, w.verd(SheetScroll));
    if (tab == 0 || tab == 1) candidateList(w, r, tab, slot, scroll);
    else if (tab == 2 && slot == 0) abilityLearnList(w, r, scroll);
    else if (tab == 2) forgetView(w);
}

// ---- return report ---------------------------------------------------------------

void panelReturnReport(Window1& w) {
    mlcls(w, 0);
    int action = DlgIdFinishReturn;
    const int last = bagLast(w);
    // A single bag item whose column 1 is 3 switches the action to appraisal. The label in the
    // bottom frame follows the same choice.
    for (int i = 0; i <= last; ++i)
        if (ival(datitem(1, w.pfukuro(i, BagItem))) == 3) action = DlgIdAppraise;
    catchAll(w, action);
    knwaku(w, 150, 80, 100, 100, NoTail, 0, BaseFrame);
    if (Picture* pic = INNgf(w))
        drawPictureCell(w, BaseFrame, pic, 170, 102, 60, 56, 0, 0, pic->width(), pic->height());
    knwaku(w, 20, 195, 360, 30, NoTail, 0, BaseFrame);
    knstr(w, "無事、帰還する事が出来ました", 36, 215, White, BaseFrame);
    knwaku(w, 10, 225, 380, 110, NoTail, 0, BaseFrame);
    messageLines(w);
    knwaku(w, 120, 335, 260, 30, NoTail, 0, BaseFrame);
    knstr(w, action == DlgIdAppraise ? "財宝を鑑定する" : "帰還完了", 136, 355, White, BaseFrame);
    bindSingle(w, mlmigi(w, action));
}

// ---- item and spell targets -----------------------------------------------------

void panelItemTarget(Window1& w) {
    mlcls(w, 0);
    catchAll(w, DlgIdClose);
    const int s = w.ddd(PendingItemSlot);
    const int f = mlset(w, bagBubbleX(s), 235, 150, 130, bagBubbleTail(s));
    // An invalid slot reads item 0, but the bubble frame is still placed from s.
    const int item = validBagSlot(s) ? w.pfukuro(s, BagItem) : 0;
    const int e = toInt(val(datitem(5, item)));
    int listed = 0;
    // Effects 0, 4, 18 and 24 list slots 0..9. Effect 27 lists slots 0..9 with test 3 and the
    // "死亡者なし" fallback. Every other effect lists slots 10..19.
    if (e == 0 || e == 4 || e == 18 || e == 24) listed = listTargets(w, f, 0, 0, false);
    else if (e == 27) listed = listTargets(w, f, 0, 3, true);
    else listed = listTargets(w, f, 10, 0, false);
    mlmoji(w, "キャンセル", 6, DlgIdClose, f, HoverArrow, 10);
    bindTargets(w, listed);
}

void panelSpellTarget(Window1& w) {
    mlcls(w, 0);
    catchAll(w, DlgIdClose);
    const int c = w.ddd(SpellCaster);
    // The frames stand over the caster's card column: caster 2 gives x 249 and tail 1053.
    const int x = 124 * c + 1;
    const int spell = w.ddd(PendingSpell);
    mlmoji(w, datcom(0, spell), 1, -25, mlset(w, x, 260, 150, 30, NoTail), HoverNone, NoKey);
    const int f = mlset(w, x, 290, 150, 130, 1035 + 9 * c);
    // A spell whose datcom column 1 is 7 lists with test 3 and the "死亡者なし" fallback; every other
    // spell lists with test 0.
    const bool revive = ival(datcom(1, spell)) == 7;
    const int listed = listTargets(w, f, 0, revive ? 3 : 0, revive);
    mlmoji(w, "キャンセル", 6, DlgIdClose, f, HoverArrow, 10);
    bindTargets(w, listed);
}

// ---- chest, found items, discard ---------------------------------------------------

void panelChestFound(Window1& w) {
    mlcls(w, 0);
    knwaku(w, 150, 55, 100, 100, NoTail, 0, BaseFrame);
    // Grade 1 uses cell (0, 24). Grade 2, and grade 3 on floor 2, use (72, 24). Grade 3 elsewhere
    // uses (24, 24). Any other grade shows an empty frame.
    const int grade = w.ddd(ChestGrade);
    // The same picture the cave view shows for the chest.
    if (grade == 1) pictureCell(w, 0, 24);
    else if (grade == 2 || (grade == 3 && w.mxy(Floor) == 2)) pictureCell(w, 72, 24);
    else if (grade == 3) pictureCell(w, 24, 24);
    catchAll(w, DlgIdClose);
    questionWithAnswers(w, "宝箱を発見した！", "開けますか？", DlgIdYes, DlgIdClose, 1, 2);
    w.sysd(CancelRow) = mlmigi(w, DlgIdClose);
    const int yes = mlmigi(w, DlgIdYes);
    bindWalk(w, yes, yes);
}

void panelFoundItems(Window1& w) {
    mlcls(w, 0);
    knwaku(w, 75, 227, 250, 82, NoTail, 2, BaseFrame);
    knwaku(w, 125, 202, 150, 30, NoTail, 2, BaseFrame);
    knstr(w, "発見したアイテム", 200, 222, 16, BaseFrame);
    knwaku(w, 150, 304, 100, 30, NoTail, 2, BaseFrame);
    knstr(w, "終了する", 175, 324, 6, BaseFrame);
    // "終了する" takes key 5, which is column 0 of row 5; the repair below falls back to it.
    mlhan(w, DlgIdFoundDone, 154, 310, 92, 20, HoverFinish, 5);
    for (int row = 1; row <= 3; ++row)
        for (int c = 0; c <= 9; ++c) w.skhen(c, row) = FocusSlide;
    // At most 30 found items are shown, however high LootLastIndex runs.
    const int last = std::min(w.ptd(LootLastIndex), 29);
    for (int i = 0; i <= last; ++i) {
        const int item = w.ptakara(i, FoundItem);
        if (item <= 0) continue;
        const int c = i % 10, r = i / 10;
        // Ten cells make a row. Item 13 has column 3 and row 1, so it sits at (152, 256) with key
        // 302.
        const int x = 80 + 24 * c, y = 232 + 24 * r;
        const int cell = ival(datitem(2, item));
        // Column 2 of the item gives the icon cell: 305 means source (72, 120).
        drawPictureCell(w, BaseFrame, itemgf(w), x, y, 24, 24, (cell / 100) * 24, (cell % 100) * 24, 24, 24);
        mlhan(w, DlgIdFoundSlot0 + i, x, y, 24, 24, HoverFoundCell, 100 * c + r + 1);
    }
    markFocusRow(w, 0);
    markFocusRow(w, 4);
    gf0ihan(w);
    // Under the discard question the panel is only its picture: the question
    // takes the regions and keys over.
    if (w.ver(DialogId) != DlgDiscard) bindFoundItems(w);
}

void panelDiscardConfirm(Window1& w) {
    mlcls(w, 0);
    // A click beside the question answers "いいえ".
    catchAll(w, DlgIdDiscardNo, 0);
    questionWithAnswers(w, "残っている道具は破棄されます", "よろしいですか？", DlgIdDiscardYes, DlgIdDiscardNo, 0,
                        1);
    bindFoundItems(w);
}

void repairFoundItemsFocus(Window1& w) {
    int& want = w.ddd(FocusKeyPos);
    // While FocusKeyPos names no region, the walk steps backwards through the grid, at most 30
    // times. In rows 1..3 it moves one column left, wraps to column 9 of the row above, and goes
    // from column 0 of row 1 to key 5. Key 302 with item 12 also gone becomes 202 and then 102.
    // Key 2 becomes 901, which is item 9. Rows 0 and 4..50 are never changed.
    for (int pass = 0; pass < 30 && want >= 0 && mlkeymap(w, want) == -1; ++pass) {
        int column = want / 100, row = want % 100;
        if (row >= 1 && row <= 3) {
            if (--column < 0) {
                column = 9;
                if (--row < 1) {
                    column = 0;
                    row = 5;
                }
            }
        } else if (row >= 51) {
            if (--column < 0) {
                column = 0;
                row = 1;
            }
        }
        want = 100 * column + row;
    }
}

// ---- spell list ------------------------------------------------------------------

void panelSpellList(Window1& w) {
    mlcls(w, 0);
    catchAll(w, DlgIdClose);
    const int c = w.ddd(SpellCaster);
    // The list frame stands over the caster's card, as in panelSpellTarget.
    const int f = mlset(w, 124 * c + 1, 270, 150, 150, 1035 + 9 * c);
    int n = 1;
    // A caster outside 0..19 lists no spells. Each of commands 10..15 is listed once, on its first
    // match among the caster's ten command columns; the break stops duplicates.
    for (int command = 10; command <= 15 && c >= 0 && c < 20; ++command) {
        for (int col = 0; col <= 9; ++col) {
            if (w.pbccom(c, col) != command) continue;
            const int cost = datmagicMP(w, c, command);
            const std::string line = datcom(0, command) + "(MP-" + str(cost) + ")";
            // A spell costing more than the caster's current MP is greyed with 100 + HoverArrow
            // but still listed.
            mlmoji(w, line, n, command, f, cost > w.pbcsta(c, MP) ? 100 + HoverArrow : HoverArrow, n);
            ++n;
            break;
        }
    }
    mlmoji(w, "キャンセル", 7, DlgIdClose, f, HoverArrow, 10);
    w.sysd(CancelRow) = mlmigi(w, DlgIdClose);
    const int first = mlkeymap(w, n > 1 ? 1 : 10);
    bindWalk(w, first, first);
}

// ---- cave notices ----------------------------------------------------------------

void panelEmptyChest(Window1& w) { messagePanel(w, DlgIdClose); }

void panelReturnSpell(Window1& w) {
    mlcls(w, 0);
    catchAll(w, DlgIdClose);
    const int s = w.ddd(PendingItemSlot);
    // This uses the same bubble column and tail as the item target list, but lower (y 295) and
    // only 70 px high.
    returnQuestion(w, mlset(w, bagBubbleX(s), 295, 150, 70, bagBubbleTail(s)), "地上に帰還出来ます");
}

void panelReturnGate(Window1& w) {
    mlcls(w, 0);
    catchAll(w, DlgIdClose);
    knwaku(w, 150, 55, 100, 100, NoTail, 0, BaseFrame);
    // The gate's picture is cell (0, 72) of the icon sheet, and the question uses the message
    // area's frame.
    pictureCell(w, 0, 72);
    returnQuestion(w, mlset(w, 10, 225, 380, 110, NoTail), "地上に帰還出来るゲートだ！");
}

// ---- deleting an adventurer --------------------------------------------------------

void panelDeleteAdventurer(Window1& w) {
    mlcls(w, 0);
    knwaku(w, 65, 5, 270, 50, NoTail, 0, BaseFrame);
    knstr(w, "冒険者削除：キャラを選択", 200, 35, 10, BaseFrame);
    mlmoji(w, "キャンセル", 1, DlgIdClose, mlset(w, 280, 30, 100, 30, NoTail), HoverArrow, 6);
    markFocusRow(w, 5);
    markFocusRow(w, 7);
    // Rows 0..8 form a 3 x 3 grid of 130 x 102 cells. Row 5 has column 2 and row 1, so it sits at
    // (267, 163) with key 201.
    for (int r = 0; r <= 8; ++r) {
        const int c = r % 3, j = r / 3;
        bool deletable = w.pchad(r, RosterJob) > 0;
        for (int k = 0; k <= 2; ++k)
            if (w.ptd(PartySlot0 + k) == r) deletable = false;
        // A row with no job, or one that is in the party, stays visible but its region is
        // disabled.
        mlhan(w, DlgIdDeleteRow0 + r, 133 * c + 1, 102 * j + 61, 130, 102,
              deletable ? HoverDeletable : RegionDisabled + HoverNotDeletable, 100 * c + j);
    }
    w.sysd(CancelRow) = mlmigi(w, DlgIdClose);
    // The walk starts at "キャンセル", key 6; rows 5 and 7 were marked around it.
    bindWalk(w, w.sysd(CancelRow), w.sysd(CancelRow));
}

// ---- save and load -------------------------------------------------------------------

void panelDataLoadMenu(Window1& w) {
    mlcls(w, 0);
    const int list = mlset(w, 300, 200, 200, 230, NoTail);
    mlmoji(w, "データロード", 1, 0, list, HoverNone, NoKey);
    bool any = false;
    for (int s = 0; s <= 9; ++s) {
        if (!slotUsed(w, s)) continue;
        // Used slots take lines s + 2 and keys 10 + s. Unused slots leave their line blank rather
        // than closing up the list.
        mlmoji(w, slotLine(w, s), s + 2, DlgIdSlot0 + s, list, HoverArrow, 10 + s);
        any = true;
    }
    if (!any) mlmoji(w, "データがありません", 2, -25, list, HoverNone, NoKey);
    // With SecondQuestUnlocked set, a two-line frame at y 150 offers both starts with keys 0 and
    // 1; otherwise a one-line frame at y 170 offers key 0.
    if (w.setd(SecondQuestUnlocked) == 1) {
        const int start = mlset(w, 300, 150, 200, 50, NoTail);
        mlmoji(w, "最初から始める", 1, DlgIdNewGame, start, HoverArrow, 0);
        mlmoji(w, "裏面を最初から始める", 2, DlgIdNewSecondQuest, start, HoverArrow, 1);
    } else {
        mlmoji(w, "最初から始める", 1, DlgIdNewGame, mlset(w, 300, 170, 200, 30, NoTail), HoverArrow, 0);
    }
    // No cancel: the player must choose an entry.
    const int first = mlmigi(w, DlgIdNewGame);
    bindWalk(w, first, first);
}

void panelLoadList(Window1& w) {
    mlcls(w, 0);
    catchAll(w, DlgIdClose);
    // The frame tail is 3180 for DlgMapLoad and 3140 for the other list dialogs.
    const int f = mlset(w, 110, 25, 200, 230, w.ver(DialogId) == DlgMapLoad ? 3180 : 3140);
    int first = 10;
    for (int s = 0; s <= 9; ++s) {
        if (!slotUsed(w, s)) continue;
        mlmoji(w, slotLine(w, s), s + 1, DlgIdSlot0 + s, f, HoverArrow, s);
        // first ends as the lowest used slot: with slots 2 and 5 used, the walk starts at key 2.
        // With none used it stays at 10, the cancel line.
        first = std::min(first, s);
    }
    mlmoji(w, "キャンセル", 11, DlgIdClose, f, HoverArrow, 10);
    w.sysd(CancelRow) = mlmigi(w, DlgIdClose);
    const int row = mlkeymap(w, first);
    bindWalk(w, row, row);
}

void panelSaveList(Window1& w) {
    mlcls(w, 0);
    catchAll(w, DlgIdClose);
    const int f = mlset(w, 110, 25, 200, 230, 3120);
    for (int s = 0; s <= 9; ++s) {
        // Used slots register DlgIdUsedSaveSlot0 + s and free slots DlgIdSlot0 + s, so the click
        // handler can tell an overwrite from a new save.
        if (slotUsed(w, s))
            mlmoji(w, slotLine(w, s), s + 1, DlgIdUsedSaveSlot0 + s, f, HoverArrow, s);
        else
            mlmoji(w, str(s) + "：新規作成", s + 1, DlgIdSlot0 + s, f, HoverArrow, s);
    }
    mlmoji(w, "キャンセル", 11, DlgIdClose, f, HoverArrow, 10);
    const int d = w.ddd(OverwriteSlot);
    if (d >= 0) {
        // The question lies over the list; only its regions answer.
        mlcls(w, 0);
        catchAll(w, DlgIdOverwriteNo);
        // The question frame starts at slot d's line: d = 3 gives y 84.
        const int q = mlset(w, 110, 24 + 20 * d, 280, 90, NoTail);
        mlmoji(w, "この場所にはすでにセーブデータがありますが", 1, 0, q, HoverNone, NoKey);
        mlmoji(w, "上書きしてもよろしいですか？", 2, 0, q, HoverNone, NoKey);
        mlmoji(w, "はい", 3, DlgIdOverwriteYes, q, HoverArrow, 0);
        mlmoji(w, "いいえ", 4, DlgIdOverwriteNo, q, HoverArrow, 1);
        w.sysd(CancelRow) = mlmigi(w, DlgIdOverwriteNo);
    } else {
        w.sysd(CancelRow) = mlmigi(w, DlgIdClose);
    }
    // Key 0 is "はい" under the question and slot 0's line otherwise.
    const int first = mlkeymap(w, 0);
    bindWalk(w, first, first);
}

void panelNotice(Window1& w) {
    mlcls(w, 0);
    catchAll(w, DlgIdClose);
    mlmoji(w, w.gomi(NoticeText), 2, 0, mlset(w, 50, 150, 200, 70, NoTail), HoverNone, NoKey);
    // No key dismisses the notice: only a click beside its frame.
}

}  // namespace cw
