/*
 * Draws the party panel into BaseFrame and registers its hit regions and focus keys. gfpt paints
 * either one expanded member (when PartyPanelMember names an occupied slot 0 to 2) or the three
 * cards, then the gold box and the bag. gf0ihan only registers the bag slots, for screens that
 * call it besides gfpt. Key positions throughout are 100 × column + focus-grid row.
 */
#include "screens/party_panel.h"

#include "data/catalogue.h"
#include "encounters/encounters.h"
#include "screens/card.h"
#include "screens/focus_keys.h"
#include "screens/hover.h"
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

// Cards are drawn at y 430 while their regions start 9 pixels higher, at 421; the buttons below
// cover y 510 to 599.
constexpr int kCardY = 430;
constexpr int kCardRegionY = 421, kCardRegionHeight = 89;
constexpr int kButtonY = 510, kButtonHeight = 90;
constexpr int kPlaceWidth = 130;

// Party slots stand 133 pixels apart: slot 0 at x 1, slot 1 at 134, slot 2 at 267.
int placeX(int k) { return 133 * k + 1; }

// The roster row of party slot k when it holds an adventurer, else -1.
int memberRow(Window1& w, int k) {
    // A slot holding a row outside 0..9, or a row whose job is 0 or less, counts as empty.
    const int row = w.ptd(PartySlot0 + k);
    if (row < 0 || row > 9) return -1;
    return w.pchad(row, RosterJob) > 0 ? row : -1;
}

// True when the member's command menu holds a spell that can be cast in the
// cave (commands 10..15).
bool knowsCaveSpell(Window1& w, int k) {
    // Scans the member's ten command entries and stops at the first one in 10..15.
    for (int i = 0; i < 10; ++i) {
        const int c = w.pbccom(k, i);
        if (c >= 10 && c <= 15) return true;
    }
    return false;
}

void paintExpanded(Window1& w, int m) {
    gfsta(w, placeX(m), kCardY, CardExpanded);
    // The tabs put the expanded member in key column 0, the ones after it in
    // 1 and 2, the ones before it in 19 and 18: left and right walk round.
    for (int k = 0; k < 3; ++k) {
        if (memberRow(w, k) < 0) continue;
        const int style = k == m ? HoverClosePanel : HoverCardHeader;
        // Example with member 1 expanded: slot 0 gets column 19, slot 1 column 0 and slot 2 column
        // 1.
        const int column = (k - m + 20) % 20;
        mlhan(w, PanelCaveCard + k, placeX(k), kCardRegionY, kPlaceWidth, 22, style, 100 * column + CardFocusRow);
    }
    // The sheet itself is one region under the tabs, sharing key position column 0 with the
    // expanded member's tab.
    mlhan(w, PanelCaveCard + m, 1, 440, 200, 160, HoverClosePanel, CardFocusRow);
}

void paintCards(Window1& w) {
    // The screen code decides each card's regions: cave cards address party slots, the other
    // screens address roster rows, and battle registers none.
    const int screen = w.ver(ScreenCode);
    for (int k = 0; k < 3; ++k) {
        const int row = memberRow(w, k);
        if (row < 0) {
            gfsta(w, placeX(k), kCardY, CardEmptyParty);
            continue;
        }
        gfsta(w, placeX(k), kCardY, CardParty0 + k);
        const int cardKey = 100 * k + CardFocusRow, buttonKey = 100 * k + ButtonFocusRow;
        if (screen == ScreenCave) {
            mlhan(w, PanelCaveCard + k, placeX(k), kCardRegionY, kPlaceWidth, kCardRegionHeight,
                  HoverCaveMember, cardKey);
        } else if (screen != ScreenBattle) {
            mlhan(w, PanelSheetCard + row, placeX(k), kCardRegionY, kPlaceWidth, kCardRegionHeight,
                  HoverMemberUpper, cardKey);
        }
        if (screen == ScreenTavern) {
            mlhan(w, PanelTakeOut + row, placeX(k), kButtonY, kPlaceWidth, kButtonHeight, HoverLeaveParty,
                  buttonKey);
        } else if (screen == ScreenCave && hanbc(w, k, 0)) {
            const int style = knowsCaveSpell(w, k) ? HoverCaveSpell : RegionDisabled + HoverCaveSpell;
            mlhan(w, PanelSpellButton + k, placeX(k), kButtonY, kPlaceWidth, kButtonHeight, style, buttonKey);
        }
    }
}

}  // namespace

std::string bagLimitText(int extraItemUses, int itemsUsedThisTurn) {
    // The sum is formed in 64 bits, so it cannot overflow before clampInt32. Example: 2 extra uses
    // with 1 item used gives "Limit 02".
    return "Limit 0" + str(clampInt32(std::int64_t{extraItemUses} + 1 - itemsUsedThisTurn));
}

std::string bagCountText(int item, int usesSpent) {
    // Only kind 2 items get a count.
    if (ival(datitem(1, item)) != 2) return "";
    const int left = ival(datitem(4, item)) - usesSpent;
    // Example: 5 uses with 2 spent gives "x3"; one use left, or none, gives "".
    return left > 1 ? "x" + str(left) : "";
}

void gfpt(Window1& w, int heal) {
    // heal 0 rebuilds the records before anything below reads them; any other value leaves them as
    // they are.
    if (heal == 0) dsetptd(w, 0);

    const int m = w.ddd(PartyPanelMember);
    // A member number outside 0..2, or one whose slot has emptied, falls back to the three cards.
    if (m >= 0 && m <= 2 && memberRow(w, m) >= 0) paintExpanded(w, m);
    else paintCards(w);
    markFocusRow(w, 65);

    // Gold box.
    knwaku(w, 280, 0, 120, 30, 0, 0, BaseFrame);
    knstr(w, "GOLD", 290, 20, 0, BaseFrame);
    knstr(w, str(w.ptd(PartyGold)) + "Ｇ", 390, 20, 20, BaseFrame);
    datjisseki(w, -1, 37);
    datjisseki(w, -1, 38);

    // The bag, its limit line and its items.
    if (Picture* bag = fukuro(w)) drawPictureCell(w, BaseFrame, bag, 0, 358, bag->width(), bag->height(), 0, 0,
                                                  bag->width(), bag->height());
    knstr(w, bagLimitText(w.ptd(ExtraItemUses), w.ddd(ItemsUsedThisTurn)), 7, 373, 6, BaseFrame);
    Picture* items = itemgf(w);
    // bagLast is inclusive; empty slots (item 0 or less) are skipped but keep their place in the
    // row.
    for (int i = 0; i <= bagLast(w); ++i) {
        const int item = w.pfukuro(i, BagItem);
        if (item <= 0) continue;
        const int cell = ival(datitem(2, item));
        // Field 2 packs the picture cell as column × 100 + row of 24-pixel cells: 305 is copied
        // from (72, 120). Slots stand 24 pixels apart from x 8, with their count text below at y
        // 410.
        drawPictureCell(w, BaseFrame, items, 8 + 24 * i, 378, 24, 24, (cell / 100) * 24, (cell % 100) * 24, 24, 24);
        knstr(w, bagCountText(item, w.pfukuro(i, UsesSpent)), 15 + 24 * i, 410, 6, BaseFrame);
    }
}

void gf0ihan(Window1& w) {
    for (int i = 0; i <= bagLast(w); ++i) {
        // Each occupied slot i gets key column i in the bag row, over the same 24-pixel cell that
        // gfpt draws.
        if (w.pfukuro(i, BagItem) > 0)
            mlhan(w, BagSlotRegion + i, 8 + 24 * i, 378, 24, 24, HoverBagCell, 100 * i + BagFocusRow);
    }
    markFocusRow(w, 50);
    markFocusRow(w, 52);
}

}  // namespace cw
