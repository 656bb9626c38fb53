#pragma once
// Achievements: the 44 achievements (numbers 0..43) with their condition texts,
// the abilities they unlock and their checks, plus the second-scenario notice
// (number 255, a text and a queue byte only).
//
// Nothing checks every achievement at once: the code whose change can complete
// an achievement runs its check (mode -1) right there. An award sets
// pabflagd(n, AchievementEarned) to 1 and appends the byte n to the banner
// queue w.pjisseki, which the frame tick announces with the mode 0 text.
//
// Where each check runs, in this order at each moment:
//   cave screen, every full redraw, before the view is drawn:
//       datjissekiFloor(w, FloorCorners), then datjisseki(w, -1, 41)
//   party panel, every drawing, right after its gold box:      37, 38
//   chest opened from the chest-found panel (cell state set to 2, found items
//   filled, found-items panel open): datjissekiFloor(w, FloorAllChests), 35, 40
//   chest cell found empty (empty-chest panel open, cell state set to 2):
//       datjissekiFloor(w, FloorAllChests), 35
//   discard confirmation answered yes (DialogId already 0):     40
//   storage opened from the town menu, after the switch to the storage screen:
//       19, 20, ..., 31, then 39
//   one item bought (price paid, item stored):                  36
//   leaving the cave (stairs up from B1, return item, return gate), after the
//   switch to the town screen and before the return report:
//       3, 4, 5, 10, 11, 12, 16, 17, 18
//   and, leaving through a return gate, after those: queueSecondQuestNotice(w)
//   a victory, before experience is paid:
//       datjissekiFloor(w, FloorFiveWins), datjissekiFloor(w, FloorZeroTurn),
//       datjissekiFloor(w, FloorPartyOfOne), 32
//   a victory, after experience is paid and levels raised:      33, 34
//   after a won battle, when loot is offered and the found-items panel opens: 40
//   the coordinate-check item used, when its action is computed: 0, 1, 2
// The plain numbers are datjisseki(w, -1, n). A wipe-out clears the progress of
// one expedition like a return: run 3, 4, 5, 10, 11, 12 once the town screen is up.

#include <string>

namespace cw {

class Window1;

// mode 0: the condition text of achievement n (0..43) or of the notice 255;
//         "" for any other number. Reads ptd(QuestVariant) for number 39 only.
// mode 1: the ability that n unlocks, as decimal text ("14"); "" for 255 and
//         numbers without an achievement.
// mode -1: check and award. Returns "" at once when n is already earned;
//         otherwise runs the check of n (which may update its progress
//         counters and award it) and returns the condition text. Numbers
//         without an achievement (44..49, 255, anything else) change nothing
//         and return "".
// Any other mode returns "" and changes nothing.
// The floor-indexed checks must go through datjissekiFloor below, never
// datjisseki(w, -1, base + floor).
std::string datjisseki(Window1& w, int mode, int n);

// Groups of the floor-indexed checks: the group's number on B1; B2 and B3
// follow (the 0-turn group is 9, 42, 43).
inline constexpr int FloorCorners = 3;      // 3, 4, 5: the four corners of the floor
inline constexpr int FloorAllChests = 6;    // 6, 7, 8: every chest of the floor opened
inline constexpr int FloorZeroTurn = 9;     // 9, 42, 43: won before the first turn ended
inline constexpr int FloorFiveWins = 10;    // 10, 11, 12: five wins in one expedition
inline constexpr int FloorPartyOfOne = 13;  // 13, 14, 15: won with a party of one

// Runs the check of the group's achievement for the party's floor
// (mxy(Floor)) and returns what datjisseki(w, -1, ...) returns. Only B1 to B3
// (floor 0..2) have such achievements: on deeper floors this checks nothing,
// changes nothing and returns "". Any other group value throws
// std::invalid_argument.
std::string datjissekiFloor(Window1& w, int group);

// The second-scenario notice, after leaving through a return gate: when the
// second scenario is still locked (setd(SecondQuestUnlocked) == 0) it unlocks it
// and queues the byte 255; returns whether it did.
bool queueSecondQuestNotice(Window1& w);

// The banner byte of the second-scenario notice in w.pjisseki.
inline constexpr int SecondQuestNotice = 255;

}  // namespace cw
