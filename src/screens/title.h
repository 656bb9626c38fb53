#pragma once
// The title screen and the composition it shares with the loading screen.

namespace cw {

class Window1;

// The one-line subtitle over "(マッピング機能付き)".
inline constexpr const char* TitleSubtitle = "一人称視点の洞窟探索RPG";
inline constexpr const char* TitleMapping = "(マッピング機能付き)";
inline constexpr const char* TitleVersion = "Cryptwright 1.01";

// Region id of the title's whole-window region.
inline constexpr int TitleRegion = 1;

// The title art: the black game half with the subtitle, the light-grey map
// half with the title logo scaled into (488, 268, 224 x 64).
void paintTitleArt(Window1& w);
// The version line at the bottom right, the last touch of the composition.
void paintTitleVersion(Window1& w);

// Paints the title screen and registers its one whole-window region, which
// the confirm and cancel keys activate too.
void paintTitleScreen(Window1& w);

}  // namespace cw
