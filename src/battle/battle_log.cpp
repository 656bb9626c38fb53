/*
 * Writes the rows of the battle log and builds each row's message text. btkekkadai fills the row
 * at BattleLogCount and advances the count, and clearBattleLog empties the log before an action.
 * datmess picks a per-class text builder by the row's class; the builder chooses a sentence by the
 * row's code and fills in the subject's name and the value. The effect column is stored here but
 * never read. Text is built when datmess is called, not when the row was logged.
 */
#include "battle/battle_log.h"

#include "data/commands.h"
#include "data/items.h"
#include "data/vocabulary.h"
#include "shell/game_window.h"
#include "shell/text.h"

namespace cw {

void btkekkadai(Window1& w, int line, int logClass, int code, int effect, int subject, int value,
                int spare) {
    // A negative count writes nothing either; otherwise rows land in call order, so the executor's
    // order of calls is the showing order.
    const int row = w.ddd(BattleLogCount);
    // A full log keeps its rows; the actions never come near 100 rows.
    if (row < 0 || row >= LogRows) return;
    w.pkekka(row, MessageLine) = line;
    w.pkekka(row, LogClass) = logClass;
    w.pkekka(row, LogCode) = code;
    w.pkekka(row, LogEffect) = effect;
    w.pkekka(row, LogSubject) = subject;
    w.pkekka(row, LogValue) = value;
    w.pkekka(row, 6) = spare;
    // Advancing only after a write keeps the count equal to the number of rows taken.
    w.ddd(BattleLogCount) = row + 1;
}

void clearBattleLog(Window1& w) {
    w.ddd(PlaybackCursor) = 0;
    w.ddd(BattleLogCount) = 0;
    w.ddd(PlaybackTicks) = 0;
    // Only MessageLine is reset, since its 0 marks a free row; the other columns keep stale values
    // until the next append overwrites them.
    for (int r = 0; r < LogRows; ++r) w.pkekka(r, MessageLine) = 0;
}

namespace {

// The name of a combatant slot; "" for a number that is no slot.
std::string nameOf(Window1& w, int slot) {
    if (slot < 0 || slot > 19) return {};
    return w.pbct(slot, CombatantName);
}

std::string systemLine(Window1& w, int code) {
    switch (code) {
    case 2: return "しかし攻撃は外れた！";
    case 3: return "全滅した…";
    case 4: return "戦闘に勝利した！";
    case 5: return nameOf(w, 0) + "達は逃げ出した！";
    case 6: return "しかし逃げられなかった";
    case 7: return nameOf(w, 0) + "達は羽虫にまぎれて逃走した！";
    case 8:
        // North counts down from 14, so PosY 4 reads as 10 north; east is PosX unchanged.
        return "東に" + str(w.mxy(PosX)) + "　北に" + str(14 - w.mxy(PosY)) + "　の位置にいます";
    case 9: return datstr(w, 5, w.mxy(Facing)) + "を向いています";
    case 10: return "しかし魔法は封じられている！";
    case 11: return "ＭＰが足りない！";
    case 12: return "クリティカルヒット！";
    case 13: return "魔物達はいきなり襲いかかってきた！";
    case 14: return "魔物達はこちらにまだ気づいていない！";
    default: return {};  // -1 is the blank line that forces a click
    }
}

std::string subjectLine(Window1& w, int code, int subject, int value) {
    switch (code) {
    case 0: return nameOf(w, subject) + "は眠っている…";
    case 1: return nameOf(w, subject) + "は目を覚ました！";
    case 4: return nameOf(w, subject) + "はLV" + str(value) + "になった！";
    case 5: return "経験値" + str(subject) + "Ｐ獲得";  // the amount rides in the subject
    case 6: return nameOf(w, subject) + "の士気は既に最大だ…";
    case 7: return nameOf(w, subject) + "の呪詛はすでに限界だ…";
    case 8: return nameOf(w, subject) + "は既に眠っている…";
    case 9: return nameOf(w, subject) + "の魔法は既に封じられている…";
    case 10: return nameOf(w, subject) + "は攻撃を防いだ！";
    case 11: return nameOf(w, subject) + "にダメージを与えられない！";
    case 13: return nameOf(w, subject) + "に効果はなかった…";
    default: return {};
    }
}

std::string amountLine(Window1& w, int code, int subject, int value) {
    const std::string v = str(value);
    switch (code) {
    case 0: return nameOf(w, subject) + "に" + v + "のダメージ！";
    case 1: return nameOf(w, subject) + "のHPが" + v + "回復した！";
    case 2: return nameOf(w, subject) + "のMPが" + v + "減少した！";
    case 3: return nameOf(w, subject) + "のMPが" + v + "回復した！";
    default: return {};
    }
}

std::string ailmentLine(Window1& w, int code, int subject, int value) {
    // A value of 0 or less, which btijo logs on a failed roll, gives the no-effect line for any
    // code.
    if (value <= 0) return nameOf(w, subject) + "には効かなかった！";
    switch (code) {
    case 0: return nameOf(w, subject) + "の士気が上がった！";
    case 1: return nameOf(w, subject) + "は呪いを受けた！";
    case 2: return nameOf(w, subject) + "は眠ってしまった！";
    case 3: return nameOf(w, subject) + "の魔法は封じられた！";
    default: return {};
    }
}

// Commands whose battle-log message is a whole sentence without the actor.
bool sceneMessage(int command) {
    return command == 31 || command == 32 || command == 34 || command == 35;
}

}  // namespace

std::string datmess(Window1& w, int k) {
    // A change since the row was logged, such as a renamed slot or a new position, shows in the
    // text; k outside 0..99 gives an empty string.
    if (k < 0 || k >= LogRows) return {};
    const int cls = w.pkekka(k, LogClass);
    const int code = w.pkekka(k, LogCode);
    const int subject = w.pkekka(k, LogSubject);
    const int value = w.pkekka(k, LogValue);
    switch (cls) {
    case LogSystemLine: return systemLine(w, code);
    case LogSubjectLine: return subjectLine(w, code, subject, value);
    case LogAmount: return amountLine(w, code, subject, value);
    case LogDefeat:
        // Subjects below 10 are party slots and always get the fallen line; for monsters, code 1
        // is the row monsterFlight logs when one flees.
        if (subject < 10) return nameOf(w, subject) + "はやられた！";
        if (code == 1) return {};  // the monster left the battle
        return nameOf(w, subject) + "を倒した！";
    // Only code 0 of the item and gold classes has text; their other codes show a blank line.
    case LogItemUsed:
        if (code == 0) return datitem(0, subject) + "を使った！";
        return {};
    case LogGold:
        if (code == 0) return str(subject) + "ゴールド手に入れた！";
        return {};
    case LogCommandLine:
        if (sceneMessage(code)) return datcom(-2, code);
        return nameOf(w, subject) + datcom(-2, code);
    case LogAilment: return ailmentLine(w, code, subject, value);
    case LogRevived: return nameOf(w, subject) + "は復活した！";
    case LogCured: return nameOf(w, subject) + "の状態は全快した！";
    default: return {};  // battle end and unknown classes show a blank line
    }
}

}  // namespace cw
