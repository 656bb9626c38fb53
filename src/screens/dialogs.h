#pragma once
// The dialog panels. The dialog step of the full redraw (gf2wri) calls the
// panel of the open DialogId over the screen just painted; each panel makes
// only its own regions live.
//
// Every panel starts from an empty hit-region table (mlcls), registers its own
// regions, key bindings, focus grid and cancel row, and draws into BaseFrame.

namespace cw {

class Window1;

// Region ids the panels register (the controller acts on them).
inline constexpr int DlgIdClose = 1;          // closes any dialog
inline constexpr int DlgIdYes = 60;           // stairs, cave entry, chest found
inline constexpr int DlgIdMessageGo = 2;      // message panel: resume the playback
inline constexpr int DlgIdAppraise = 2;       // return report: appraise one find
inline constexpr int DlgIdFinishReturn = 3;   // return report: complete the return
inline constexpr int DlgIdFoundDone = 2;      // found items: "終了する"
inline constexpr int DlgIdBagSlot0 = 20;      // found items: bag slot i is 20 + i
inline constexpr int DlgIdFoundSlot0 = 50;    // found items: found slot i is 50 + i
inline constexpr int DlgIdDiscardYes = 3;     // discard confirmation "はい"
inline constexpr int DlgIdDiscardNo = 2;      // discard confirmation "いいえ" and the rest
inline constexpr int DlgIdReturnGo = 2;       // return by item / gate: "帰還する"
inline constexpr int DlgIdTarget0 = 100;      // item / spell target: slot s is 100 + s
inline constexpr int DlgIdCreateJob0 = 10;    // creation: job j is 9 + j
inline constexpr int DlgIdRename = 60;
inline constexpr int DlgIdPortraitPrev = 61;
inline constexpr int DlgIdPortraitNext = 62;
inline constexpr int DlgIdCreate = 63;
inline constexpr int DlgIdCreateCancel = 98;
inline constexpr int DlgIdSheetMember0 = 10;  // character sheet: member in roster row r is 10 + r
inline constexpr int DlgIdSheetTab0 = 40;
inline constexpr int DlgIdSheetPage0 = 50;
inline constexpr int DlgIdSheetSlot0 = 60;
inline constexpr int DlgIdUnequip = 70;
inline constexpr int DlgIdForget = 71;
inline constexpr int DlgIdCandidate0 = 100;   // candidate item n is 100 + n
inline constexpr int DlgIdAbility0 = 101;     // learnable ability a is 101 + a
inline constexpr int DlgIdAbilityLocked = 104;
inline constexpr int DlgIdDeleteRow0 = 10;    // delete adventurer: roster row r is 10 + r
inline constexpr int DlgIdNewGame = 2;        // data-load menu
inline constexpr int DlgIdNewSecondQuest = 3;
inline constexpr int DlgIdSlot0 = 100;        // slot lists: slot s is 100 + s
inline constexpr int DlgIdUsedSaveSlot0 = 120;  // save list: a used slot s is 120 + s
inline constexpr int DlgIdOverwriteYes = 3;
inline constexpr int DlgIdOverwriteNo = 2;

// DialogId 1 and 2: climb or descend the stairs.
void panelStairs(Window1& w);
// DialogId 3: enter the cave.
void panelEnterCave(Window1& w);
// DialogId 7: the lines of the action log being played back.
void panelMessages(Window1& w);
// DialogId 4: making a new adventurer in the tavern.
void panelCreateCharacter(Window1& w);
// DialogId 6: one adventurer in full, with equipment, spells and abilities.
void panelCharacterSheet(Window1& w);
// The right side of the character sheet: candidates, abilities or forgetting.
void panelSheetList(Window1& w);
// DialogId 8: the return report with appraisal.
void panelReturnReport(Window1& w);
// DialogId 9: the target of a bag item.
void panelItemTarget(Window1& w);
// DialogId 15: the target of a healing or reviving spell.
void panelSpellTarget(Window1& w);
// DialogId 10: a chest, open it?
void panelChestFound(Window1& w);
// DialogId 11: the found items and the bag. With DialogId 12 it paints only
// the picture under the discard question (no keys).
void panelFoundItems(Window1& w);
// DialogId 12, painted right after panelFoundItems: give up what is left?
// Only its two answers and its catch-all region stay live.
void panelDiscardConfirm(Window1& w);
// DialogId 14: the healing spells a party member can cast in the cave.
void panelSpellList(Window1& w);
// DialogId 17: the chest was already empty.
void panelEmptyChest(Window1& w);
// DialogId 18: return to the surface with a bag item.
void panelReturnSpell(Window1& w);
// DialogId 19: a return gate.
void panelReturnGate(Window1& w);
// DialogId 20: choose an adventurer to delete.
void panelDeleteAdventurer(Window1& w);
// DialogId 95: the data-load menu of the title screen.
void panelDataLoadMenu(Window1& w);
// DialogId 96 and 97: the map-load and load lists of the town.
void panelLoadList(Window1& w);
// DialogId 98: the save list, with the overwrite question.
void panelSaveList(Window1& w);
// DialogId 99: a notice of a save-folder or slot-file problem.
void panelNotice(Window1& w);

// The found-items panel's focus repair: moves a pending FocusKeyPos that no
// live region holds back to the nearest occupied place.
void repairFoundItemsFocus(Window1& w);

}  // namespace cw
