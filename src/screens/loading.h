#pragma once
// The loading screen: one loading step per tick (the wall sets, then the doors
// and the footstep sound), each followed by the title composition with the
// loading caption, which grows as loading goes on.

namespace cw {

class Window1;

// The visible width of the loading caption for a loading step (as it stands
// after the step): 102, then 108 from step 9, 114 from step 19.
int loadingCaptionWidth(int loadingStep);

// Runs one loading step and paints the whole 800 x 600 scene; registers nothing.
void paintLoadingScreen(Window1& w);

}  // namespace cw
