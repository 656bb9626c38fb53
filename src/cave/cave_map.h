#pragma once
// The cave map: the meaning of its plane values and the layout of the map
// file that fills planes 0..12 of mdat2. The reader itself is syssl
// (cave/cave.h); this header carries what the reader, the map compiler in
// tools/ and the map tests share.

#include <string_view>

namespace cw {

class Window1;

// Compass sides of a cell, in plane order (wall plane = side, overlay plane =
// side + 4, extra plane = side + 8).
inline constexpr int SideNorth = 0, SideWest = 1, SideSouth = 2, SideEast = 3;

// CellEvent values (plane 12).
inline constexpr int CellNothing = 0;
inline constexpr int CellChest1 = 1, CellChest2 = 2, CellChest3 = 3;
inline constexpr int CellGuardian = 4;
inline constexpr int CellReturnGate = 5;
inline constexpr int CellSpinRight = 6, CellSpinLeft = 7;
inline constexpr int CellStairsUp = 8, CellStairsDown = 9;
inline constexpr int CellMonsterRoom = 10;
// Odd codes from 11 up send the party to the cell holding code + 1.
inline constexpr int CellTeleportFirst = 11;

// OverlayPicture value of a door.
inline constexpr int OverlayDoor = 1;

// Size of the cave.
inline constexpr int CaveFloors = 10;
inline constexpr int CaveSize = 15;
inline constexpr int FilePlanes = 13;   // planes 0..12 are stored; 13 lives only in play

// The map file: a 12-byte tag, then one byte per value, floor outermost, then
// plane, then x, with y innermost.
inline constexpr std::string_view MapFileTag = "endless cave";
inline constexpr int MapTagLength = 12;
inline constexpr int MapFileLength = MapTagLength + CaveFloors * FilePlanes * CaveSize * CaveSize;
// Shorter files are refused outright; longer ones are read as far as they go.
inline constexpr int MapFileMinLength = 20;

// Byte offset of the value (floor, plane, x, y) in the map file.
constexpr int mapFileOffset(int floor, int plane, int x, int y) {
    return MapTagLength + ((floor * FilePlanes + plane) * CaveSize + x) * CaveSize + y;
}

// The map file of a scenario, relative to the folder beside the application:
// "fdat/mapd.txt" for QuestVariant 0, "fdat/mapd1.txt" for any other value.
const char* mapFileName(int questVariant);

// Fills planes 0..12 of every floor of mdat2 from the bytes of a map file.
// Refuses (returns false, changes nothing) when there are fewer than 20 bytes
// or the tag is not "endless cave". A value whose byte lies past the end of a
// short file reads as 0. Bytes past the full length are ignored.
bool readCaveMap(Window1& w, std::string_view bytes);

}  // namespace cw
