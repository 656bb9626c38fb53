// The single entry of the controller: one activated hit region, handed to the
// open dialog, the party panel or the current screen.
#include "controller/controller.h"
#include "controller/handlers.h"

#include "shell/game_window.h"
#include "shell/helpers.h"

#include <algorithm>

namespace cw {

int foundLast(Window1& w) { return std::min<int>(w.ptd(LootLastIndex), 29); }

void closeBagGap(Window1& w, int slot) {
    const int last = bagLast(w);
    for (int i = slot; i < last; ++i) {
        w.pfukuro(i, BagItem) = w.pfukuro(i + 1, BagItem);
        w.pfukuro(i, UsesSpent) = w.pfukuro(i + 1, UsesSpent);
    }
    w.pfukuro(last, BagItem) = 0;
}

namespace {

// The handler of an open dialog; false when the dialog has none (the empty
// chest answers only the closing code 1).
bool dialogHandler(Window1& w, Activation& a) {
    switch (w.ver(DialogId)) {
    case DlgStairsUp: onStairsUp(w, a); return true;
    case DlgStairsDown: onStairsDown(w, a); return true;
    case DlgCaveEntry: onEnterCave(w, a); return true;
    case DlgCreate: onCreateCharacter(w, a); return true;
    case DlgCharacterSheet: onCharacterSheet(w, a); return true;
    case DlgMessage: onMessages(w, a); return true;
    case DlgReturnReport: onReturnReport(w, a); return true;
    case DlgItemTarget: onItemTarget(w, a); return true;
    case DlgChestFound: onChestFound(w, a); return true;
    case DlgFoundItems: onFoundItems(w, a); return true;
    case DlgDiscard: onDiscardConfirm(w, a); return true;
    case DlgSpellList: onSpellList(w, a); return true;
    case DlgSpellTarget: onSpellTarget(w, a); return true;
    case DlgReturnByItem: onReturnSpell(w, a); return true;
    case DlgReturnGate: onReturnGate(w, a); return true;
    case DlgDeleteAdventurer: onDeleteAdventurer(w, a); return true;
    case DlgDataLoad: onDataLoadMenu(w, a); return true;
    case DlgMapLoad: onMapLoadList(w, a); return true;
    case DlgLoadList: onLoadList(w, a); return true;
    case DlgSaveList: onSaveList(w, a); return true;
    case DlgNotice: onNotice(w, a); return true;
    default: return false;
    }
}

void screenHandler(Window1& w, Activation& a) {
    switch (w.ver(ScreenCode)) {
    case ScreenCave: onCaveScreen(w, a); break;
    case ScreenTown: onTownScreen(w, a); break;
    case ScreenTavern: onTavernScreen(w, a); break;
    case ScreenBattle: onBattleScreen(w, a); break;
    case ScreenStorage: onStorageScreen(w, a); break;
    case ScreenShop: onShopScreen(w, a); break;
    case ScreenAchievements: onAchievementsScreen(w, a); break;
    case ScreenTitle: onTitleScreen(w, a); break;
    default: break;  // the loading screen takes no input
    }
}

}  // namespace

void btmaus1(Window1& w, int row) {
    if (row < 0 || row > 99) return;
    Activation a{w.mln(row, RegionId), row, true};
    if (w.mln(row, RegionStyle) > 99) return;  // a disabled region

    if (w.ver(DialogId) > 0 && a.code == 1) {
        w.ver(DialogId) = 0;
    } else if (!dialogHandler(w, a)) {
        if (a.code >= 1000) onPartyPanel(w, a);
        else screenHandler(w, a);
    }
    if (a.redraw) w.ddd(RedrawRequest) = 1;
}

void onPartyPanel(Window1& w, Activation& a) {
    const int code = a.code;
    if (code >= 1000 && code <= 1009) {
        // A member's card or header: expand it, switch the expansion, or collapse.
        const int k = code - 1000;
        if (w.ddd(PartyPanelMember) == k) {
            w.ddd(FocusKeyPos) = 100 * k + 53;
            w.ddd(PartyPanelMember) = -1;
        } else {
            w.ddd(PartyPanelMember) = k;
            w.ddd(FocusKeyPos) = 53;
        }
    } else if (code >= 1020 && code <= 1029) {
        w.ddd(PartyPanelTab) = code - 1020;
        w.ddd(FocusKeyPos) = 55;
    } else if (code >= 1030 && code <= 1039) {
        a.redraw = false;  // slot lines only carry their hover tips
    } else if (code >= 1050 && code <= 1059) {
        w.ver(DialogId) = DlgCharacterSheet;
        w.verd(SheetRow) = code - 1050;
        w.verd(SheetSlot) = 0;
        w.verd(SheetScroll) = 0;
        w.verd(SheetTab) = 0;
    }
}

}  // namespace cw
