/*
 * Holds the table of abilities and answers text queries about it. datability picks one row by
 * number and returns its name, its price for a level, its live unlock count or a description line.
 * datchask walks the ability list of a roster row's job to find the n-th ability that row has
 * learned. Unlock counts are read from the achievement earned flags on each call, so they change
 * as soon as an award sets a flag.
 */
#include "data/abilities.h"

#include "data/jobs.h"
#include "shell/game_window.h"
#include "shell/text.h"

#include <array>
#include <string_view>

namespace cw {
namespace {

struct Ability {
    std::string_view name;
    // Decides both whether the name gets a " LV" suffix and whether the price is cut from the
    // fixed-width list or returned whole.
    bool levelled;
    // Levelled: the price of level n in characters 5n-4..5n-1 ("0200/0400/0800/");
    // single: the one price.
    std::string_view price;
    // The achievements that unlock its levels; -1 pads the group.
    std::array<int, 3> achievements;
    std::string_view line1;
    std::string_view line2;
};

// Abilities 0 to 27.
constexpr Ability kAbilities[] = {
    {"攻撃強化", true, "0200/0400/0800/", {3, 4, 5}, "物理攻撃で与えるダメージを", "増加します"},  // 0
    {"魔法強化", true, "0200/0400/0800/", {9, 42, 43}, "魔法の数値的効果を増加します", ""},  // 1
    {"物理耐性", true, "0200/0400/0800/", {16, 17, 18}, "物理攻撃で受けるダメージを", "減らします"},  // 2
    {"魔法耐性", true, "0200/0400/0800/", {0, 1, 2}, "魔法で受けるダメージを", "減らします"},  // 3
    {"速度強化", true, "0200/0400/0800/", {10, 11, 12}, "戦闘で素早く行動が", "まわってきます"},  // 4
    {"異常耐性", false, "600", {41, -1, -1}, "状態異常になる確率を", "減らします"},  // 5
    {"道具使用回数", true, "0300/0600/1200/", {6, 7, 8}, "戦闘時の毎ターンに使える道具", "の回数を増やします(重複不可)"},  // 6
    {"みんなの盾", false, "150", {36, -1, -1}, "敵の攻撃対象に", "なりやすくなります"},  // 7
    {"洞窟内罠察知", false, "200", {39, -1, -1}, "ダンジョンの仕掛けにかかった", "時にそれを表示します(重複不可)"},  // 8
    {"経験値増加", true, "0200/0400/0800/", {33, 34, -1}, "戦闘終了時の", "獲得経験値が増えます"},  // 9
    {"戦利金増加", true, "0150/0300/0600/", {37, 38, -1}, "戦闘終了時の獲得金が増えます", ""},  // 10
    {"必殺率上昇", true, "0200/0400/0800/", {13, 14, 15}, "通常攻撃の必殺率が増えます", ""},  // 11
    {"魔物除け", false, "300", {32, -1, -1}, "ランダムエンカウントの確率が", "減ります(重複不可)"},  // 12
    {"先制無効", false, "300", {35, -1, -1}, "敵の先制攻撃を", "無効にします(重複不可)"},  // 13
    {"剣装備可能", false, "400", {19, -1, -1}, "剣が装備出来るように", "なります"},  // 14
    {"槌装備可能", false, "400", {20, -1, -1}, "槌が装備出来るように", "なります"},  // 15
    {"杖装備可能", false, "400", {21, -1, -1}, "杖が装備出来るように", "なります"},  // 16
    {"鎧装備可能", false, "400", {22, -1, -1}, "鎧が装備出来るように", "なります"},  // 17
    {"軽鎧装備可能", false, "400", {23, -1, -1}, "軽鎧が装備出来るように", "なります"},  // 18
    {"衣装備可能", false, "400", {24, -1, -1}, "衣が装備出来るように", "なります"},  // 19
    {"小剣装備可能", false, "400", {25, -1, -1}, "小剣が装備出来るように", "なります"},  // 20
    {"盾装備可能", false, "400", {26, -1, -1}, "盾が装備出来るように", "なります"},  // 21
    {"腕輪装備可能", false, "400", {27, -1, -1}, "腕輪が装備出来るように", "なります"},  // 22
    {"攻撃魔法装備可能", false, "400", {28, -1, -1}, "攻撃魔法が装備出来るように", "なります"},  // 23
    {"回復魔法装備可能", false, "400", {29, -1, -1}, "回復魔法が装備出来るように", "なります"},  // 24
    {"強化魔法装備可能", false, "400", {30, -1, -1}, "強化魔法が装備出来るように", "なります"},  // 25
    {"弱体魔法装備可能", false, "400", {31, -1, -1}, "弱体魔法が装備出来るように", "なります"},  // 26
    {"道具効果強化", false, "500", {40, -1, -1}, "道具の数字的効果を", "増幅します(重複不可)"},  // 27
};

// Bounds the range check in datability, so the table can grow without editing that check.
constexpr int kAbilityCount = static_cast<int>(std::size(kAbilities));

}  // namespace

// A number outside the table returns "" before any field is read. An unknown field falls back to
// the name.
std::string datability(Window1& w, int field, int ability, int level) {
    if (ability < 0 || ability >= kAbilityCount) return {};
    const Ability& a = kAbilities[ability];
    switch (field) {
    case 0:
        if (a.levelled) return std::string(a.name) + " LV" + str(level);
        return std::string(a.name);
    case 1:
        if (!a.levelled) return std::string(a.price);
        // For levelled abilities, only levels 1..3 have a slice. Any other level gives "0" rather
        // than reading past the string.
        if (level < 1 || level > 3) return "0";
        // For example, level 2 starts at character 6 and reads "0400". ival and str then drop the
        // leading zero and give "400".
        return str(ival(mid(a.price, 5 * level - 4, 4)));
    case 2: {
        int count = 0;
        // The -1 padding entries are skipped, so a group of two can reach a count of at most 2.
        for (int ach : a.achievements)
            if (ach >= 0 && w.pabflagd(ach, AchievementEarned) > 0) ++count;
        return str(count);
    }
    case 3:
        return std::string(a.line1);
    case 4:
        return std::string(a.line2);
    default:
        return std::string(a.name);
    }
}

int datchask(Window1& w, int row, int n) {
    const int job = w.pchad(row, RosterJob);
    int result = -1;
    int count = 0;
    // The loop stops at the first match, or once AbilityCapacity learned abilities have been
    // counted. With capacity 2, n = 3 always gives -1.
    for (int k = 0; k < 30 && count < w.ddd(AbilityCapacity) && result == -1; ++k) {
        const int a = ival(datjob(300 + k, job));
        // A negative entry in the job list is skipped and does not count as learned.
        if (a >= 0 && w.pchaab(row, a) > 0) {
            ++count;
            if (count == n) result = a;
        }
    }
    return result;
}

}  // namespace cw
