#pragma once
// Floor 3, the cave: the cave map file, the view grid, wall and door pictures
// and the first-person view. It uses data, shell and platform.
//
// The cave model: the cave map file, the view grid, wall and door pictures and
// the first-person view.

namespace cw {

class Window1;

// Reads the cave map file of the current scenario into planes 0..12 of mdat2.
void syssl(Window1& w);

}  // namespace cw
