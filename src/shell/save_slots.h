#pragma once
// The ten save slots: files "save00.txt" .. "save09.txt" in the folder "save"
// beside the application (the game never creates that folder).
//
// Layout of a slot file (integers are signed 32-bit big-endian; N is the total
// byte length of the ten names):
//        0  "TOVSAV"
//        6  mdat(floor 0..9, plane 0..3, x 0..14, y 0..14), y innermost
//   36,006  tboo(0..8) as nine characters "1" / "0"
//   36,015  ptd(0..9)
//   36,055  pshoji(0..999)
//   40,055  pfukuro(0..19, 0)
//   40,135  pchat(0..9, 0): 16-bit big-endian byte length, then the UTF-8 bytes
//   40,155 + N  per roster row 0..9: pchad(r, 0..49), then pchaab(r, 0..49)
//   44,155 + N  pabflagd(0..49, 0..9), k innermost
//   46,155 + N  end of file
//
// The one use of a floor above the shell: a full load re-reads the cave map
// file (cave/cave.h) of the scenario just loaded.

#include <QDateTime>
#include <string>

namespace cw {

class Window1;

// Modes of btsave.
inline constexpr int SlotList = 0;     // fill psavet(0..9) with the captions
inline constexpr int SlotSave = 1;     // write the game into the slot
inline constexpr int SlotLoad = 2;     // read the slot back, then re-read the cave map
inline constexpr int SlotLoadMap = 3;  // read only the player's map and the tool flags

// Size of a slot file whose ten names take nameBytes bytes together.
inline constexpr int slotFileSize(int nameBytes) { return 46155 + nameBytes; }

// Lists, saves or loads save slot `slot` (0..9; ignored by the list). Problems
// show a notice (DialogId 99, text in gomi(3)) and change nothing else.
// Results: list always false; save true when the file was written; loads true
// when the tag matched and every block it reads was whole (a full load needs
// the whole file, a map-load only the map and the tool flags; a load applies
// nothing unless what it reads is complete).
bool btsave(Window1& w, int mode, int slot);

// Removes from the save folder the temporary files that killed writes of the
// slots or of the settings file left behind (at start-up); nothing else in it.
void removeSaveLeftovers(Window1& w);

// A slot caption from a file time: "2008年3月5日9:07" (no zero padding but the minutes).
std::string slotCaption(const QDateTime& t);

}  // namespace cw
