// The shop screen "武具屋" and the tab strip of the list screens.
#include "screens/shop.h"

#include "data/item_lists.h"
#include "data/items.h"
#include "data/vocabulary.h"
#include "screens/focus_keys.h"
#include "screens/hover.h"
#include "screens/item_panel.h"
#include "screens/party_panel.h"
#include "screens/who_can_equip.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/regions.h"
#include "shell/text.h"

namespace cw {

namespace {

constexpr int TabSpacing = 60;
constexpr int TabLength = 50;
constexpr int TabRow = 2;           // focus-grid row of the tabs
constexpr int FirstLineRow = 4;     // focus-grid row of the first list line
constexpr int ShopGoodsList = 10;   // datiNo lists 10..14: the goods of tabs 0..4
constexpr int ShopLines = 10;

std::string tabLabel(Window1& w, int labels, int k) {
    if (labels == TabLabelsPages) return "P" + str(k + 1);
    return datstr(w, 2, k - 1);
}

void drawTab(Window1& w, int kind, int k, int x0, int y, int labels) {
    const int x = x0 + TabSpacing * k;
    kntab(w, kind, x, y, TabLength, 0, BaseFrame);
    knstr(w, tabLabel(w, labels, k), x + (labels == TabLabelsPages ? 16 : 24), y - 3, 0, BaseFrame);
}

}  // namespace

void tabStripBehind(Window1& w, int count, int x0, int y, int labels) {
    // Right to left, so each tab's right end lies over the next tab's left edge.
    for (int k = count - 1; k >= 0; --k) drawTab(w, 0, k, x0, y, labels);
}

void tabStripFront(Window1& w, int count, int x0, int y, int labels) {
    const int s = w.verd(SubTab);
    // The selected tab raised over the frame's edge; the leftmost one runs on
    // into the frame's left side. A selection outside the strip raises none.
    if (s >= 0 && s < count) drawTab(w, s == 0 ? 0 : 1, s, x0, y, labels);
    for (int k = 0; k < count; ++k) {
        // Key columns count from the selected tab, so left and right wrap round.
        const int column = ((k - s) % 20 + 20) % 20;
        mlhan(w, k + 2, x0 + TabSpacing * k, y - 19, 55, 22, HoverTab, 100 * column + TabRow);
    }
}

int listScreenTitle(Window1& w, const std::string& title, int backWidth) {
    knwaku(w, 0, 0, 150, 30, 0, 0, BaseFrame);
    knstr(w, title, 16, 20, 0, BaseFrame);
    const int back = mlset(w, 150, 0, backWidth, 30, 0);
    mlmoji(w, "戻る", 1, 1, back, HoverArrow, 0);
    return mlmigi(w, 1);
}

void paintShopScreen(Window1& w) {
    const int back = listScreenTitle(w, "武具屋", 130);
    tabStripBehind(w, 5, 20, 50, TabLabelsGoods);
    const int list = mlset(w, 20, 50, 380, 310, 0);
    const int tab = w.verd(SubTab);
    for (int i = 0; i < ShopLines; ++i) {
        const int item = datiNo(i, tab + ShopGoodsList);
        if (item <= 0) continue;
        const bool affordable = val(datitem(-1, item)) <= static_cast<double>(w.ptd(PartyGold));
        gfiskill(w, item, affordable ? ItemModeShop : ItemModeShopTooDear, list, i + 1, BaseFrame);
        mlmoji(w, "", i + 1, 100 + item, list, affordable ? HoverEquipLine : HoverEquipLine + RegionDisabled,
               FirstLineRow + i);
    }
    tabStripFront(w, 5, 20, 50, TabLabelsGoods);
    if (tab > 0) gfsoubimb(w, 50, 280);

    for (const int row : {1, 3, 49}) markFocusRow(w, row);
    gfpt(w, 0);

    w.sysd(CancelRow) = back;
    bindFocusKeys(w, back, back, back);
}

}  // namespace cw
