#pragma once
// Which of the toolkit's window systems the game runs on.

namespace cw {

// The game runs on an X server wherever one answers (XWayland on a Wayland
// desktop): only there does it see the window system's own record of the keys
// that are down, in the order of its events (X11KeyFilter). A platform the
// player chose (QT_QPA_PLATFORM) stands; where no X server answers, the
// toolkit picks as it would. Called before the application object exists;
// sets QT_QPA_PLATFORM to "xcb" when it picks X11.
void preferX11();

}  // namespace cw
