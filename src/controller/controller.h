#pragma once
// Floor 6, the controller: what every click and key activation does. It uses
// the battle engine, the screens and every floor below them.
//
// The game controller: what every click and key activation does.
//
// Every activation of a hit region of the game pane arrives at btmaus1, which
// hands its region id to the handler of the open dialog, the party panel or
// the current screen, and asks for a redraw of the game pane afterwards.

#include <string>

namespace cw {

class Window1;

// Acts on one activation of hit-region row `row` (any value may come; rows
// outside 0..99 and disabled rows do nothing).
void btmaus1(Window1& w, int row);

// Leaves the cave: the town screen with the return report over it. The caller
// has already closed its own panel.
void btmauskikan(Window1& w);

// ---- the name-entry dialog ----------------------------------------------------

// Shows the name-entry dialog for the adventurer being created: pauses the
// game tick and asks the host to open it with the name being edited (gomi(EditName)).
void openNameEntry(Window1& w);

// The dialog's answers. Accept takes the typed name: true when the name was
// taken (1 to 6 characters) and the dialog closes, false when it stays open.
bool nameDialogAccept(Window1& w, const std::string& name);
// The "ランダム名" button: a preset name with its portrait and job; the dialog closes.
void nameDialogRandom(Window1& w);
// The dialog dismissed without an answer (its close box).
void nameDialogDismiss(Window1& w);

// The twenty names of the "ランダム名" button, each with its portrait and job.
struct NamePreset {
    const char* name;
    int portrait;
    int job;
};
inline constexpr int NamePresetCount = 20;
const NamePreset& namePreset(int k);

}  // namespace cw
