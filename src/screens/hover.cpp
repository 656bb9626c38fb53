// The hover and focus overlay: every tick, the region under the pointer (or
// the one the keyboard has focused) gets its mark in ShownFrame, by the hover
// kind of its style. Nothing here lasts beyond the tick: the game half of the
// shown frame is copied afresh from BaseFrame before every overlay.
#include "screens/hover.h"

#include "data/abilities.h"
#include "data/achievements.h"
#include "data/items.h"
#include "data/stats.h"
#include "screens/compare.h"
#include "screens/item_panel.h"
#include "screens/screens.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/resources.h"
#include "shell/text.h"

#include <string>

namespace cw {

namespace {

struct Region {
    int id, x, y, width, height;
    bool disabled;
};

// The pointer arrows of the frame atlas: gold on dark frames, black on light ones.
void arrowAt(Window1& w, int ax, int ay) {
    drawPictureCell(w, ShownFrame, iroiro(w), ax, ay, 8, 10, 17, 32, 8, 10);
}
void lightArrowAt(Window1& w, int ax, int ay) {
    drawPictureCell(w, ShownFrame, iroiro(w), ax, ay, 8, 10, 87, 32, 8, 10);
}

void redFrame(Window1& w, const Region& r) {
    Picture& g = w.offg(ShownFrame);
    g.setPen(255, 0, 0);
    g.drawRect(r.x + 2, r.y + 2, r.width - 4, r.height - 4);
    g.setPen(0, 0, 0);
}

void tooltip(Window1& w, int item, int left, int top) {
    gfiskill(w, item, ItemModeTooltip, left, top, ShownFrame);
}

void abilityBox(Window1& w, int ability, int left, int top) {
    knwaku(w, left, top, 200, 70, 0, 0, ShownFrame);
    knstr(w, datability(w, -1, ability, 0), left + 16, top + 20, 0, ShownFrame);
    knstr(w, datability(w, 3, ability, 0), left + 16, top + 40, 0, ShownFrame);
    knstr(w, datability(w, 4, ability, 0), left + 16, top + 60, 0, ShownFrame);
}

// The corner of the screen's information frame; false while it names no row.
bool infoFrameCorner(Window1& w, int& fx, int& fy) {
    const int row = w.sysd(InfoFrameRow);
    if (row < 0 || row > 99) return false;
    fx = w.mln(row, RegionX);
    fy = w.mln(row, RegionY);
    return true;
}

// Kind 6: the ability an earned achievement opens, in the information frame.
void achievementLine(Window1& w, int achievement) {
    int fx = 0, fy = 0;
    if (!infoFrameCorner(w, fx, fy)) return;
    const int ability = ival(datjisseki(w, 1, achievement));
    const int level = ival(datability(w, 2, ability, 0));
    knstr(w, "「" + datability(w, 0, ability, level) + "」を習得可能になりました", fx + 16, fy + 20, 0,
          ShownFrame);
}

// Kind 13: "○" or "Ｘ" before each adventurer's name in the who-can-equip box.
void whoCanEquipMarks(Window1& w, int item) {
    if (ival(datitem(1, item)) != 1) return;  // not equipment: the arrow alone
    const int category = ival(datitem(2, item));
    int fx = 0, fy = 0;
    if (!infoFrameCorner(w, fx, fy)) return;
    for (int r = 0; r <= 8; ++r) {
        if (w.pchad(r, RosterJob) <= 0) continue;
        const char* mark = datsta(w, 100 + category, r) == 1 ? "○" : "Ｘ";
        knstr(w, mark, fx + 8 + 100 * (r % 3), fy + 20 + 20 * (r / 3), 0, ShownFrame);
    }
}

// Kinds 8 and 11: the change of the six statistics beside the sheet's lines.
void statisticsPreview(Window1& w, int item) {
    const int field = EquipSlot0 + w.verd(SheetSlot) + 3 * w.verd(SheetTab);
    const int row = w.verd(SheetRow);
    if (row < 0 || row > 9 || field < 0 || field > 49) return;
    Syswrisab1(w, 185, 25, item, row, field);
}

// The item in slot `index` of roster row `row` on strip tab `tab` (0 equipment, 1 spells).
int slotItem(Window1& w, int row, int tab, int index) {
    if (row < 0 || row > 9 || index < 0) return 0;
    const int column = (tab == 0 ? EquipSlot0 : SpellSlot0) + index;
    if (column > (tab == 0 ? EquipSlot0 + 2 : SpellSlot0 + 4)) return 0;
    return w.pchad(row, column);
}

// Kinds 9 and 15: the arrow, and the tooltip of the slot's item when it holds one.
void slotMark(Window1& w, const Region& r, int row, int tab, int index, int top) {
    arrowAt(w, r.x + 3, r.y + 4);
    const int item = slotItem(w, row, tab, index);
    if (item > 0) tooltip(w, item, 5, top);
}

int expandedMemberRow(Window1& w) {
    const int member = w.ddd(PartyPanelMember);
    if (member < 0 || member > 2) return -1;
    return w.ptd(PartySlot0 + member);
}

struct Caption {
    int dx, dy;        // box corner from the region's corner
    const char* text;
    bool centred;
};

void captionBox(Window1& w, int kind, const Region& r) {
    static const Caption captions[] = {
        {10, 40, "◇キャラ作成", false},   // 20
        {10, 8, "†装備／＠能力", false},  // 21
        {10, 8, "↓パーティへ", false},    // 22
        {10, 8, "× ３名まで", false},     // 23
        {10, 60, "▲キャラ削除", false},   // 24
        {10, 15, "↑外す", true},          // 25
        {10, 39, "†装備／＠能力", false},  // 26
        {10, 39, "＠能力", true},          // 27
        {10, 15, "○魔法", true},          // 28
        {0, 0, "■閉じる", true},           // 29: a fixed place
        {10, 60, "×削除不可", true},       // 30
    };
    int bx = r.x + 10, by = r.y + 60;
    const Caption* c = nullptr;
    if (kind <= 30) {
        c = &captions[kind - 20];
        bx = r.x + c->dx;
        by = r.y + c->dy;
    }
    if (kind == HoverClosePanel) {
        bx = 0;
        by = 530;
    }
    knwaku(w, bx, by, 110, 36, 0, r.disabled ? 1 : 0, ShownFrame);
    if (c) {
        if (c->centred) {
            const int style = (kind == HoverCaveSpell && r.disabled) ? 11 : 10;
            knstr(w, c->text, bx + 55, by + 23, style, ShownFrame);
        } else {
            knstr(w, c->text, bx + 16, by + 23, 0, ShownFrame);
        }
    }
    if (kind == HoverCaveMember) arrowAt(w, r.x + 4, r.y + 6);
    if (kind == HoverClosePanel) arrowAt(w, 133 * w.ddd(PartyPanelMember) + 5, 427);
}

}  // namespace

void syswri(Window1& w, int row) {
    if (row < 0 || row > 99) return;
    const int style = w.mln(row, RegionStyle);
    const int kind = style % 100;
    const Region r{w.mln(row, RegionId), w.mln(row, RegionX), w.mln(row, RegionY),
                   w.mln(row, RegionWidth), w.mln(row, RegionHeight), style >= RegionDisabled};

    switch (kind) {
    case HoverArrow:
    case HoverArrowAlt:
        arrowAt(w, r.x + 3, r.y + 4);
        break;
    case HoverRedFrame:
        redFrame(w, r);
        break;
    case HoverBagCell: {
        redFrame(w, r);
        const int slot = r.id - 20;
        if (slot >= 0 && slot <= 19) tooltip(w, w.pfukuro(slot, BagItem), 60, 305);
        break;
    }
    case HoverFoundCell: {
        redFrame(w, r);
        const int slot = r.id - 50;
        if (slot >= 0 && slot <= 29) tooltip(w, w.ptakara(slot, FoundItem), 60, 305);
        break;
    }
    case HoverAchievement:
        arrowAt(w, r.x + 2, r.y + 2);
        achievementLine(w, r.id - 100);
        break;
    case HoverLearnAbility:
        arrowAt(w, r.x + 2, r.y + 2);
        abilityBox(w, r.id - 101, 5, 130);
        break;
    case HoverCandidate:
        arrowAt(w, r.x + 3, r.y + 4);
        tooltip(w, r.id - 100, 5, 130);
        statisticsPreview(w, r.id - 100);
        break;
    case HoverSheetSlot:
        slotMark(w, r, w.verd(SheetRow), w.verd(SheetTab), r.id - 60, 130);
        break;
    case HoverSheetAbility: {
        const int ability = datchask(w, w.verd(SheetRow), r.id - 60);
        arrowAt(w, r.x + 2, r.y + 2);
        if (ability >= 0) abilityBox(w, ability, 5, 130);
        break;
    }
    case HoverUnequip:
        arrowAt(w, r.x + 3, r.y + 4);
        statisticsPreview(w, -1);
        break;
    case HoverCardHeader:
        arrowAt(w, r.x + 4, r.y + 6);
        break;
    case HoverEquipLine:
        arrowAt(w, r.x + 4, r.y + 6);
        whoCanEquipMarks(w, r.id - 100);
        break;
    case HoverTab:
        arrowAt(w, r.x + 8, r.y + 6);
        break;
    case HoverPanelSlot:
        slotMark(w, r, expandedMemberRow(w), w.ddd(PartyPanelTab), r.id - 1030, 518);
        break;
    case HoverPanelAbility: {
        arrowAt(w, r.x + 3, r.y + 4);
        const int member = expandedMemberRow(w);
        if (member >= 0 && member <= 9) abilityBox(w, datchask(w, member, r.id - 1029), 5, 518);
        break;
    }
    case HoverFinish:
        lightArrowAt(w, r.x + 3, r.y + 4);
        break;
    default:
        if (kind >= 20 && kind <= 49) captionBox(w, kind, r);
        break;  // 0, 3, 18, 19 and 50..98 draw nothing
    }
}

}  // namespace cw
