#pragma once
// The game controller: what every click and key activation does.

#include <string>

namespace cw {

class Window1;

// Acts on one activation of hit-region row `row` (any value may come; rows
// outside 0..99 and disabled rows do nothing).
void btmaus1(Window1& w, int row);

// The name-entry dialog's answers. Accept takes the typed name: true when the
// name was taken and the dialog closes, false when it stays open.
bool nameDialogAccept(Window1& w, const std::string& name);
// The "ランダム名" button: a preset name with its portrait and job; the dialog closes.
void nameDialogRandom(Window1& w);
// The dialog dismissed without an answer.
void nameDialogDismiss(Window1& w);

}  // namespace cw
