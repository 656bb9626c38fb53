#pragma once
// The handlers behind btmaus1, one per open dialog or screen. Each receives the
// activation: the region id it acts on, the hit-region row it came from, and
// the redraw flag, which it clears (or replaces) for an inert or refused
// activation.

namespace cw {

class Window1;

struct Activation {
    int code;     // the region id
    int row;      // the hit-region row
    bool redraw;  // request a redraw of the game pane afterwards
};

// The sound of every refused move or answer.
inline constexpr int SoundRefused = 123;

// The highest found-items row in use. The bound comes from save files, so it
// is kept within the list's rows (a bad value leaves fewer). The bag's is
// bagLast (shell/helpers.h).
int foundLast(Window1& w);

// Takes bag slot `slot` (0..bagLast) out of the bag: the later slots move up
// one place with their spent uses, and the last slot's item becomes 0.
void closeBagGap(Window1& w, int slot);

// Party panel codes 1000 and up.
void onPartyPanel(Window1& w, Activation& a);

// The cave: screen and its dialogs.
void onCaveScreen(Window1& w, Activation& a);
void onEnterCave(Window1& w, Activation& a);
void onStairsUp(Window1& w, Activation& a);
void onStairsDown(Window1& w, Activation& a);
void onChestFound(Window1& w, Activation& a);
void onReturnSpell(Window1& w, Activation& a);
void onReturnGate(Window1& w, Activation& a);

// The battle screen's command input.
void onBattleScreen(Window1& w, Activation& a);

// Town, tavern and the adventurer panels.
void onTownScreen(Window1& w, Activation& a);
void onTavernScreen(Window1& w, Activation& a);
void onCreateCharacter(Window1& w, Activation& a);
void onDeleteAdventurer(Window1& w, Activation& a);

// The character sheet.
void onCharacterSheet(Window1& w, Activation& a);

// Message panel, return report, found items and the discard question.
void onMessages(Window1& w, Activation& a);
void onReturnReport(Window1& w, Activation& a);
void onFoundItems(Window1& w, Activation& a);
void onDiscardConfirm(Window1& w, Activation& a);

// Items and spells used outside battle.
void onItemTarget(Window1& w, Activation& a);
void onSpellList(Window1& w, Activation& a);
void onSpellTarget(Window1& w, Activation& a);

// Storage, shop and achievements screens.
void onStorageScreen(Window1& w, Activation& a);
void onShopScreen(Window1& w, Activation& a);
void onAchievementsScreen(Window1& w, Activation& a);

// Title, data-load menu, slot lists and the notice.
void onTitleScreen(Window1& w, Activation& a);
void onDataLoadMenu(Window1& w, Activation& a);
void onMapLoadList(Window1& w, Activation& a);
void onLoadList(Window1& w, Activation& a);
void onSaveList(Window1& w, Activation& a);
void onNotice(Window1& w, Activation& a);

}  // namespace cw
