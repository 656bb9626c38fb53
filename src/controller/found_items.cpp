// The message panel of a playback, the return report with its appraisal, the
// found-items panel and the question before found items are left behind.
#include "controller/handlers.h"

#include "data/achievements.h"
#include "data/items.h"
#include "data/treasure.h"
#include "encounters/encounters.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/text.h"

#include <functional>

namespace cw {
namespace {

constexpr int KindOther = 3;
constexpr int SoundAppraised = 35;
constexpr int SoundMoved = 139;

std::string gotLine(Window1& w, int item) {
    const int count = (item >= 0 && item <= 999) ? w.pshoji(item) : 0;
    return "　" + datitem(0, item) + "を手に入れた！(所持:" + str(count) + ")";
}

// Appraises the first unappraised find in the bag.
void appraise(Window1& w) {
    for (int i = 0; i <= 4; ++i) w.mess(i) = "";
    const int last = bagLast(w);
    int slot = -1;
    for (int i = 0; i <= last && slot < 0; ++i)
        if (ival(datitem(1, w.pfukuro(i, BagItem))) == KindOther) slot = i;
    if (slot < 0) return;

    const int item = w.pfukuro(slot, BagItem);
    w.mess(0) = datitem(0, item) + "を鑑定しました";
    const int subKind = ival(datitem(3, item));
    if (subKind == 0) {
        // A valuable: its price in gold.
        const double g = val(datitem(-1, item));
        w.mess(1) = "　" + str(toInt(g)) + "Gのお金を獲得！";
        w.ptd(PartyGold) = toInt(w.ptd(PartyGold) + g);
    } else if (subKind == 1) {
        // An unidentified item: one of its candidates.
        const int n = ival(datitem(4, item));
        const int k = toInt(w.rnd() * n);
        const int x = ival(datitem(5 + k, item));
        btitemget(w, x, +1);
        w.mess(1) = gotLine(w, x);
    } else {
        // A box: one draw per unit of its sub-kind from its two treasure lists.
        for (int d = 1; d <= subKind; ++d) {
            const std::string list =
                dattakara2(ival(datitem(4, item))) + dattakara2(ival(datitem(7, item)));
            const int x = knrnd3(w, list, 4);
            btitemget(w, x, +1);
            if (d <= 9) w.mess(d) = gotLine(w, x);
        }
    }
    knoto(w, SoundAppraised);
    w.pfukuro(slot, BagItem) = 0;
}

// One of the two lists the found-items panel exchanges: the item and the
// spent uses of a place, its last place and how knitemset compacts it.
struct ItemList {
    std::function<i32&(int)> item;
    std::function<i32&(int)> uses;
    int last;
    int compactMode;
};

ItemList bagList(Window1& w) {
    return {[&w](int i) -> i32& { return w.pfukuro(i, BagItem); },
            [&w](int i) -> i32& { return w.pfukuro(i, UsesSpent); }, bagLast(w), 0};
}

ItemList foundList(Window1& w) {
    return {[&w](int j) -> i32& { return w.ptakara(j, FoundItem); },
            [&w](int j) -> i32& { return w.ptakara(j, FoundUsesSpent); }, foundLast(w), 1};
}

// Moves place `from` of `src`, with its spent uses, into the first free place
// of `dst` and closes the gap it leaves; a full `dst` refuses with a sound.
void moveItem(Window1& w, const ItemList& src, int from, const ItemList& dst) {
    int to = -1;
    for (int k = 0; k <= dst.last && to < 0; ++k)
        if (dst.item(k) == 0) to = k;
    if (to < 0) {
        knoto(w, SoundRefused);
        return;
    }
    dst.item(to) = src.item(from);
    dst.uses(to) = src.uses(from);
    src.item(from) = 0;
    knoto(w, SoundMoved);
    knitemset(w, src.compactMode);
}

}  // namespace

void onMessages(Window1& w, Activation&) { w.anhs(AutoPhase) = 2; }

void onReturnReport(Window1& w, Activation& a) {
    if (a.code == 2) {
        appraise(w);
    } else if (a.code == 3) {
        knhreset(w);
        w.ver(DialogId) = 0;
    }
}

void onFoundItems(Window1& w, Activation& a) {
    const int code = a.code;
    const ItemList bag = bagList(w);
    const ItemList found = foundList(w);
    if (code >= 20 && code <= 20 + bag.last) {
        moveItem(w, bag, code - 20, found);
        w.ddd(FocusKeyPos) = w.mln(a.row, KeyPos);
    } else if (code >= 50 && code <= 50 + found.last) {
        moveItem(w, found, code - 50, bag);
        w.ddd(FocusKeyPos) = w.mln(a.row, KeyPos);
    } else if (code == 2) {
        bool left = false;
        for (int j = 0; j <= found.last; ++j) left = left || found.item(j) > 0;
        w.ver(DialogId) = left ? DlgDiscard : 0;
    }
}

void onDiscardConfirm(Window1& w, Activation& a) {
    if (a.code == 2) {
        w.ver(DialogId) = DlgFoundItems;
    } else if (a.code == 3) {
        w.ver(DialogId) = 0;
        datjisseki(w, -1, 40);  // five or more of the bag's items left in the chest
    }
}

}  // namespace cw
