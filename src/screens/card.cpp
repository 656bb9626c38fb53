// Character cards and what they are built from: level box, face cell, ailment icons, the
// permitted-category labels and the equipment strip.
#include "screens/card.h"

#include "data/catalogue.h"
#include "screens/hover.h"
#include "screens/item_panel.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/regions.h"
#include "shell/resources.h"
#include "shell/text.h"

namespace cw {

namespace {

// Passed as the tail argument of knwaku for frames drawn without a tail; only the sheet-mode strip
// frames pass a value in the 4000 range instead.
constexpr int NoTail = 0;
constexpr int White = 0;           // TextStyle: white, left-aligned
constexpr int DarkGrey = 1;        // TextStyle: dark grey, left-aligned
constexpr int WhiteCentred = 10;   // TextStyle: white, centred on x

// Accepts rows 0..9, although gfsta draws roster cards only for variants 0..8.
bool validRosterRow(int r) { return r >= 0 && r < 10; }
bool validPartySlot(int k) { return k >= 0 && k <= 2; }

// Every card frame goes into BaseFrame with no tail; style 0 is used for filled places and style 1
// for the empty ones.
void frame(Window1& w, int x, int y, int width, int height, int style) {
    knwaku(w, x, y, width, height, NoTail, style, BaseFrame);
}

void text(Window1& w, const std::string& s, int x, int y, int style = White) {
    knstr(w, s, x, y, style, BaseFrame);
}

// HP 35 of 40 gives "ＨＰ 35/40"; both numbers come from the combatant slot, not from the roster
// row.
std::string hpLine(Window1& w, int slot) {
    return "ＨＰ " + str(w.pbcsta(slot, HP)) + "/" + str(w.pbcsta(slot, MaxHP));
}

std::string mpLine(Window1& w, int slot) {
    return "ＭＰ " + str(w.pbcsta(slot, MP)) + "/" + str(w.pbcsta(slot, MaxMP));
}

// The experience still needed, as the party card shows it under the MP line.
std::string nextLevelLine(Window1& w, int r) {
    // A party slot with no roster row (a negative r) yields an empty line, so experienceToNext is
    // only asked about rows 0..9.
    if (!validRosterRow(r)) return "";
    return "NEXT：" + experienceToNext(w, r);
}

// A party slot holding a negative value can never match, because callers only pass roster rows.
bool inParty(Window1& w, int r) {
    for (int k = 0; k <= 2; ++k)
        if (w.ptd(PartySlot0 + k) == r) return true;
    return false;
}

// The level box comes first. The card frame then covers y + 10 .. y + 170 and the face frame (x +
// 20, y + 40). A member who is in the party gets the "！冒険中" banner in place of the face.
void rosterCard(Window1& w, int x, int y, int r) {
    gfslvtab(w, x, y, r);
    frame(w, x, y + 10, 130, 160, 0);
    frame(w, x + 20, y + 40, 90, 90, 0);
    if (inParty(w, r)) {
        frame(w, x + 10, y + 55, 110, 30, 0);
        text(w, "！冒険中", x + 36, y + 75);
    } else {
        // Always the face picture itself: the roster keeps the faces on 1 April.
        drawFaceCell(w, BaseFrame, w.pchad(r, Portrait), x + 25, y + 45);
    }
    // The name tab is drawn after the card frame so it sits on the frame's top edge, and the name
    // is written over the tab.
    kntab(w, 0, x, y + 10, 80, 0, BaseFrame);
    text(w, w.pchat(r, 0), x + 12, y + 9);
    // The job name is centred on x + 65, half of the card's 130 px width.
    text(w, "【" + datjob(0, w.pchad(r, RosterJob)) + "】", x + 65, y + 30, WhiteCentred);
}

void partyCard(Window1& w, int x, int y, int k) {
    // A slot whose CombatantKind is zero or below draws nothing at all; the empty look comes only
    // from the CardEmptyParty variant.
    if (w.pbcsta(k, CombatantKind) <= 0) return;
    const int r = w.ptd(PartySlot0 + k);
    gfslvtab(w, x, y, r);
    frame(w, x, y + 10, 130, 160, 0);
    // The face frame sits lower than on the roster card (y + 75 instead of y + 40), which leaves
    // room for the HP, MP and NEXT lines at y + 30, 50 and 70.
    frame(w, x + 20, y + 75, 90, 90, 0);
    kntab(w, 0, x, y + 10, 80, 0, BaseFrame);
    text(w, w.pbct(k, CombatantName), x + 12, y + 9);
    text(w, hpLine(w, k), x + 30, y + 30);
    text(w, mpLine(w, k), x + 30, y + 50);
    text(w, nextLevelLine(w, r), x + 30, y + 70);
    if (w.pbcsta(k, HP) > 0) {
        gfface(w, w.pbcori(k, SpriteWidth), x + 25, y + 80);
        // In battle, a black strip (y + 59, 15 px high) covers the NEXT line drawn at baseline y +
        // 70, and the ailment frame and icons take its place.
        if (w.ver(ScreenCode) == ScreenBattle) {
            knnuri(w, x + 3, y + 59, 124, 15, BaseFrame, FillBlack);
            frame(w, x + 15, y + 55, 100, 30, 0);
            gfstaijo(w, x + 25, y + 60, k);
        }
    } else {
        // A fallen member gets a black square over the same 80 x 80 area that gfface would fill at
        // (x + 25, y + 80).
        knnuri(w, x + 25, y + 80, 80, 80, BaseFrame, FillBlack);
    }
}

void expandedSheet(Window1& w, int x, int y) {
    // The three member tabs sit at the absolute x positions 133 * j + 1, and x only places the
    // selected member's tab. That tab is drawn again after the wide frame so that it lies over the
    // frame's edge.
    const int m = w.ddd(PartyPanelMember);
    // A PartyPanelMember outside 0..2 draws nothing.
    if (!validPartySlot(m)) return;
    for (int j = 0; j <= 2; ++j) {
        const int rj = w.ptd(PartySlot0 + j);
        gfslvtab(w, 133 * j + 1, y, rj);
        // An empty party slot (rj < 0) gets a style-1 tab and no name.
        kntab(w, 0, 133 * j + 1, y + 10, 80, rj >= 0 ? 0 : 1, BaseFrame);
        if (rj >= 0) text(w, w.pbct(j, CombatantName), 133 * j + 13, y + 9);
    }
    frame(w, 1, y + 10, 396, 160, 0);
    kntab(w, m == 0 ? 0 : 1, x, y + 10, 80, 0, BaseFrame);
    text(w, w.pbct(m, CombatantName), x + 12, y + 9);
    frame(w, 6, y + 75, 90, 90, 0);
    if (w.pbcsta(m, HP) > 0) gfface(w, w.pbcori(m, SpriteWidth), 11, y + 80);
    text(w, hpLine(w, m), 11, y + 30);
    text(w, mpLine(w, m), 11, y + 50);
    // The job shown here comes from the combatant's CombatantKind, while the roster card uses the
    // roster row's RosterJob.
    text(w, "【" + datjob(0, w.pbcsta(m, CombatantKind)) + "】", 51, y + 70, WhiteCentred);
    // There are four statistic lines at an 18 px pitch (y + 30, 48, 66, 84). Their labels are
    // datstr entries 2..5, paired with pbcsta columns Attack .. Attack + 3.
    for (int i = 0; i <= 3; ++i)
        text(w, datstr(w, 0, i + 2) + "：" + str(w.pbcsta(m, Attack + i)), 111, y + 30 + 18 * i);
    const int r = w.ptd(PartySlot0 + m);
    // The category icons and the strip need a roster row; a slot without one stops after the
    // statistics.
    if (!validRosterRow(r)) return;
    gfssoubi(w, 100, y + 100, r);
    // In party-panel mode the strip registers tab ids from 1020 and line ids from 1030, and it
    // shows whichever tab PartyPanelTab holds.
    gfssoubi2(w, 197, y + 35, r, w.ddd(PartyPanelTab), StripPartyPanel);
}

void emptyPartyCard(Window1& w, int x, int y) {
    // gfslvtab with -1 draws the dimmed box with its mark, and the HP and MP lines are fixed at
    // 0/0 in dark grey.
    gfslvtab(w, x, y, -1);
    frame(w, x, y + 10, 130, 160, 1);
    frame(w, x + 20, y + 75, 90, 90, 1);
    kntab(w, 0, x, y + 10, 80, 1, BaseFrame);
    text(w, "ＨＰ 0/0", x + 30, y + 30, DarkGrey);
    text(w, "ＭＰ 0/0", x + 30, y + 50, DarkGrey);
    text(w, "NO DATA", x + 37, y + 125, DarkGrey);
}

void emptyRosterCard(Window1& w, int x, int y) {
    // gfslvtab with -2 draws the dimmed box with no mark; the face frame sits at y + 40, as on a
    // roster card.
    gfslvtab(w, x, y, -2);
    frame(w, x, y + 10, 130, 160, 1);
    frame(w, x + 20, y + 40, 90, 90, 1);
    kntab(w, 0, x, y + 10, 80, 1, BaseFrame);
    text(w, "NO DATA", x + 37, y + 85, DarkGrey);
}

// The values the equipment strip takes from its StripMode.
struct StripLook {
    // Region id of tab 0; tab k registers as tabId0 + k.
    int tabId0;
    int lineId0;
    // Hover style of the equipment and spell lines.
    int slotHover;
    // Hover style of the ability lines and of the learn line.
    int abilityHover;
    int line0Key;
    // Focus-grid row of the tabs. The rows just above and below it receive FocusReset markers.
    int tabRow;
    // Number of focus columns, counted from 0, that receive those markers.
    int barrierColumns;
    // When set, the ability tab begins with the "《技能を習得／強化》" line, which moves every ability one
    // line down.
    bool learnLine;
};

StripLook stripLook(int mode) {
    // The party panel uses ids 1020.. and 1030.., keys from 57 in tab row 55, and markers in
    // columns 0..99. Any other mode gets the sheet's values: ids 40.. and 60.., keys from 0 in row
    // 98, and markers in columns 0..9.
    if (mode == StripPartyPanel) return {1020, 1030, HoverPanelSlot, HoverPanelAbility, 57, 55, 100, false};
    return {40, 60, HoverSheetSlot, HoverSheetAbility, 0, 98, 10, true};
}

// Each label sits 60 px from the previous one, matching the kntab positions x + 60 * k in
// gfssoubi2.
void tabLabel(Window1& w, int x, int y, int k) { text(w, datstr(w, 14, k), x + 16 + 60 * k, y - 3); }

void equipmentList(Window1& w, int x, int y, int r, int mode, const StripLook& look) {
    // The effects box first: the list frame covers its top edge.
    frame(w, x + 23, y + 65, 172, 70, 0);
    // Each equipped slot draws its effect line inside the effects box at a 20 px pitch.
    kntab(w, 11, x + 23, y + 65, 25, 0, BaseFrame);
    text(w, "＋", x + 11, y + 85);
    for (int k = 0; k <= 2; ++k) {
        const int item = w.pchad(r, EquipSlot0 + k);
        if (item > 0) gfiskill(w, item, ItemModeEffectLine, x + 23, y + 65 + 20 * k, BaseFrame);
    }
    // Only the sheet-mode list frame has a tail (4027); the party panel's frame has none.
    knwaku(w, x, y, 200, 70, mode == StripSheet ? 4027 : NoTail, 0, BaseFrame);
    for (int k = 0; k <= 2; ++k) {
        // All three slot lines are registered whether or not the slot holds an item, so an empty
        // slot can still be focused and chosen.
        mlhan(w, look.lineId0 + k, x + 4, y + 6 + 20 * k, 192, 20, look.slotHover, look.line0Key + k);
        const int item = w.pchad(r, EquipSlot0 + k);
        if (item <= 0)
            text(w, "【" + datstr(w, 2, k) + "】未装備", x + 45, y + 20 + 20 * k);
        else
            gfiskill(w, item, ItemModeSlotLine, x, y + 20 * k, BaseFrame);
    }
}

void spellList(Window1& w, int x, int y, int r, int mode, const StripLook& look) {
    // n is the roster row's spell-slot count, and the frame height follows it: n = 3 gives 70, the
    // same height as the equipment frame. The sheet-mode tail is 4000 plus toInt of (20n − 5) / 2,
    // so for n = 3 it is 4000 plus toInt(27.5).
    const int n = datsta(w, 7, r);
    const int tail = mode == StripSheet ? 4000 + toInt((20.0 * n - 5) / 2) : NoTail;
    knwaku(w, x, y, 200, 20 * n + 10, tail, 0, BaseFrame);
    // No more than five lines are listed, even when the frame was sized for a larger n.
    for (int k = 0; k < n && k < 5; ++k) {
        mlhan(w, look.lineId0 + k, x + 4, y + 6 + 20 * k, 192, 20, look.slotHover, look.line0Key + k);
        const int book = w.pchad(r, SpellSlot0 + k);
        if (book <= 0) {
            text(w, "【呪文】未装備", x + 45, y + 20 + 20 * k);
        } else {
            gfiskill(w, book, ItemModeSlotLine, x, y + 20 * k, BaseFrame);
            // The spell's command number comes from column 10 of the book's item entry. The caster
            // argument of datmagicMP is the roster row offset by 100, whereas the battle spell
            // list passes a combatant slot directly.
            const int command = toInt(val(datitem(10, book)));
            text(w, "MP:" + str(datmagicMP(w, r + 100, command)), x + 150, y + 20 + 20 * k);
        }
    }
}

void abilityList(Window1& w, int x, int y, int r, const StripLook& look) {
    int first = 0;
    if (look.learnLine) {
        knwaku(w, x, y, 200, 150, 4007, 0, BaseFrame);
        text(w, "《技能を習得／強化》", x + 30, y + 20);
        mlhan(w, look.lineId0, x + 4, y + 6, 192, 20, look.abilityHover, look.line0Key);
        first = 1;
    } else {
        knwaku(w, x, y, 200, 130, NoTail, 0, BaseFrame);
    }
    const int job = w.pchad(r, RosterJob);
    const int capacity = w.ddd(AbilityCapacity);
    int shown = 0;
    for (int e = 0; e < 30 && shown < capacity; ++e) {
        const int a = ival(datjob(300 + e, job));
        if (a < 0 || a >= 50 || w.pchaab(r, a) <= 0) continue;
        const int line = shown + first;
        text(w, datability(w, 0, a, w.pchaab(r, a)), x + 30, y + 20 + 20 * line);
        // Ability keys always start one past line0Key, whether or not the learn line takes
        // line0Key itself.
        mlhan(w, look.lineId0 + line, x + 4, y + 6 + 20 * line, 192, 20, look.abilityHover,
              look.line0Key + 1 + shown);
        ++shown;
    }
}

}  // namespace

void gfsta(Window1& w, int x, int y, int variant) {
    // Variants 0..8 give roster cards, 100..102 party cards, 50 the expanded sheet, and -1 and -2
    // the empty places; any other value draws nothing.
    if (variant >= 0 && variant <= 8) rosterCard(w, x, y, variant);
    else if (variant >= CardParty0 && variant <= CardParty0 + 2) partyCard(w, x, y, variant - CardParty0);
    else if (variant == CardExpanded) expandedSheet(w, x, y);
    else if (variant == CardEmptyParty) emptyPartyCard(w, x, y);
    else if (variant == CardEmptyRoster) emptyRosterCard(w, x, y);
}

void gfslvtab(Window1& w, int x, int y, int r) {
    // A row with a job gets a normal box, a picture cell taken from (21, 120) of iroiro, and the
    // level. Any other row except -2 gets a dimmed box with the cell from (56, 120).
    if (validRosterRow(r) && w.pchad(r, RosterJob) > 0) {
        frame(w, x + 78, y - 7, 50, 30, 0);
        drawPictureCell(w, BaseFrame, iroiro(w), x + 95, y - 2, 9, 6, 21, 120, 9, 6);
        const int level = w.pchad(r, RosterLevel);
        // The level is padded to two digits: level 7 shows "07" and level 12 shows "12".
        text(w, level <= 9 ? "0" + str(level) : str(level), x + 106, y + 8);
    } else if (r == -2) {
        frame(w, x + 78, y - 7, 50, 30, 1);
    } else {
        frame(w, x + 78, y - 7, 50, 30, 1);
        drawPictureCell(w, BaseFrame, iroiro(w), x + 95, y - 2, 9, 6, 56, 120, 9, 6);
    }
}

std::string experienceToNext(Window1& w, int r) {
    const int level = w.pchad(r, RosterLevel);
    // For level 19, with datlvup(19) = 3000 and 2800 experience held, the line reads "200".
    if (level >= 20) return "LV MAX";
    // Both numbers may come from a save file: the difference is formed in 64 bits.
    return str(static_cast<std::int64_t>(datlvup(level)) - w.pchad(r, RosterExperience));
}

void gfface(Window1& w, int p, int x, int y) {
    // When AprilFirstFlag is 1, the whole purlo picture is stretched to 82 x 82, one pixel beyond
    // the 80 x 80 face on every side. A null picture draws nothing.
    if (w.ddd(AprilFirstFlag) == 1) {
        Picture* pic = purlo(w);
        if (pic) drawPictureCell(w, BaseFrame, pic, x - 1, y - 1, 82, 82, 0, 0, pic->width(), pic->height());
        return;
    }
    drawFaceCell(w, BaseFrame, p, x, y);
}

void gfstaijo(Window1& w, int x, int y, int s) {
    Picture* pic = CPGF(w);
    // Each icon is a 20 x 20 cell of the CPGF sheet. The lambda advances x, so every icon shown
    // lands just right of the previous one, leaving no gap for an absent ailment.
    auto icon = [&](int sx) {
        drawPictureCell(w, BaseFrame, pic, x, y, 20, 20, sx, 0, 20, 20);
        x += 20;
    };
    const int mc = w.pbcijo(s, MoraleCurse);
    // MoraleCurse -1..-3 takes source cells 0, 20 and 40; +1..+3 takes 60, 80 and 100; zero or
    // anything beyond ±3 draws no icon. With -2 and Sealed set, the icon from sx 20 sits at x and
    // the one from sx 120 at x + 20.
    if (mc >= -3 && mc <= -1) icon((-mc - 1) * 20);
    else if (mc >= 1 && mc <= 3) icon(60 + (mc - 1) * 20);
    // The sleep icon is placed before the seal icon.
    if (w.pbcijo(s, Asleep) > 0) icon(140);
    if (w.pbcijo(s, Sealed) > 0) icon(120);
}

void gfssoubi(Window1& w, int x, int y, int r) {
    Picture* sheet = icon(w);
    for (int k = 0; k <= 3; ++k) {
        text(w, "【" + datstr(w, 2, k) + "】", x, y + 20 * k);
        int j = 0;
        for (int c = 10 * k; c <= 10 * k + 9; ++c) {
            // Kind k covers categories 10k .. 10k + 9. A category is shown when datsta(100 + c, r)
            // is 1; with categories 10 and 12 allowed, their icons land at x + 45 and x + 61.
            if (datsta(w, 100 + c, r) != 1) continue;
            const int cell = datiNo(c, 21);
            // A negative icon cell draws nothing but still advances j, which leaves a gap in the
            // row.
            if (cell >= 0)
                drawPictureCell(w, BaseFrame, sheet, x + 45 + 16 * j, y - 11 + 20 * k, 14, 14, 14 * cell, 0, 14,
                                14);
            ++j;
        }
    }
}

void gfssoubi2(Window1& w, int x, int y, int r, int tab, int mode) {
    const StripLook look = stripLook(mode);
    // The tabs are drawn from right to left so that each left tab overlaps its right neighbour.
    // The chosen tab is then drawn again after the list, over the list frame's top edge.
    for (int k = 2; k >= 0; --k) {
        kntab(w, 0, x + 60 * k, y, 50, 0, BaseFrame);
        tabLabel(w, x, y, k);
    }
    // A tab outside 0..2 draws the three tabs with no list, but the tab regions and markers are
    // still registered.
    if (tab == 0) equipmentList(w, x, y, r, mode, look);
    else if (tab == 1) spellList(w, x, y, r, mode, look);
    else if (tab == 2) abilityList(w, x, y, r, look);
    if (tab >= 0 && tab <= 2) {
        kntab(w, tab == 0 ? 0 : 1, x + 60 * tab, y, 50, 0, BaseFrame);
        tabLabel(w, x, y, tab);
    }
    for (int k = 0; k <= 2; ++k) {
        // The chosen tab becomes focus column 0 and the others follow it modulo 9. With tab = 2,
        // tabs 0, 1 and 2 get columns 7, 8 and 0, which gives keys 700, 800 and 0 plus tabRow.
        const int column = ((k - tab) % 9 + 9) % 9;
        mlhan(w, look.tabId0 + k, x + 60 * k, y - 19, 55, 22, HoverTab, 100 * column + look.tabRow);
    }
    // Sheet mode marks rows 97 and 99 in columns 0..9; the party panel marks rows 54 and 56 in
    // columns 0..99.
    for (int c = 0; c < look.barrierColumns; ++c) {
        w.skhen(c, look.tabRow - 1) = FocusReset;
        w.skhen(c, look.tabRow + 1) = FocusReset;
    }
}

}  // namespace cw
