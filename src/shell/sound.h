#pragma once
// Sound effects: numbered files "fdat/snd/otoNN.wav" played on players 0..2 in
// turn; player 4 keeps the footstep (sound 4) for the whole run; player 3 is
// never used. The volume follows the volume menu (setd(VolumeStep)).

#include <QString>
#include <array>

namespace cw {

class Window1;

inline constexpr int FootstepSound = 4;
inline constexpr int FootstepPlayer = 4;

// "oto05.wav", "oto36.wav", "oto122.wav": a "0" before numbers below 10.
QString soundFileName(int n);

// Player volume of a volume step: 200 - 50 x step (200, 150, 100, 50, 0).
inline int soundVolume(int step) { return 200 - 50 * step; }

// Plays sound n once from its start at the current volume. Sound 4 rewinds the
// footstep held by player 4 (nothing when none was loaded). Any other sound is
// opened anew on player NextSoundPlayer, which then moves on (modulo 3); a
// missing fdat/snd folder or file plays nothing and leaves the turn where it is.
void knoto(Window1& w, int n);

// Loads the footstep sound (oto04.wav) into player 4, when the file is there.
void knoto5(Window1& w);

// The volume menu: moves the check mark to item `index` (0..4) and sets the
// volume step; nothing is replayed or written. An index outside 0..4 does
// nothing. Always false (the menu event is not claimed).
bool musicvolAction(Window1& w, int index);

// The check marks of the five volume items when item `chosen` carries it:
// exactly that one, or none for an index outside 0..4.
std::array<bool, 5> volumeCheckMarks(int chosen);

}  // namespace cw
