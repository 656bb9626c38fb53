// The storage (consumables between storage and bag), the shop (goods bought
// into the storage) and the achievements list.
#include "controller/handlers.h"

#include "data/achievements.h"
#include "data/items.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/regions.h"
#include "shell/sound.h"
#include "shell/text.h"

namespace cw {
namespace {

constexpr int KindConsumable = 2;
constexpr int SoundMoved = 139;
constexpr int SoundBought = 27;

// Key positions: the selected tab, and the first two lines of a page.
constexpr int KeyTab = 2;
constexpr int KeyFirstLine = 4;
constexpr int KeySecondLine = 5;

// The focus stays on the same key position after the redraw.
void keepFocus(Window1& w) {
    const int row = w.sysd(FocusRow);
    if (row >= 0 && row <= 99) w.ddd(FocusKeyPos) = w.mln(row, KeyPos);
}

// A full stack of 99 takes nothing more: the refusal sounds and the focus stays.
bool refusedByFullStack(Window1& w, int item) {
    if (!storageFull(w, item)) return false;
    knoto(w, SoundRefused);
    keepFocus(w);
    return true;
}

void bagToStorage(Window1& w, int i) {
    if (i > bagLast(w)) return;
    const int item = w.pfukuro(i, BagItem);
    if (refusedByFullStack(w, item)) return;  // the item stays in the bag
    // The storage counts whole items: the uses spent are forgotten.
    if (item > 0) btitemget(w, item, +1);
    closeBagGap(w, i);
    knoto(w, SoundMoved);
    keepFocus(w);
}

void storageToBag(Window1& w, const Activation& a, int item) {
    if (ival(datitem(1, item)) != KindConsumable) return;  // only looked at
    const int last = bagLast(w);
    for (int j = 0; j <= last; ++j)
        if (w.pfukuro(j, BagItem) == 0) {
            w.pfukuro(j, BagItem) = item;
            w.pfukuro(j, UsesSpent) = 0;
            btitemget(w, item, -1);
            knoto(w, SoundMoved);
            break;
        }
    keepFocus(w);
    // The page's only line has gone: back to the page before.
    if (w.verd(SubPage) > 0 && w.mln(a.row, KeyPos) == KeyFirstLine && mlkeymap(w, KeySecondLine) == -1)
        w.verd(SubPage) = w.verd(SubPage) - 1;
}

}  // namespace

void onStorageScreen(Window1& w, Activation& a) {
    const int code = a.code;
    if (code == 1) {
        btver(w, ScreenTown);
    } else if (code >= 2 && code <= 9) {
        w.verd(SubTab) = code - 2;
        w.verd(SubPage) = 0;
        if (w.sysd(FocusRow) >= 0) {
            keepFocus(w);
            if (w.ddd(FocusKeyPos) % 100 == KeyTab) w.ddd(FocusKeyPos) = KeyTab;
        }
    } else if (code >= 20 && code <= 39) {
        bagToStorage(w, code - 20);
    } else if (code >= 50 && code <= 59) {
        w.verd(SubPage) = code - 50;
        keepFocus(w);
    } else if (code >= 101 && code <= 1099) {
        storageToBag(w, a, code - 100);
    }
}

void onShopScreen(Window1& w, Activation& a) {
    const int code = a.code;
    if (code == 1) {
        btver(w, ScreenTown);
    } else if (code >= 2 && code <= 9) {
        w.verd(SubTab) = code - 2;
        w.ddd(FocusKeyPos) = KeyTab;
    } else if (code >= 101 && code <= 1099) {
        const int item = code - 100;
        if (refusedByFullStack(w, item)) return;  // no gold is taken
        w.ptd(PartyGold) = w.ptd(PartyGold) - ival(datitem(-1, item));
        btitemget(w, item, +1);
        knoto(w, SoundBought);
        datjisseki(w, -1, 36);
        keepFocus(w);
    }
}

void onAchievementsScreen(Window1& w, Activation& a) {
    const int code = a.code;
    if (code == 1) {
        btver(w, ScreenTown);
    } else if (code >= 2 && code <= 4) {
        w.verd(SubTab) = code - 2;
        w.ddd(FocusKeyPos) = KeyTab;
    } else if (code >= 100 && code <= 199) {
        a.redraw = false;  // an earned line only shows its hover text
    }
}

}  // namespace cw
