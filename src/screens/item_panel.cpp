// Item lines and item tooltips.
#include "screens/item_panel.h"

#include "data/item_lists.h"
#include "data/items.h"
#include "screens/item_texts.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/resources.h"
#include "shell/text.h"

#include <algorithm>
#include <array>

namespace cw {

namespace {

// The ten elements of a line, each placed by an offset from the base point;
// an element whose x offset is 0 is not drawn.
enum Element { ElIcon, ElName, ElPrice, ElCount, ElSlot1, ElSlot2, ElSlot3, ElSlot4, ElEffect, ElTypeLabel };

struct Offset {
    int x = 0;
    int y = 0;
};
using Layout = std::array<Offset, 10>;

constexpr int IconSize = 14;
constexpr int IconListCategories = 21;  // datiNo list: icon cell per equipment category
constexpr int IconCellConsumable = 24;
constexpr int IconCellOther = 14;
constexpr int TooltipWidth = 200;
constexpr int TooltipHeight = 70;

// Starts from all-zero offsets, so any element a mode does not set keeps x 0 and gfiskill skips
// it. Modes without a case (3, 5 to 9, and any unknown number) therefore draw nothing. The effect
// line depends on the item: if field 9 is 0 or less, its layout stays empty.
Layout layoutFor(int mode, int item) {
    Layout l{};
    const auto set = [&](Element e, int x, int y) { l[e] = {x, y}; };
    switch (mode) {
    case ItemModeShop:
    case ItemModeShopTooDear:
        set(ElIcon, 24, -12); set(ElName, 42, 0); set(ElPrice, 175, 0); set(ElCount, 202, 0);
        set(ElSlot1, 240, 0); set(ElSlot2, 285, 0); set(ElSlot3, 330, 0); set(ElSlot4, 375, 0);
        break;
    case ItemModeStorage:
        set(ElIcon, 24, -12); set(ElName, 42, 0); set(ElCount, 150, 0);
        set(ElSlot1, 195, 0); set(ElSlot2, 240, 0); set(ElSlot3, 285, 0); set(ElSlot4, 330, 0);
        break;
    case ItemModeCandidate:
        set(ElIcon, 24, -12); set(ElName, 42, 0); set(ElCount, 150, 0);
        break;
    case ItemModeTooltip:
        set(ElIcon, 170, -12); set(ElName, 14, 0);
        set(ElSlot1, 25, 20); set(ElSlot2, 105, 20); set(ElSlot3, 25, 40); set(ElSlot4, 105, 40);
        set(ElEffect, 25, 40); set(ElTypeLabel, 120, 0);
        break;
    case ItemModeEffectLine:
        if (ival(datitem(9, item)) > 0) {
            set(ElIcon, 9, -12); set(ElEffect, 27, 0);
        }
        break;
    case ItemModeSlotLine:
        set(ElIcon, 32, -12); set(ElName, 50, 0);
        break;
    default: break;
    }
    return l;
}

}  // namespace

// Only counts 0 to 9 get a leading zero: 7 gives "x07", 12 gives "x12", and a negative count gets
// no padding.
std::string storageCountText(int count) {
    return "x" + std::string(count >= 0 && count <= 9 ? "0" : "") + str(count);
}

// Works out a base point, takes the mode's layout and draws each element whose x offset is
// non-zero at base plus offset. Every text uses the one style chosen from the mode.
void gfiskill(Window1& w, int item, int mode, int place1, int place2, int b) {
    if (item < 0) return;
    int bx = 0;
    int by = 0;
    // Modes 0 to 9 are placed from a frame's row, and a row outside 0..99 draws nothing. Example:
    // place2 3 puts the baseline 60 below the frame's y.
    if (mode >= 0 && mode <= 9) {
        // A list line: line place2 of the frame in HitRegionTable row place1.
        if (place1 < 0 || place1 > 99) return;
        bx = w.mln(place1, RegionX);
        by = w.mln(place1, RegionY) + 20 * place2;
    } else {
        // Only the tooltip draws a frame of its own, 200 x 70 at the given corner, before its
        // contents.
        if (mode == ItemModeTooltip) knwaku(w, place1, place2, TooltipWidth, TooltipHeight, 0, 0, b);
        bx = place1;
        by = place2 + 20;
    }
    Layout l = layoutFor(mode, item);
    // Style 3 greys every text of the too-dear shop line; the price adds 20 to whichever style
    // this is.
    const int style = mode == ItemModeShopTooDear ? 3 : 0;
    const auto at = [&](Element e, const std::string& text, int s) {
        knstr(w, text, bx + l[e].x, by + l[e].y, s, b);
    };

    if (l[ElIcon].x > 0) {
        // The type label is drawn only along with the icon, and only the tooltip layout sets both.
        if (l[ElTypeLabel].x > 0) at(ElTypeLabel, "タイプ：", style);
        gficon(w, item, bx + l[ElIcon].x, by + l[ElIcon].y, b);
    }
    if (l[ElName].x > 0) at(ElName, datitem(0, item), style);
    if (l[ElPrice].x > 0) at(ElPrice, str(toInt(val(datitem(-1, item)))) + "G", style + 20);
    // Items numbered 1000 and above show a count of 0 without asking pshoji.
    if (l[ElCount].x > 0) at(ElCount, storageCountText(item < 1000 ? w.pshoji(item) : 0), style);
    if (l[ElSlot1].x > 0) {
        const std::vector<std::string> bonuses = ItemBonusTexts(w, item);
        // Four slots at most; the catalogue has no item with more bonuses.
        const int shown = static_cast<int>(std::min<std::size_t>(bonuses.size(), 4));
        for (int k = 0; k < shown; ++k) at(static_cast<Element>(ElSlot1 + k), bonuses[k], style);
        // The effect text takes the first slot left free (none after four bonuses).
        if (l[ElEffect].x == 0) l[ElEffect] = shown < 4 ? l[ElSlot1 + shown] : Offset{};
    }
    if (l[ElEffect].x > 0) {
        const std::string effect = ItemEffectText(w, item);
        // An empty effect text draws nothing and leaves the slot blank.
        if (!effect.empty()) at(ElEffect, effect, style);
    }
}

// Picks the icon cell from the item's kind in field 1. Equipment looks up its category (field 2, 0
// to 39) in datiNo list 21, kind 2 uses cell 24 and kind 3 uses cell 14. Any other kind, a
// category out of range, or a negative cell from the list draws nothing. Example: cell 24 is
// copied from source x 336.
void gficon(Window1& w, int item, int x, int y, int b) {
    int cell = -1;
    switch (ival(datitem(1, item))) {
    case 1: {
        const int category = toInt(val(datitem(2, item)));
        if (category >= 0 && category <= 39) cell = datiNo(category, IconListCategories);
        break;
    }
    case 2: cell = IconCellConsumable; break;
    case 3: cell = IconCellOther; break;
    default: break;
    }
    if (cell < 0) return;
    drawPictureCell(w, b, icon(w), x, y, IconSize, IconSize, IconSize * cell, 0, IconSize, IconSize);
}

}  // namespace cw
