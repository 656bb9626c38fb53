#pragma once
// The battle log: rows of one action, appended in showing order, and the text
// of each row.
//
// A row (pkekka): MessageLine (1..10, 0 = free: the first free row ends the
// log), LogClass, LogCode, LogEffect (the sound), LogSubject, LogValue,
// LogSpare (always 0).

#include <string>

namespace cw {

class Window1;

// Log classes.
inline constexpr int LogSystemLine = 1;
inline constexpr int LogSubjectLine = 2;
inline constexpr int LogAmount = 3;
inline constexpr int LogDefeat = 4;
inline constexpr int LogBattleEnd = 5;
inline constexpr int LogItemUsed = 6;
inline constexpr int LogGold = 7;
inline constexpr int LogCommandLine = 8;
inline constexpr int LogAilment = 9;
inline constexpr int LogRevived = 10;
inline constexpr int LogCured = 11;

// Codes of the battle-end class.
inline constexpr int EndVictory = 0;
inline constexpr int EndWipedOut = 1;
inline constexpr int EndEscaped = 2;

inline constexpr int LogRows = 100;

// Appends one row at BattleLogCount and advances it. A full log (all 100 rows
// taken) ignores the row.
void btkekkadai(Window1& w, int line, int logClass, int code, int effect, int subject, int value,
                int spare);

// The message text of log row k, from the row and the game state of now.
std::string datmess(Window1& w, int k);

// Clears the log for a new action: cursor, count and ticks 0, every row free.
void clearBattleLog(Window1& w);

}  // namespace cw
