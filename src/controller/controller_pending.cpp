// Controller operations still to be built; the shell already calls them.
#include "controller/controller.h"

#include "shell/game_window.h"
#include "shell/sound.h"
#include "shell/text.h"

namespace cw {

void btmaus1(Window1&, int) {}
void btmauskikan(Window1&) {}
void openNameEntry(Window1& w) { w.host().openNameDialog(); }
const NamePreset& namePreset(int) { static const NamePreset p{"アルト", 0, 1}; return p; }

bool nameDialogAccept(Window1& w, const std::string& name) {
    const int n = lenChars(name);
    // A length outside 1..6 plays the refusal sound (123) and returns false, so the dialog stays
    // open.
    if (n < 1 || n > 6) {
        knoto(w, 123);
        return false;
    }
    // An accepted name replaces the edited one, the paused game tick resumes and a redraw is
    // requested.
    w.gomi(EditName) = name;
    w.ddd(LoopPaused) = 0;
    w.ddd(RedrawRequest) = 1;
    return true;
}

void nameDialogRandom(Window1& w) {
    w.ddd(LoopPaused) = 0;
    w.ddd(RedrawRequest) = 1;
}

// Dismissing only resumes the tick; the edited name stays as it was.
void nameDialogDismiss(Window1& w) { w.ddd(LoopPaused) = 0; }

}  // namespace cw
