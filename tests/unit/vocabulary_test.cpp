/*
 * Tests datstr, which looks up display text by kind and index. An unknown kind or an index without
 * an entry yields the error marker followed by "kind/index". Lists 7 and 8 instead give an empty
 * string past their ends. Kind 16 picks a word by value range, kinds 100 to 105 are tips pages,
 * and kind 17 returns the lines of the help page selected by ddd(MapHelpPage).
 */
#include "data/vocabulary.h"

#include "fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace cw {
namespace {

// Prefix of every error result; the cases append the requested "kind/index" to it.
const std::string kError = "※エラー※";

TEST(Vocabulary, EntriesErrorsAndListEnds) {
    test::GameFixture f;
    struct Case { int kind; int index; std::string text; };
    // Entries can be sparse: kind 1 has 0 and 13 but not 5, kind 2 starts at -1, and kind 9 has
    // gaps at 1, 8 and 14. Kind 16 maps values up to 10, 11 to 20, 21 to 30, 31 to 40 and above 40
    // to five words, and kind 8 returns empty from index 35 upward, including INT_MAX.
    const Case cases[] = {
        // names by index
        {0, 0, "ＨＰ"}, {0, 5, "速度"}, {0, 6, kError + "0/6"}, {0, -1, kError + "0/-1"},
        {1, 0, "短剣"}, {1, 13, "法衣"}, {1, 33, "弱術"}, {1, 5, kError + "1/5"},
        {1, 34, kError + "1/34"},
        {2, -1, "道具"}, {2, 3, "魔法"}, {2, -2, kError + "2/-2"}, {2, 4, kError + "2/4"},
        {5, 0, "東"}, {5, 3, "南"}, {5, 4, kError + "5/4"},
        {6, 0, "A"}, {6, 4, "E"}, {6, 5, kError + "6/5"},
        {9, 2, "付加：再攻撃"}, {9, 6, "付加："}, {9, 7, "付得："}, {9, 9, "MP消費"},
        {9, 24, "耐性："}, {9, 8, kError + "9/8"}, {9, 14, kError + "9/14"},
        {9, 1, kError + "9/1"}, {9, 25, kError + "9/25"},
        {10, 3, "魔封"}, {10, 4, kError + "10/4"},
        {11, 0, "同種攻撃"}, {11, 1, "全体攻撃"}, {11, 2, kError + "11/2"},
        {13, 0, "HP"}, {13, 5, "速"}, {13, 6, kError + "13/6"},
        {14, 0, "Equip"}, {14, 2, "Skill"}, {14, 3, kError + "14/3"},
        {15, 0, "無"}, {15, 3, "雷"}, {15, 4, kError + "15/4"},
        // kinds without entries
        {3, 0, kError + "3/0"}, {12, 1, kError + "12/1"}, {18, 0, kError + "18/0"},
        {99, 0, kError + "99/0"}, {106, 0, kError + "106/0"}, {-1, -1, kError + "-1/-1"},
        // the palette icon list
        {7, 0, "09"}, {7, 3, "12"}, {7, 10, "03"}, {7, 11, ""}, {7, -1, ""},
        // the category-to-ability list
        {8, 0, "00"}, {8, 1, "14"}, {8, 3, "15"}, {8, 4, "16"}, {8, 11, "17"}, {8, 13, "19"},
        {8, 21, "20"}, {8, 23, "22"}, {8, 30, "23"}, {8, 33, "26"}, {8, 34, "00"},
        {8, 35, ""}, {8, 39, ""}, {8, -1, ""}, {8, 2147483647, ""},
        // magnitude words by range
        {16, -5, "微"}, {16, 10, "微"}, {16, 11, "小"}, {16, 20, "小"}, {16, 21, "中"},
        {16, 30, "中"}, {16, 31, "大"}, {16, 40, "大"}, {16, 41, "特大"}, {16, 9999, "特大"},
        // the town tips pages
        {100, 0, "酒場でキャラを作成し、パーティ登録しましょう。"},
        {101, 1, "数は最大で１６個までです。"},
        {102, 1, "ているLimitの数字分、アイテムを使用可能です。"},
        {104, 2, "スキルは有料ですが、いずれも洞窟攻略に有益です。"},
        {105, 2, "になっていく楽しみを体験してみてください。"},
        {100, 3, kError + "100/3"}, {105, -1, kError + "105/-1"},
    };
    // The fixture game is passed because some kinds depend on its state.
    for (const auto& c : cases)
        EXPECT_EQ(datstr(f.game(), c.kind, c.index), c.text) << "kind " << c.kind << " index " << c.index;
}

TEST(Vocabulary, HelpPagesFollowTheSelectedPage) {
    test::GameFixture f;
    Window1& w = f.game();
    // Lines in use per page; every other line of 0..10 is blank.
    const std::vector<int> used[4] = {
        {0, 1, 3, 4, 5, 7, 8, 9}, {0, 1, 2, 4, 5, 6}, {0, 1, 2, 4, 5, 6, 8, 9, 10},
        {0, 1, 2, 4, 5, 6, 8, 9, 10}};
    for (int page = 0; page < 4; ++page) {
        w.ddd(MapHelpPage) = page;
        for (int line = 0; line <= 10; ++line) {
            const bool inUse = std::count(used[page].begin(), used[page].end(), line) > 0;
            EXPECT_EQ(datstr(w, 17, line).empty(), !inUse) << "page " << page << " line " << line;
        }
        EXPECT_EQ(datstr(w, 17, 11), "");
        EXPECT_EQ(datstr(w, 17, -1), "");
    }
    w.ddd(MapHelpPage) = 0;
    EXPECT_EQ(datstr(w, 17, 0), "・白ラインの交差部分にマウスカーソルの");
    EXPECT_EQ(datstr(w, 17, 9), "　壁を消すことができます。");
    w.ddd(MapHelpPage) = 1;
    EXPECT_EQ(datstr(w, 17, 6), "　を押せば順次機能が選択されて行きます。");
    w.ddd(MapHelpPage) = 2;
    EXPECT_EQ(datstr(w, 17, 8), "　・描画と同じ方法で、扉や矢印をなぞると");
    EXPECT_EQ(datstr(w, 17, 10), "　（矢印の消去時、扉は一緒に消えません。）");
    w.ddd(MapHelpPage) = 3;
    EXPECT_EQ(datstr(w, 17, 0), "・OBJ（オブジェ）＆床");
    EXPECT_EQ(datstr(w, 17, 4), "　左クリックを押すとオブジェ(OBJ）なら");
    // A page number outside 0 to 3 gives only blank lines, and no error marker.
    for (int page : {4, -1}) {
        w.ddd(MapHelpPage) = page;
        for (int line = 0; line <= 10; ++line) EXPECT_EQ(datstr(w, 17, line), "") << page;
    }
}

}  // namespace
}  // namespace cw
