// The dialog painter: the panel of the open DialogId over the screen.
#include "screens/dialogs.h"

#include "shell/game_window.h"

namespace cw {

void paintDialogPanel(Window1& w) {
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
    case DlgFoundItems:
    case DlgDiscard: panelFoundItems(w); break;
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
    default: break;  // no dialog: the screen's regions stay live
    }
}

void panelStairs(Window1&) {}
void panelEnterCave(Window1&) {}
void panelMessages(Window1&) {}
void panelCreateCharacter(Window1&) {}
void panelCharacterSheet(Window1&) {}
void panelSheetList(Window1&) {}
void panelReturnReport(Window1&) {}
void panelItemTarget(Window1&) {}
void panelSpellTarget(Window1&) {}
void panelChestFound(Window1&) {}
void panelFoundItems(Window1&) {}
void panelDiscardConfirm(Window1&) {}
void panelSpellList(Window1&) {}
void panelEmptyChest(Window1&) {}
void panelReturnSpell(Window1&) {}
void panelReturnGate(Window1&) {}
void panelDeleteAdventurer(Window1&) {}
void panelDataLoadMenu(Window1&) {}
void panelLoadList(Window1&) {}
void panelSaveList(Window1&) {}
void panelNotice(Window1&) {}
void repairFoundItemsFocus(Window1&) {}

}  // namespace cw
