#pragma once
// The settings file "save/setd.txt": the tag "TOVSET" and setd(0..9) as signed
// 32-bit big-endian integers, 46 bytes in all. Every problem with it is silent.

namespace cw {

class Window1;

inline constexpr int SettingsWrite = 0;
inline constexpr int SettingsRead = 1;
inline constexpr int SettingsFileSize = 46;
inline constexpr char SettingsFileName[] = "setd.txt";  // in the folder "save"

// Mode 0 writes setd(0..9) into the settings file (at close); mode 1 reads the
// file over setd(0..9) (at start-up). A missing save folder, a folder in the
// file's place, a locked file, or (reading) a missing, foreign or short file
// leaves everything as it was. A stored volume step outside 0..4 reads as 0.
void btsave2(Window1& w, int mode);

}  // namespace cw
