// The storage screen "倉庫".
#include "screens/storage.h"

#include "data/item_lists.h"
#include "screens/focus_keys.h"
#include "screens/hover.h"
#include "screens/item_panel.h"
#include "screens/party_panel.h"
#include "screens/shop.h"
#include "screens/who_can_equip.h"
#include "shell/drawing.h"
#include "shell/frames.h"
#include "shell/game_window.h"
#include "shell/regions.h"
#include "shell/text.h"

namespace cw {

namespace {

constexpr int StorageList = 1;      // datiNo lists 1..5: the display order of tabs 0..4
constexpr int FirstLineRow = 4;     // focus-grid row of the first list line
constexpr int LastLineRow = 23;
constexpr int PageTabId = 50;       // + page
constexpr int PageFlipBase = FocusActivateBase + PageTabId;
constexpr int FocusRepairSteps = 30;

}  // namespace

int storagePageSize(int tab) { return tab == 0 ? 15 : 10; }

void paintStorageScreen(Window1& w) {
    const int back = listScreenTitle(w, "倉庫", 130);
    tabStripBehind(w, 5, 20, 50, TabLabelsGoods);
    const int list = mlset(w, 20, 50, 380, 310, 0);
    const int tab = w.verd(SubTab);
    const int page = w.verd(SubPage);
    const int pageSize = storagePageSize(tab);
    int n = 0;
    for (int i = 0; i < 1000; ++i) {
        const int item = datiNo(i, tab + StorageList);
        if (item <= 0 || item > 999 || w.pshoji(item) <= 0) continue;
        const int p = n - page * pageSize;
        if (p >= 0 && p < pageSize) {
            gfiskill(w, item, ItemModeStorage, list, p + 1, BaseFrame);
            mlmoji(w, "", p + 1, 100 + item, list, HoverEquipLine, FirstLineRow + p);
        }
        ++n;
    }
    tabStripFront(w, 5, 20, 50, TabLabelsGoods);

    // Page tabs on the list frame's left edge; an empty list still has page 1.
    const int last = (n - 1) / pageSize;
    for (int p = last; p >= 0; --p) {
        kntab(w, 10, 20, 70 + 60 * p, 50, 0, BaseFrame);
        knstr(w, str(p + 1), 8, 105 + 60 * p, 0, BaseFrame);
        mlhan(w, PageTabId + p, 1, 70 + 60 * p, 22, 55, HoverTab, -1);
    }
    kntab(w, 11, 20, 70 + 60 * page, 50, 0, BaseFrame);
    knstr(w, str(page + 1), 8, 105 + 60 * page, 0, BaseFrame);

    if (tab > 0) {
        gfsoubimb(w, 50, 280);
    } else if (n <= 10) {
        const int tips = mlset(w, 40, 280, 340, 70, 0);
        (void)tips;
        knstr(w, "倉庫内のアイテムを選択すれば、↓の道具袋エリアへ", 65, 300, 0, BaseFrame);
        knstr(w, "道具袋エリアのアイテムを選べば倉庫内へ移動します。", 65, 320, 0, BaseFrame);
        knstr(w, "※その他の装備品は倉庫では閲覧しかできません。", 65, 340, 0, BaseFrame);
        kntab(w, 0, 40, 280, 50, 0, BaseFrame);
        knstr(w, "Tips", 60, 277, 0, BaseFrame);
    }

    gfpt(w, 0);
    gf0ihan(w);
    w.sysd(CancelRow) = back;

    markFocusRow(w, 1);
    markFocusRow(w, 3);
    // Left and right from a list line turn the page, cyclically.
    for (int r = FirstLineRow; r <= LastLineRow; ++r) {
        w.skhen(99, r) = PageFlipBase + (page + last) % (last + 1);
        w.skhen(1, r) = PageFlipBase + (page + 1) % (last + 1);
    }

    // A focused line or bag slot that has gone hands the focus to its nearest
    // neighbour above or to the left, or to "戻る".
    for (int step = 0; step < FocusRepairSteps; ++step) {
        int pos = w.ddd(FocusKeyPos);
        if (pos < 0 || mlkeymap(w, pos) >= 0) break;
        int c = pos / 100;
        int r = pos % 100;
        if (r >= FirstLineRow && r <= LastLineRow) {
            --r;
        } else if (r >= BagFocusRow) {
            --c;
        }
        if (c < 0 || r < FirstLineRow) {
            c = 0;
            r = 0;
        }
        w.ddd(FocusKeyPos) = 100 * c + r;
    }

    bindFocusKeys(w, back, back, back);
}

}  // namespace cw
