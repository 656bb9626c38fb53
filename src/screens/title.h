#pragma once
// The title screen and the composition it shares with the loading screen.

namespace cw {

class Window1;

// The subtitle under the title's black half.
inline constexpr const char* TitleSubtitle = "地下十階の洞窟を、自分の手で地図に描いて進め";
inline constexpr const char* TitleVersion = "Cryptwright 1.01";

// Paints both halves of the title: the black game half with the subtitle, the
// light-grey map half with the title logo, and the version line.
void paintTitleComposition(Window1& w);

// Paints the title screen and registers its one whole-window region, which
// the confirm and cancel keys activate too.
void paintTitleScreen(Window1& w);

}  // namespace cw
