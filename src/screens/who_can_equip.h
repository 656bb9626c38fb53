#pragma once
// The "-装備制限-" box of the shop and the storage: the names of the whole
// roster at fixed places, before which the hover overlay puts "○" or "Ｘ" for
// the equipment line pointed at.

namespace cw {

class Window1;

// Paints the 320 x 70 box with its corner at (x, y) into BaseFrame, registers its
// frame region and makes that row the screen's information frame (InfoFrameRow).
void gfsoubimb(Window1& w, int x, int y);

}  // namespace cw
