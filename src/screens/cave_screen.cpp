#include "screens/cave_screen.h"

#include "cave/first_person_view.h"
#include "data/catalogue.h"
#include "screens/party_panel.h"
#include "screens/hover.h"
#include "shell/game_window.h"
#include "shell/regions.h"

namespace cw {

void paintCaveScreen(Window1& w) {
    // Every redraw in the cave counts for the corner and empty-MP achievements.
    datjissekiFloor(w, FloorCorners);
    datjisseki(w, -1, 41);

    gfkabe(w);
    gfdanwin(w, BaseFrame);
    registerMovePad(w);  // rows 0..3; PadRow is the turn-right row
    w.ddd(ItemsUsedThisTurn) = 0;

    gfpt(w, 1);
    gf0ihan(w);
    // Never under the pointer: only the cancel key reaches it.
    mlhan(w, CaveCancel, 0, 0, 0, 0, HoverNone, -1);

    // The move keys are left to the key poll, which walks with the pad while
    // nothing after the pad has the focus.
    w.keycont(KeyConfirm) = BindFocused;
    w.keycont(KeyCancel) = mlmigi(w, CaveCancel);
    const int m = w.ddd(PartyPanelMember);
    if (m >= 0) w.sysd(CancelRow) = mlmigi(w, PanelCaveCard + m);
}

}  // namespace cw
