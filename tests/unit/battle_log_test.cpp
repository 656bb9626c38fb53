// Battle-log rows and the message text of every row.
#include "battle_fixture.h"

#include "battle/battle_log.h"

namespace cw::test {
namespace {

// Holds the class, code, subject and value of one log row, with the text datmess must produce for
// it. An empty text means the row shows nothing.
struct TextCase {
    int cls, code, subject, value;
    const char* text;
};

// Slots 0 and 11 get names that the texts use. Every case is written into log row 5 and read back
// through datmess. The MessageLine of that row is never set, so only the four fields matter.
TEST(BattleLog, MessageTexts) {
    BattleFixture f;
    Window1& w = f.put(0, {}, "アルス");
    f.put(11, {}, "スライムB");
    w.mxy(PosX) = 0;
    w.mxy(PosY) = 14;
    w.mxy(Facing) = 1;
    const TextCase cases[] = {
        {1, 2, 0, 0, "しかし攻撃は外れた！"},
        {1, 3, 0, 0, "全滅した…"},
        {1, 4, 0, 0, "戦闘に勝利した！"},
        {1, 5, 0, 0, "アルス達は逃げ出した！"},
        {1, 6, 0, 0, "しかし逃げられなかった"},
        {1, 7, 0, 0, "アルス達は羽虫にまぎれて逃走した！"},
        {1, 8, 0, 0, "東に0　北に0　の位置にいます"},
        {1, 9, 0, 0, "北を向いています"},
        {1, 10, 0, 0, "しかし魔法は封じられている！"},
        {1, 11, 0, 0, "ＭＰが足りない！"},
        {1, 12, 0, 0, "クリティカルヒット！"},
        {1, 13, 0, 0, "魔物達はいきなり襲いかかってきた！"},
        {1, 14, 0, 0, "魔物達はこちらにまだ気づいていない！"},
        {1, -1, 0, 0, ""},
        {1, 1, 0, 0, ""},
        {2, 0, 11, 0, "スライムBは眠っている…"},
        {2, 1, 11, 0, "スライムBは目を覚ました！"},
        {2, 4, 0, 7, "アルスはLV7になった！"},
        {2, 5, 0, 0, "経験値0Ｐ獲得"},
        {2, 5, 65, 3, "経験値65Ｐ獲得"},
        {2, 6, 11, 0, "スライムBの士気は既に最大だ…"},
        {2, 7, 11, 0, "スライムBの呪詛はすでに限界だ…"},
        {2, 8, 11, 0, "スライムBは既に眠っている…"},
        {2, 9, 11, 0, "スライムBの魔法は既に封じられている…"},
        {2, 10, 11, 0, "スライムBは攻撃を防いだ！"},
        {2, 11, 11, 0, "スライムBにダメージを与えられない！"},
        {2, 13, 0, 0, "アルスに効果はなかった…"},
        {2, 12, 0, 0, ""},
        {3, 0, 11, 12, "スライムBに12のダメージ！"},
        {3, 1, 0, 30, "アルスのHPが30回復した！"},
        {3, 2, 11, 4, "スライムBのMPが4減少した！"},
        {3, 3, 0, 25, "アルスのMPが25回復した！"},
        {4, 0, 11, 0, "スライムBを倒した！"},
        {4, 1, 11, 0, ""},
        {4, 1, 0, 0, "アルスはやられた！"},
        {4, 7, 0, 0, "アルスはやられた！"},
        {5, 0, 0, 0, ""},
        {6, 0, 301, 3, "固パンを使った！"},
        {7, 0, 120, 0, "120ゴールド手に入れた！"},
        {8, 1, 0, 0, "アルスの攻撃"},
        {8, 4, 0, 0, "アルスはヒボルトを唱えた！"},
        {8, 33, 11, 0, "スライムBの杖に冷気が集まり弾ける！！"},
        {8, 31, 11, 0, "周囲が白く凍り出す！！"},
        {8, 32, 11, 0, "インフェルノを唱えた！"},
        {8, 34, 11, 0, "突如、死者の咆哮が響き渡る！！"},
        {8, 35, 11, 0, "不可視の力が圧し潰す！！"},
        {8, 998, 11, 0, "スライムBは逃げ出した！"},
        {8, 20, 0, 0, "アルス"},
        {8, 999, 0, 0, "アルス"},
        {9, 0, 0, 1, "アルスの士気が上がった！"},
        {9, 1, 11, 2, "スライムBは呪いを受けた！"},
        {9, 2, 11, 1, "スライムBは眠ってしまった！"},
        {9, 3, 11, 1, "スライムBの魔法は封じられた！"},
        {9, 3, 11, 0, "スライムBには効かなかった！"},
        {9, 0, 0, 0, "アルスには効かなかった！"},
        {10, 0, 0, 0, "アルスは復活した！"},
        {11, 0, 0, 0, "アルスの状態は全快した！"},
        {12, 0, 0, 0, ""},
    };
    // The loop reuses row 5, so each case overwrites the fields of the case before it.
    for (const TextCase& c : cases) {
        w.pkekka(5, LogClass) = c.cls;
        w.pkekka(5, LogCode) = c.code;
        w.pkekka(5, LogSubject) = c.subject;
        w.pkekka(5, LogValue) = c.value;
        EXPECT_EQ(datmess(w, 5), c.text) << "class " << c.cls << " code " << c.code;
    }
}

// The position and facing texts are built from mxy at the moment datmess runs, because the row
// stores none of them. Changing PosX, PosY or Facing after logging changes the text. Facing 1 is
// covered in the test above.
TEST(BattleLog, PositionAndFacingTextsReadTheStateOfNow) {
    BattleFixture f;
    Window1& w = f.game();
    w.pkekka(0, LogClass) = 1;
    w.pkekka(0, LogCode) = 8;
    w.mxy(PosX) = 12;
    w.mxy(PosY) = 3;
    EXPECT_EQ(datmess(w, 0), "東に12　北に11　の位置にいます");
    w.pkekka(0, LogCode) = 9;
    for (auto [facing, text] : {std::pair{0, "東を向いています"}, {2, "西を向いています"}, {3, "南を向いています"}}) {
        w.mxy(Facing) = facing;
        EXPECT_EQ(datmess(w, 0), text);
    }
}

// btkekkadai takes line, class, code, effect, subject and value, plus a trailing argument that Row
// does not hold. Each call raises BattleLogCount by one.
TEST(BattleLog, AppendClearAndAFullLog) {
    BattleFixture f;
    Window1& w = f.game();
    clearBattleLog(w);
    btkekkadai(w, 1, 8, 1, 31, 0, 0, 0);
    btkekkadai(w, 2, 3, 0, 1, 10, 15, 0);
    EXPECT_EQ(w.ddd(BattleLogCount), 2);
    EXPECT_EQ(f.rows(), (std::vector<Row>{{1, 8, 1, 31, 0, 0}, {2, 3, 0, 1, 10, 15}}));
    // A clear frees every row by its line alone; old values never show again.
    w.ddd(PlaybackCursor) = 5;
    w.ddd(PlaybackTicks) = 1;
    clearBattleLog(w);
    EXPECT_TRUE(f.rows().empty());
    EXPECT_EQ(w.ddd(PlaybackCursor), 0);
    EXPECT_EQ(w.ddd(PlaybackTicks), 0);
    // The value survives the clear. rows() stops at the first row whose MessageLine is 0, so it is
    // never read.
    EXPECT_EQ(w.pkekka(1, LogValue), 15);
    // The 101st row has nowhere to go and is dropped.
    for (int i = 0; i < LogRows; ++i) btkekkadai(w, 1 + i % 5, 1, 2, 0, 0, 0, 0);
    // The lines cycle 1 to 5, so none of the LogRows rows is ended by a zero line. Row 99, the
    // last one, keeps class 1 rather than the dropped row's 5.
    btkekkadai(w, 1, 5, 1, 0, 0, 0, 0);
    EXPECT_EQ(w.ddd(BattleLogCount), LogRows);
    EXPECT_EQ(w.pkekka(99, LogClass), 1);
}

}  // namespace
}  // namespace cw::test
