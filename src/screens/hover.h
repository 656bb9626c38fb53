#pragma once
// The hover kinds: what the per-tick overlay (syswri, screens/screens.h) draws
// over a hit region. A region's style is its hover kind, plus RegionDisabled
// when a click on it does nothing; painters register their regions with these.

namespace cw {

class Window1;

inline constexpr int RegionDisabled = 100;       // style 100 and above: disabled

inline constexpr int HoverNone = 0;              // catch-all and frame regions: nothing
inline constexpr int HoverArrow = 1;             // a text line: arrow at (x + 3, y + 4)
inline constexpr int HoverRedFrame = 2;          // a picture button: red frame
inline constexpr int HoverPlain = 3;             // nothing
inline constexpr int HoverBagCell = 4;           // bag cell, id 20 + slot: red frame and tooltip
inline constexpr int HoverFoundCell = 5;         // found-item cell, id 50 + slot: red frame and tooltip
inline constexpr int HoverAchievement = 6;       // earned achievement, id 100 + n: the ability it opens
inline constexpr int HoverLearnAbility = 7;      // learnable ability, id 101 + ability: its description
inline constexpr int HoverCandidate = 8;         // sheet candidate item, id 100 + item: tooltip and preview
inline constexpr int HoverSheetSlot = 9;         // sheet strip slot, id 60 + slot: tooltip of its item
inline constexpr int HoverSheetAbility = 10;     // sheet strip ability row, id 60 + n
inline constexpr int HoverUnequip = 11;          // "装備を外す": preview of the emptied slot
inline constexpr int HoverCardHeader = 12;       // another member's card header: arrow at (x + 4, y + 6)
inline constexpr int HoverEquipLine = 13;        // shop or storage item line, id 100 + item: who can equip
inline constexpr int HoverTab = 14;              // a tab: arrow at (x + 8, y + 6)
inline constexpr int HoverPanelSlot = 15;        // party panel strip slot, id 1030 + slot
inline constexpr int HoverPanelAbility = 16;     // party panel strip ability, id 1030 + k
inline constexpr int HoverFinish = 17;           // finish button of the found items: light arrow
inline constexpr int HoverCreateCaption = 20;    // free roster card: "◇キャラ作成"
inline constexpr int HoverRosterUpper = 21;      // upper half of a roster card: "†装備／＠能力"
inline constexpr int HoverToParty = 22;          // lower half, party has room: "↓パーティへ"
inline constexpr int HoverPartyFull = 23;        // lower half, party full (disabled): "× ３名まで"
inline constexpr int HoverDeletable = 24;        // deletable card: "▲キャラ削除"
inline constexpr int HoverLeaveParty = 25;       // lower part of a member card in the tavern: "↑外す"
inline constexpr int HoverMemberUpper = 26;      // upper part of a member card: "†装備／＠能力"
inline constexpr int HoverCaveMember = 27;       // upper part of a member card in the cave: "＠能力"
inline constexpr int HoverCaveSpell = 28;        // lower part in the cave: "○魔法" (grey when disabled)
inline constexpr int HoverClosePanel = 29;       // the expanded party panel: "■閉じる"
inline constexpr int HoverNotDeletable = 30;     // card that may not be deleted: "×削除不可"
inline constexpr int HoverArrowAlt = 99;         // drawn as HoverArrow

}  // namespace cw
