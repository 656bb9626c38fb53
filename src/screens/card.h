#pragma once
// Character cards and what they are built from: the card of an adventurer (roster card,
// party card, the expanded party sheet, empty places), the level box, the
// face cell, the ailment icons, the equipment-kind labels with the permitted
// category icons, and the equipment strip with its Equip / Spell / Skill tabs.
// Everything draws into BaseFrame; only the strip registers hit regions.

#include <string>

namespace cw {

class Window1;

// CardVariant, the third argument of gfsta: 0..8 the roster card of that
// roster row; CardParty0 + k the party card of party slot k (0..2).
inline constexpr int CardEmptyParty = -1;
inline constexpr int CardEmptyRoster = -2;
inline constexpr int CardExpanded = 50;
inline constexpr int CardParty0 = 100;

// StripMode of gfssoubi2.
inline constexpr int StripSheet = 0;       // the character sheet dialog
inline constexpr int StripPartyPanel = 1;  // the expanded party sheet

// The card of one adventurer, anchored at (x, y); the card covers
// x .. x + 130 and y - 9 .. y + 170. Registers nothing (the expanded sheet
// registers its strip's regions). An unknown variant draws nothing.
void gfsta(Window1& w, int x, int y, int variant);

// The level box above a card anchored at (x, y): roster row 0..8, -1 for an
// empty party slot (dimmed mark), -2 for an empty roster place (no mark).
void gfslvtab(Window1& w, int x, int y, int rosterRow);

// The experience roster row r still needs for its next level: "LV MAX" from
// level 20 on.
std::string experienceToNext(Window1& w, int rosterRow);

// The 80 x 80 face of a portrait at (x, y); on 1 April the purlo picture.
void gfface(Window1& w, int portrait, int x, int y);

// The ailment icons of combatant slot 0..19 in one row from (x, y).
void gfstaijo(Window1& w, int x, int y, int slot);

// The four equipment-kind labels of a roster row, each followed by the icons
// of the categories of that kind it may equip; (x, y) is the first baseline.
void gfssoubi(Window1& w, int x, int y, int rosterRow);

// The equipment strip of a roster row: three tabs standing on the line y and
// the slot list of `tab` (0 equipment, 1 spells, 2 abilities) in a frame at
// (x, y). Registers the tab and line regions and the focus barrier markers.
void gfssoubi2(Window1& w, int x, int y, int rosterRow, int tab, int stripMode);

}  // namespace cw
