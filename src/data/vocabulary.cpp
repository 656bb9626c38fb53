/*
 * Answers datstr, the game's shared words and short lists. Four kinds are computed: the palette
 * icon list and the category ability list are cut into two-character pieces, the magnitude word
 * follows from the power value, and the help line comes from the page that game state names. Every
 * other kind is found by a linear search of the entry table. A kind/index pair with no entry
 * yields an error text built from the two numbers.
 */
#include "data/vocabulary.h"

#include "shell/game_window.h"
#include "shell/text.h"

#include <cstdint>
#include <string_view>

namespace cw {
namespace {

// The key is the pair of kind and index, and the search returns the first text that matches.
struct Entry {
    int kind;
    int index;
    const char* text;
};

// Kinds answered entry by entry: {kind, index, text}. The tips pages are
// kinds 100 to 105, one per page, lines 0 to 2.
constexpr Entry kEntries[] = {
    // kind 0
    {0, 0, "ＨＰ"}, {0, 1, "ＭＰ"}, {0, 2, "攻撃"}, {0, 3, "防御"}, {0, 4, "魔力"}, {0, 5, "速度"},
    // kind 1
    {1, 0, "短剣"}, {1, 1, "剣"}, {1, 2, "刀"}, {1, 3, "鎚"}, {1, 4, "杖"}, {1, 10, "服"}, {1, 11, "鎧"},
    {1, 12, "軽鎧"}, {1, 13, "法衣"}, {1, 20, "指輪"}, {1, 21, "小剣"}, {1, 22, "盾"}, {1, 23, "腕輪"},
    {1, 30, "魔術"}, {1, 31, "神術"}, {1, 32, "強術"}, {1, 33, "弱術"},
    // kind 2
    {2, -1, "道具"}, {2, 0, "武器"}, {2, 1, "防具"}, {2, 2, "補助"}, {2, 3, "魔法"},
    // kind 5
    {5, 0, "東"}, {5, 1, "北"}, {5, 2, "西"}, {5, 3, "南"},
    // kind 6
    {6, 0, "A"}, {6, 1, "B"}, {6, 2, "C"}, {6, 3, "D"}, {6, 4, "E"},
    // kind 9
    {9, 2, "付加：再攻撃"}, {9, 3, "付加：炎"}, {9, 4, "付加：氷"}, {9, 5, "付加：雷"}, {9, 6, "付加："}, {9, 7, "付得："},
    {9, 9, "MP消費"}, {9, 10, "ダメージ無効"}, {9, 11, "防御強化"}, {9, 12, "必殺率"}, {9, 13, "命中率"},
    {9, 20, "物理耐性"}, {9, 21, "炎耐性"}, {9, 22, "氷耐性"}, {9, 23, "雷耐性"}, {9, 24, "耐性："},
    // kind 10
    {10, 0, "士気"}, {10, 1, "呪詛"}, {10, 2, "眠り"}, {10, 3, "魔封"},
    // kind 11
    {11, 0, "同種攻撃"}, {11, 1, "全体攻撃"},
    // kind 13
    {13, 0, "HP"}, {13, 1, "MP"}, {13, 2, "攻"}, {13, 3, "防"}, {13, 4, "魔"}, {13, 5, "速"},
    // kind 14
    {14, 0, "Equip"}, {14, 1, "Spell"}, {14, 2, "Skill"},
    // kind 15
    {15, 0, "無"}, {15, 1, "炎"}, {15, 2, "氷"}, {15, 3, "雷"},
    // kind 100: tips page 0
    {100, 0, "酒場でキャラを作成し、パーティ登録しましょう。"},
    {100, 1, "魔法を使うには、武具屋で買い物をして装備しないと"},
    {100, 2, "使えないので注意してください。"},
    // kind 101: tips page 1
    {101, 0, "洞窟へ持ち込めるアイテムの数、持ち帰ることのできる"},
    {101, 1, "数は最大で１６個までです。"},
    {101, 2, "必要なアイテムの取捨選択が攻略のカギのです。"},
    // kind 102: tips page 2
    {102, 0, "戦闘コマンド選択中、道具袋エリアの左上部に表示され"},
    {102, 1, "ているLimitの数字分、アイテムを使用可能です。"},
    {102, 2, "この数値は毎ターン回復します。"},
    // kind 103: tips page 3
    {103, 0, "アイテムは表示回数分使用すると消滅します。"},
    {103, 1, "但し、使用回数を残して帰還すれば、使用回数は元に"},
    {103, 2, "戻ります。アイテムは大切に使いましょう。"},
    // kind 104: tips page 4
    {104, 0, "実績に記載されている条件を達成すると、スキルが修得"},
    {104, 1, "可能になります。"},
    {104, 2, "スキルは有料ですが、いずれも洞窟攻略に有益です。"},
    // kind 105: tips page 5
    {105, 0, "マッピングするのが、このゲームの醍醐味の１つです。"},
    {105, 1, "何も無いマス目が埋まって行き、洞窟内の状況が明らか"},
    {105, 2, "になっていく楽しみを体験してみてください。"},
};

// Eleven pieces, for palette slots 0..10.
constexpr std::string_view kPaletteIcons =
    "09/01/02/12/04/06/05/08/10/11/03/";
// Thirty-five pieces, one per equipment category 0..34, each an ability number or 00.
constexpr std::string_view kCategoryAbilities =
    "00/14/00/15/16/00/00/00/00/00/00/17/18/19/00/00/00/00/00/00/00/20/21/22/00/00/00/00/00/00/23/24/25/26/00/";

// The map-tool help pages, eleven lines each; "" is a blank line.
constexpr const char* kHelpPages[4][11] = {
    {
        "・白ラインの交差部分にマウスカーソルの",
        "　尖端を置くと赤いガイドが表示されます。",
        "",
        "　左クリックを押したまま、白ラインを",
        "　なぞるとダンジョンの壁を描くことが",
        "　できます。",
        "",
        "・壁を消す時は、同じように描かれた壁を",
        "　左クリックを押しながらなぞっていくと",
        "　壁を消すことができます。",
        "",
    },
    {
        "・右にあるパレットを直接クリックするか",
        "　画面右側でマウスホイールを回せば、",
        "　パレットを選択することが出来ます。",
        "",
        "　また、パレット横のチェックボックスに",
        "　チェックを入れ、画面右側で右クリック",
        "　を押せば順次機能が選択されて行きます。",
        "",
        "",
        "",
        "",
    },
    {
        "・扉＆矢印",
        "　描かれている壁の隣接付近にマウスカー",
        "　ソルを近付けると黒矢印が表示されます。",
        "",
        "　左クリックを押したまま、矢印の方向に",
        "　なぞると扉や矢印を描くことが出来ます。",
        "　（矢印描画時、扉も同時に描かれます。）",
        "",
        "　・描画と同じ方法で、扉や矢印をなぞると",
        "　消す事が出来ます。",
        "　（矢印の消去時、扉は一緒に消えません。）",
    },
    {
        "・OBJ（オブジェ）＆床",
        "　マス目中央付近にマウスカーソルを近付け",
        "　ると大きな赤い四角が表示されます。",
        "",
        "　左クリックを押すとオブジェ(OBJ）なら",
        "　選択ウインドウが、床なら色が直接描画",
        "　されます。",
        "",
        "・消す時は、OBJは対象をクリック後、",
        "　ウインドウ左端の「なし」を選択。",
        "　床は消したい場所を再度クリックします。",
    },
};

// The two-character piece of a "NN/NN/..." list at position 3 x index + 1;
// the empty text past either end.
std::string listPiece(std::string_view list, int index) {
    // This is computed in 64 bits so that 3 x index cannot overflow. Index 2 starts at character
    // 7. In the palette list, index 10 starts at 31 and index 11 at 34, which is past the 33
    // characters.
    const std::int64_t start = 3 * static_cast<std::int64_t>(index) + 1;
    if (index < 0 || start > static_cast<std::int64_t>(list.size())) return {};
    return mid(list, static_cast<int>(start), 2);
}

// Each bound is an inclusive upper limit: 10 gives 微, 11 gives 小, 40 gives 大 and 41 gives 特大. Zero
// and negative powers give 微.
std::string magnitudeWord(int power) {
    if (power <= 10) return "微";
    if (power <= 20) return "小";
    if (power <= 30) return "中";
    if (power <= 40) return "大";
    return "特大";
}

}  // namespace

std::string datstr(Window1& w, int kind, int index) {
    switch (kind) {
    case 7: return listPiece(kPaletteIcons, index);
    case 8: return listPiece(kCategoryAbilities, index);
    case 16: return magnitudeWord(index);
    case 17: {
        // The page is read from game state at every call, so the answer follows whichever page is
        // current.
        const int page = w.ddd(MapHelpPage);
        // An out-of-range page or line gives "", the same as a blank line, so callers cannot tell
        // the two apart.
        if (page < 0 || page > 3 || index < 0 || index > 10) return {};
        return kHelpPages[page][index];
    }
    default: break;
    }
    // Kinds 7, 8, 16 and 17 have all returned above and never reach this search.
    for (const Entry& e : kEntries)
        if (e.kind == kind && e.index == index) return e.text;
    // Reached for any kind or index missing from the table, for instance kind 3, or kind 0 with
    // index 6.
    return "※エラー※" + str(kind) + "/" + str(index);
}

}  // namespace cw
