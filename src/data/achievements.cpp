#include "data/achievements.h"

#include "data/items.h"
#include "data/vocabulary.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/text.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <stdexcept>

namespace cw {
namespace {

enum class Check {
    Coordinate,   // standing on a given cell of a floor when the coordinate check is used
    Corners,      // every corner of the floor visited in one expedition
    AllChests,    // no unopened chest left on the floor
    ZeroTurn,     // a victory while the turn counter is still 0
    FiveWins,     // five victories in one expedition
    PartyOfOne,   // a victory with one member
    Coins,        // coins of one kind in the bag
    Storage,      // kinds and total of one equipment category in the storage
    Counter,      // victories, chests or purchases over the whole game
    JobLevels,    // every job raised to a level
    Gold,         // the party's gold
    Rings,        // rings in the storage
    FoundGrown,   // found-items list grown since it was opened
    OutOfMp,      // every party member at 0 MP
};

// In the texts, {f} is the floor as shown (index + 1), {1} {2} {3} the values
// p1 p2 p3, {item} the name of item p1, {cat} the name of category p1 and
// {rings} the ring count of the current scenario (p2 in the first, p3 in the
// second).
constexpr const char* kCoordinateText = "B{f}Fの東に{1}、北に{2}、の地点で座標確認を行う";
constexpr const char* kCornersText = "B{f}Fで１回の探索でマップの４隅を通る";
constexpr const char* kAllChestsText = "B{f}Fで１回の探索で設置されている宝箱を全て開く";
constexpr const char* kZeroTurnText = "B{f}Fにおける戦闘で0ターンキルを達成する";
constexpr const char* kFiveWinsText = "B{f}Fで１回の探索で{1}回戦闘に勝利する";
constexpr const char* kPartyOfOneText = "B{f}Fにおける戦闘で１人だけのパーティで勝利する";
constexpr const char* kCoinsText = "１回の探索で{item}を{2}枚持ち帰る";
constexpr const char* kStorageText = "倉庫に{cat}を{2}種類以上、合計{3}個以上集めて倉庫を見る";
constexpr const char* kJobLevelsText = "全職業をLV{1}以上に上げる";
constexpr const char* kGoldText = "お金を{1}G以上ためる";
constexpr const char* kSecondQuestText = "ボスを撃破後に帰還【タイトルから裏面が遊べます】";

struct Achievement {
    int number;
    Check check;
    int floor;    // floor index of the floor achievements, else -1
    int ability;  // the ability it unlocks
    int p1, p2, p3;
    const char* text;
};

// Every achievement, in number order. Values per check:
//   Coordinate: east, north      FiveWins: wins           Coins: item, count
//   Storage: category, kinds, total                       Counter: threshold
//   JobLevels: level   Gold: gold   Rings: item, count (first, second scenario)
//   FoundGrown: margin
constexpr std::array<Achievement, 44> kAchievements{{
    {0, Check::Coordinate, 0, 3, 11, 1, 0, kCoordinateText},
    {1, Check::Coordinate, 1, 3, 2, 2, 0, kCoordinateText},
    {2, Check::Coordinate, 2, 3, 3, 3, 0, kCoordinateText},
    {3, Check::Corners, 0, 0, 0, 0, 0, kCornersText},
    {4, Check::Corners, 1, 0, 0, 0, 0, kCornersText},
    {5, Check::Corners, 2, 0, 0, 0, 0, kCornersText},
    {6, Check::AllChests, 0, 6, 0, 0, 0, kAllChestsText},
    {7, Check::AllChests, 1, 6, 0, 0, 0, kAllChestsText},
    {8, Check::AllChests, 2, 6, 0, 0, 0, kAllChestsText},
    {9, Check::ZeroTurn, 0, 1, 0, 0, 0, kZeroTurnText},
    {10, Check::FiveWins, 0, 4, 5, 0, 0, kFiveWinsText},
    {11, Check::FiveWins, 1, 4, 5, 0, 0, kFiveWinsText},
    {12, Check::FiveWins, 2, 4, 5, 0, 0, kFiveWinsText},
    {13, Check::PartyOfOne, 0, 11, 0, 0, 0, kPartyOfOneText},
    {14, Check::PartyOfOne, 1, 11, 0, 0, 0, kPartyOfOneText},
    {15, Check::PartyOfOne, 2, 11, 0, 0, 0, kPartyOfOneText},
    {16, Check::Coins, -1, 2, 801, 4, 0, kCoinsText},
    {17, Check::Coins, -1, 2, 802, 3, 0, kCoinsText},
    {18, Check::Coins, -1, 2, 803, 2, 0, kCoinsText},
    {19, Check::Storage, -1, 14, 1, 4, 15, kStorageText},
    {20, Check::Storage, -1, 15, 3, 4, 15, kStorageText},
    {21, Check::Storage, -1, 16, 4, 4, 15, kStorageText},
    {22, Check::Storage, -1, 17, 11, 4, 15, kStorageText},
    {23, Check::Storage, -1, 18, 12, 4, 15, kStorageText},
    {24, Check::Storage, -1, 19, 13, 4, 15, kStorageText},
    {25, Check::Storage, -1, 20, 21, 4, 10, kStorageText},
    {26, Check::Storage, -1, 21, 22, 4, 10, kStorageText},
    {27, Check::Storage, -1, 22, 23, 4, 10, kStorageText},
    {28, Check::Storage, -1, 23, 30, 5, 10, kStorageText},
    {29, Check::Storage, -1, 24, 31, 5, 10, kStorageText},
    {30, Check::Storage, -1, 25, 32, 3, 10, kStorageText},
    {31, Check::Storage, -1, 26, 33, 3, 10, kStorageText},
    {32, Check::Counter, -1, 12, 50, 0, 0, "{1}回以上戦闘で勝利する"},
    {33, Check::JobLevels, -1, 9, 3, 0, 0, kJobLevelsText},
    {34, Check::JobLevels, -1, 9, 6, 0, 0, kJobLevelsText},
    {35, Check::Counter, -1, 13, 30, 0, 0, "{1}個以上宝箱を開ける"},
    {36, Check::Counter, -1, 7, 30, 0, 0, "お店で{1}個以上アイテムを買う"},
    {37, Check::Gold, -1, 10, 1000, 0, 0, kGoldText},
    {38, Check::Gold, -1, 10, 5000, 0, 0, kGoldText},
    {39, Check::Rings, -1, 8, 341, 5, 50, "倉庫に{item}を{rings}個以上集めて倉庫を見る"},
    {40, Check::FoundGrown, -1, 27, 5, 0, 0, "洞窟の宝箱の中身を開けた時より{1}個以上多くして閉じる"},
    {41, Check::OutOfMp, -1, 5, 0, 0, 0, "洞窟内でパーティ３人ともMPを0にする"},
    {42, Check::ZeroTurn, 1, 1, 0, 0, 0, kZeroTurnText},
    {43, Check::ZeroTurn, 2, 1, 0, 0, 0, kZeroTurnText},
}};

constexpr bool numberedInOrder() {
    for (std::size_t i = 0; i < kAchievements.size(); ++i)
        if (kAchievements[i].number != static_cast<int>(i)) return false;
    return true;
}
static_assert(numberedInOrder(), "the achievement table is indexed by number");

// The 0-turn achievement of floor index f is field f + 1 of this list.
constexpr const char* kZeroTurnList = "09/42/43/";

const Achievement* find(int n) {
    if (n < 0 || n >= static_cast<int>(kAchievements.size())) return nullptr;
    return &kAchievements[static_cast<std::size_t>(n)];
}

int ringsWanted(Window1& w, const Achievement& a) {
    return w.ptd(QuestVariant) == 1 ? a.p3 : a.p2;
}

std::string conditionText(Window1& w, const Achievement& a) {
    const std::string t = a.text;
    std::string out;
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] != '{') {
            out += t[i++];
            continue;
        }
        const std::size_t close = t.find('}', i);
        const std::string key = t.substr(i + 1, close - i - 1);
        if (key == "f") out += str(a.floor + 1);
        else if (key == "1") out += str(a.p1);
        else if (key == "2") out += str(a.p2);
        else if (key == "3") out += str(a.p3);
        else if (key == "item") out += datitem(0, a.p1);
        else if (key == "cat") out += datstr(w, 1, a.p1);
        else if (key == "rings") out += str(ringsWanted(w, a));
        i = close + 1;
    }
    return out;
}

void award(Window1& w, int n) {
    w.pabflagd(n, AchievementEarned) = 1;
    w.pjisseki += static_cast<char>(static_cast<unsigned char>(n));
}

// One more in a progress counter (a counter read from a file may sit at the top).
void raise(i32& counter) {
    if (counter < INT_MAX) ++counter;
}

// Number of occupied found-item slots 0..LootLastIndex.
int foundItemCount(Window1& w) {
    const int last = std::min(w.ptd(LootLastIndex), 29);
    int count = 0;
    for (int s = 0; s <= last; ++s)
        if (w.ptakara(s, FoundItem) > 0) ++count;
    return count;
}

bool holds(Window1& w, const Achievement& a) {
    const int n = a.number;
    switch (a.check) {
    case Check::Coordinate:
        return w.mxy(Floor) == a.floor && w.mxy(PosX) == a.p1 && 14 - w.mxy(PosY) == a.p2;

    case Check::Corners: {
        if (w.ver(ScreenCode) == ScreenTown) {
            for (int k = 0; k < 4; ++k) w.pabflagd(n, CornerFlag1 + k) = 0;
        } else {
            const int x = w.mxy(PosX), y = w.mxy(PosY);
            if (x == 0 && y == 0) w.pabflagd(n, CornerFlag1) = 1;
            if (x == 0 && y == 14) w.pabflagd(n, CornerFlag1 + 1) = 1;
            if (x == 14 && y == 0) w.pabflagd(n, CornerFlag1 + 2) = 1;
            if (x == 14 && y == 14) w.pabflagd(n, CornerFlag1 + 3) = 1;
        }
        for (int k = 0; k < 4; ++k)
            if (w.pabflagd(n, CornerFlag1 + k) != 1) return false;
        return true;
    }

    case Check::AllChests:
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y) {
                const int event = w.mdat2(a.floor, PlaneCellEvent, x, y);
                if (event >= 1 && event <= 3 && w.mdat2(a.floor, PlaneCellEventState, x, y) < 2)
                    return false;
            }
        return true;

    case Check::ZeroTurn:
        return w.ddd(TurnCounter) == 0;

    case Check::FiveWins: {
        i32& wins = w.pabflagd(n, AchievementProgress);
        if (w.ver(ScreenCode) == ScreenTown) {
            wins = 0;
            return false;
        }
        if (wins >= a.p1 - 1) return true;
        raise(wins);
        return false;
    }

    case Check::PartyOfOne:
        return w.ptd(PartySlot0 + 1) < 0 && w.ptd(PartySlot0 + 2) < 0;

    case Check::Coins: {
        const int last = bagLast(w);
        int count = 0;
        for (int s = 0; s <= last; ++s)
            if (w.pfukuro(s, BagItem) == a.p1) ++count;
        return count >= a.p2;
    }

    case Check::Storage: {
        int kinds = 0;
        std::int64_t total = 0;
        for (int item = 0; item <= 300; ++item) {
            const i32 stored = w.pshoji(item);
            if (stored <= 0) continue;
            if (ival(datitem(1, item)) != 1 || ival(datitem(2, item)) != a.p1) continue;
            ++kinds;
            total += stored;
        }
        return kinds >= a.p2 && total >= a.p3;
    }

    case Check::Counter: {
        i32& count = w.pabflagd(n, AchievementProgress);
        raise(count);
        return count >= a.p1;
    }

    case Check::JobLevels:
        for (int job = 1; job <= 5; ++job) {
            bool found = false;
            for (int row = 0; row <= 8 && !found; ++row)
                found = w.pchad(row, RosterJob) == job && w.pchad(row, RosterLevel) >= a.p1;
            if (!found) return false;
        }
        return true;

    case Check::Gold:
        return w.ptd(PartyGold) >= a.p1;

    case Check::Rings:
        return w.pshoji(a.p1) >= ringsWanted(w, a);

    case Check::FoundGrown: {
        i32& snapshot = w.pabflagd(n, AchievementProgress);
        const int count = foundItemCount(w);
        if (w.ver(DialogId) == DlgFoundItems) {
            snapshot = count;
            return false;
        }
        return static_cast<std::int64_t>(count) >= static_cast<std::int64_t>(snapshot) + a.p1;
    }

    case Check::OutOfMp: {
        int empty = 0;
        for (int slot = 0; slot < 3; ++slot)
            if (w.pbcsta(slot, CombatantKind) > 0 && w.pbcsta(slot, MP) == 0) ++empty;
        return empty == 3;
    }
    }
    return false;
}

}  // namespace

std::string datjisseki(Window1& w, int mode, int n) {
    const Achievement* a = find(n);
    switch (mode) {
    case 0:
        if (n == SecondQuestNotice) return kSecondQuestText;
        return a ? conditionText(w, *a) : std::string();
    case 1:
        return a ? str(a->ability) : std::string();
    case -1: {
        if (!a || w.pabflagd(n, AchievementEarned) > 0) return {};
        std::string text = conditionText(w, *a);
        if (holds(w, *a)) award(w, n);
        return text;
    }
    default:
        return {};
    }
}

std::string datjissekiFloor(Window1& w, int group) {
    if (group != FloorCorners && group != FloorAllChests && group != FloorZeroTurn &&
        group != FloorFiveWins && group != FloorPartyOfOne)
        throw std::invalid_argument("datjissekiFloor: unknown group " + str(group));
    // Only B1 to B3 have floor achievements; on deeper floors the number would
    // land on an unrelated achievement.
    const int floor = w.mxy(Floor);
    if (floor < 0 || floor > 2) return {};
    const int n = group == FloorZeroTurn ? field(kZeroTurnList, floor + 1, 2) : group + floor;
    return datjisseki(w, -1, n);
}

bool queueSecondQuestNotice(Window1& w) {
    if (w.setd(SecondQuestUnlocked) != 0) return false;
    w.setd(SecondQuestUnlocked) = 1;
    w.pjisseki += static_cast<char>(static_cast<unsigned char>(SecondQuestNotice));
    return true;
}

}  // namespace cw
