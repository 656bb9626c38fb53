// The full redraw of the game pane, and the screen and dialog painters it runs.
#include "screens/screens.h"

#include "screens/achievements_screen.h"
#include "screens/battle_panel.h"
#include "screens/cave_screen.h"
#include "screens/dialogs.h"
#include "screens/loading.h"
#include "screens/shop.h"
#include "screens/storage.h"
#include "screens/tavern.h"
#include "screens/title.h"
#include "screens/town.h"
#include "shell/drawing.h"
#include "shell/game_window.h"
#include "shell/regions.h"

namespace cw {
namespace {

// Keeps the painters of a game screen inside the game pane, however long the
// names and numbers a save file brought; the title alone covers the window.
class GamePaneClip {
public:
    explicit GamePaneClip(Window1& w) : frame_(w.offg(BaseFrame)) {
        if (w.ver(ScreenCode) != ScreenTitle) frame_.setClip(QRect(0, 0, 400, 600));
    }
    ~GamePaneClip() { frame_.setClip(QRect()); }
    GamePaneClip(const GamePaneClip&) = delete;
    GamePaneClip& operator=(const GamePaneClip&) = delete;

private:
    Picture& frame_;
};

}  // namespace

void gf0wri(Window1& w) {
    switch (w.ver(ScreenCode)) {
    case ScreenLoading: paintLoadingScreen(w); break;
    case ScreenCave: paintCaveScreen(w); break;
    case ScreenTown: paintTownScreen(w); break;
    case ScreenTavern: paintTavernScreen(w); break;
    case ScreenBattle: paintBattlePanel(w); break;
    case ScreenStorage: paintStorageScreen(w); break;
    case ScreenShop: paintShopScreen(w); break;
    case ScreenAchievements: paintAchievementsScreen(w); break;
    case ScreenTitle: paintTitleScreen(w); break;
    default: break;  // no painter: a black pane without regions
    }
}

void gf2wri(Window1& w) {
    switch (w.ver(DialogId)) {
    case DlgStairsUp:
    case DlgStairsDown: panelStairs(w); break;
    case DlgCaveEntry: panelEnterCave(w); break;
    case DlgCreate: panelCreateCharacter(w); break;
    case DlgCharacterSheet: panelCharacterSheet(w); break;
    case DlgMessage: panelMessages(w); break;
    case DlgReturnReport: panelReturnReport(w); break;
    case DlgItemTarget: panelItemTarget(w); break;
    case DlgChestFound: panelChestFound(w); break;
    case DlgFoundItems: panelFoundItems(w); break;
    case DlgDiscard:  // the question over the found items; only its regions stay live
        panelFoundItems(w);
        panelDiscardConfirm(w);
        break;
    case DlgSpellList: panelSpellList(w); break;
    case DlgSpellTarget: panelSpellTarget(w); break;
    case DlgEmptyChest: panelEmptyChest(w); break;
    case DlgReturnByItem: panelReturnSpell(w); break;
    case DlgReturnGate: panelReturnGate(w); break;
    case DlgDeleteAdventurer: panelDeleteAdventurer(w); break;
    case DlgDataLoad: panelDataLoadMenu(w); break;
    case DlgMapLoad:
    case DlgLoadList: panelLoadList(w); break;
    case DlgSaveList: panelSaveList(w); break;
    case DlgNotice: panelNotice(w); break;
    default: break;  // no dialog: the screen's regions and keys stay live
    }
}

void gfrver(Window1& w) {
    mlcls(w, 0);
    knnuri(w, 0, 0, 400, 600, BaseFrame, FillBlack);
    {
        const GamePaneClip clip(w);
        gf0wri(w);
        gf2wri(w);
    }
    if (w.sysd(KeyFocusMode) == 1) {
        const int want = w.ddd(FocusKeyPos);
        w.sysd(FocusRow) = want >= 0 ? mlkeymap(w, want) : w.keycont(FirstFocusForward);
    } else {
        w.sysd(FocusRow) = -1;
    }
    w.ddd(FocusKeyPos) = -1;
}

}  // namespace cw
