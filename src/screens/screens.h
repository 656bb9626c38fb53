#pragma once
// Floor 4, the screens: painters of every screen and dialog panel, hover and
// focus. They use the floors below (cave, encounters, map tool, data, shell).
//
// Painting of screens and dialog panels, and the hover and focus overlay.
//
// The game pane (x 0..399 of BaseFrame) changes only through the full redraw:
// it clears the hit regions, key bindings and focus grid, fills the pane
// black, runs the painter of the screen and then the one of the open dialog,
// and restores the keyboard focus. Painters keep nothing between redraws.
// The painters of each screen live in their own headers (town.h, tavern.h,
// cave_screen.h, title.h, loading.h, battle_panel.h, shop.h, storage.h,
// achievements_screen.h, party_panel.h); the dialog panels in dialogs.h.

namespace cw {

class Window1;

// Paints the screen of ScreenCode into BaseFrame with its regions and keys;
// a code without a screen paints nothing. On the loading screen: one loading
// step, then the whole 800 x 600 scene (no regions).
void gf0wri(Window1& w);
// Paints the panel of DialogId over the screen; only its regions stay live.
// DialogId 0, and any number without a panel, leaves the screen's regions live.
void gf2wri(Window1& w);
// One full redraw of the game pane. In keyboard-focus mode the focus goes to
// the region of FocusKeyPos (when one is asked for) or to the first-focus row;
// in mouse mode nothing is focused. FocusKeyPos is used up.
void gfrver(Window1& w);
// Hover and focus marks of hit-region row `row`, drawn onto ShownFrame.
void syswri(Window1& w, int row);

}  // namespace cw
