#include "encounters/encounters.h"

#include "data/catalogue.h"
#include "shell/game_window.h"

#include <array>

namespace cw {
namespace {

// A monster code and its count: a fixed number, or a digit string the count
// is drawn from when the group is set.
struct GroupRule {
    int code;
    int fixedCount;
    const char* countPicks;
};

// One row of an encounter level's table, selected by its formation digit.
struct FormationRow {
    int level;
    int digit;
    GroupRule groups[3];
};

constexpr FormationRow kFormations[] = {
// level 0
    {0, 2, {{1, 0, "11122223"}, {5, 0, "0001"}}},  // ネコマダケ + アタッチヘッド
    {0, 3, {{2, 0, "11111223"}, {5, 0, "001"}}},  // ハサミ兜武士 + アタッチヘッド
    {0, 4, {{3, 0, "1112"}}},  // 大ムカデ
    {0, 5, {{4, 0, "12223"}}},  // ボトルフレイム
    {0, 6, {{5, 0, "111223"}}},  // アタッチヘッド
    {0, 7, {{2, 0, "112"}, {1, 0, "112"}}},  // ハサミ兜武士 + ネコマダケ
    {0, 8, {{3, 0, "112"}, {4, 0, "122"}}},  // 大ムカデ + ボトルフレイム
// level 1
    {1, 0, {{3, 0, "112"}, {13, 0, "1"}}},  // 大ムカデ + ムカデ戦士
    {1, 1, {{14, 0, "1"}, {2, 0, "122"}}},  // 墓荒らし + ハサミ兜武士
    {1, 2, {{11, 0, "12223"}, {4, 0, "000112"}}},  // ボトルブリザード + ボトルフレイム
    {1, 3, {{12, 0, "11223"}}},  // お化けダイコン
    {1, 4, {{13, 0, "2223"}}},  // ムカデ戦士
    {1, 5, {{15, 0, "11111112223"}}},  // のうなし腕力
    {1, 6, {{11, 0, "12"}, {13, 0, "112"}}},  // ボトルブリザード + ムカデ戦士
    {1, 7, {{12, 0, "122"}, {14, 0, "1"}}},  // お化けダイコン + 墓荒らし
    {1, 8, {{15, 0, "112"}, {14, 0, "1"}}},  // のうなし腕力 + 墓荒らし
// level 2
    {2, 0, {{21, 0, "1223"}}},  // デルタベテラン
    {2, 1, {{26, 1, nullptr}, {12, 0, "112"}}},  // 罵倒根 + お化けダイコン
    {2, 2, {{21, 0, "1"}, {22, 0, "12"}}},  // デルタベテラン + ブラボーエース
    {2, 3, {{24, 0, "11222334"}}},  // 投げドクロ
    {2, 4, {{25, 0, "112223"}, {24, 0, "001"}}},  // ツノ兜武士 + 投げドクロ
    {2, 5, {{26, 0, "223"}}},  // 罵倒根
    {2, 6, {{21, 0, "01"}, {22, 0, "0111"}, {23, 1, nullptr}}},  // デルタベテラン + ブラボーエース + アルファヘッド
    {2, 7, {{21, 0, "2"}, {23, 1, nullptr}}},  // デルタベテラン + アルファヘッド
    {2, 8, {{25, 0, "122"}, {26, 0, "122"}}},  // ツノ兜武士 + 罵倒根
// level 3
    {3, 0, {{31, 0, "1"}, {25, 0, "123"}}},  // 人さらい + ツノ兜武士
    {3, 1, {{32, 0, "11222334"}}},  // ホムンクルス
    {3, 2, {{34, 0, "111223"}}},  // ムカデ武侠
    {3, 3, {{33, 1, nullptr}}},  // のうなしデュオ
// (digit 9: no row)
};

struct Group {
    int code = 0;
    int count = 0;
};

inline constexpr int FallbackCode = 255;
inline constexpr int FirstMonsterSlot = 10;
inline constexpr int SlotCount = 20;
inline constexpr int GroupLetters = 6;  // datstr kind of "A".."E"

// The digit string of the formation digit of a level; nullptr: no draw.
const char* formationPicks(int level, int flag) {
    switch (level) {
    case 0: return "22233344455567788";
    case 1: return flag == 0 ? "2223334445556667788" : "00011123456";
    case 2: return flag == 0 ? "22234445556667788" : "00011123456";
    case 3: return flag == 0 ? "9" : "0011223";
    default: return nullptr;
    }
}

}  // namespace

void dsetmpt(Window1& w, int mode) {
    std::array<Group, 5> formation{};
    formation[0] = {FallbackCode, 1};

    w.ptd(StrongEncounterFlag) = 0;
    for (int s = FirstMonsterSlot; s < SlotCount; ++s) w.pbcsta(s, CombatantKind) = 0;
    for (int i = 0; i <= 29; ++i) w.pgekiha(i) = 0;
    w.ptd(StrongEncounterFlag) = knrnd2(w, "0000000001");

    if (mode == GuardianMode) {
        formation[0] = {100, 1};
        formation[1] = {35, 1};
        formation[2] = {35, 1};
        w.ptd(StrongEncounterFlag) = 1;
    } else {
        const int level = w.ptd(StrongEncounterFlag) + w.mxy(Floor);
        if (const char* picks = formationPicks(level, w.ptd(StrongEncounterFlag))) {
            const int digit = knrnd2(w, picks);
            for (const FormationRow& row : kFormations) {
                if (row.level != level || row.digit != digit) continue;
                for (int k = 0; k < 3; ++k) {
                    const GroupRule& g = row.groups[k];
                    if (g.code == 0) continue;
                    formation[k].code = g.code;
                    formation[k].count = g.countPicks ? knrnd2(w, g.countPicks) : g.fixedCount;
                }
                break;
            }
        }
    }

    // Placement from slot 10; the monsters of a group of several get letters.
    int slot = FirstMonsterSlot;
    for (const Group& g : formation) {
        if (g.code <= 0 || g.count <= 0 || slot >= SlotCount) continue;
        for (int i = 1; i <= g.count; ++i) {
            dsetmon(w, slot, g.code);
            if (g.count > 1) w.pbct(slot, CombatantName) += datstr(w, GroupLetters, i - 1);
            ++slot;
        }
    }
}

}  // namespace cw
