#pragma once
// Timed effect animations drawn over the game pane, one frame a tick.

namespace cw {

class Window1;

// Effect kinds.
inline constexpr int EffTurn = 1;          // 1 frame
inline constexpr int EffAboutFace = 2;     // 4 frames
inline constexpr int EffMessageWipe = 3;   // 5 frames
inline constexpr int EffHitFlash = 4;      // 10 frames
inline constexpr int EffSoundPause = 5;    // 10 frames
inline constexpr int EffDefeatPause = 6;   // 10 frames
inline constexpr int EffCurtain = 7;       // 20 frames
inline constexpr int EffBattleStart = 8;   // 30 frames

// Frame count of an effect kind (0 for an unknown kind).
int effectFrames(int kind);

// Starts effect `kind` and redraws the game pane at once, so the animation
// reveals the scene after the change that started it. The starter sets
// EffectParam, EffectTarget and EffectCode right after.
void btefdat(Window1& w, int kind);

}  // namespace cw
