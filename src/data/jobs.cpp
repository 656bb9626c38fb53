/*
 * Serves the texts of the five jobs from one constant table. datjob picks the record by job
 * number, and the range that the field number falls in chooses which string of the record is read
 * and at what position. Positions count from 1, and a read past the end of a string gives "".
 */
#include "data/jobs.h"

#include "shell/text.h"

#include <cstdint>
#include <string_view>

namespace cw {
namespace {

// Each list is cut at fixed positions, so an entry must keep its width: three characters and a
// slash per stat or ability field, and one character per category.
struct Job {
    std::string_view name;
    std::string_view description;
    // Growth grades of the six statistics, spell slots, and a field no rule reads.
    std::string_view stats;
    // Character c + 1 is "1" when the job may equip category c (0..33).
    std::string_view permissions;
    // Thirty ability numbers, "-01" marking an empty entry.
    std::string_view abilities;
};

// Jobs 1 to 5.
constexpr Job kJobs[] = {
    {"戦士", "バランスのとれた職業", "008/003/007/006/003/006/003/005", "0100000000010000000001100000000011",
     "000/001/002/003/004/005/006/007/008/009/010/011/012/013/015/016/018/019/022/023/024/027/-01/-01/-01/-01/-01/-01/-01/-01/"},
    {"騎士", "防御に特化した職業", "009/007/006/009/004/003/003/006", "0101000000011000000000100000000100",
     "000/001/002/003/004/005/006/007/008/009/010/011/012/013/016/019/020/022/023/025/026/027/-01/-01/-01/-01/-01/-01/-01/-01/"},
    {"魔導士", "強力な攻撃魔法を操る職業", "004/009/002/004/009/002/005/004", "0001100000000100000000010000001010",
     "000/001/002/003/004/005/006/007/008/009/010/011/012/013/014/017/018/020/021/024/026/027/-01/-01/-01/-01/-01/-01/-01/-01/"},
    {"僧侶", "回復と補助でがんばる職業", "007/008/004/008/007/008/004/005", "0000100000011000000000110000000101",
     "000/001/002/003/004/005/006/007/008/009/010/011/012/013/014/015/019/020/023/025/027/-01/-01/-01/-01/-01/-01/-01/-01/-01/"},
    {"暗殺者", "攻撃に特化した職業", "001/004/008/001/008/007/002/003", "0101000000000100000001010000001000",
     "000/001/002/003/004/005/006/007/008/009/010/011/012/013/016/017/018/021/024/025/026/027/-01/-01/-01/-01/-01/-01/-01/-01/"},
};

// Start counts from 1. A start below 1 or past the last character gives "", and mid may return
// fewer than length characters near the end.
std::string cut(std::string_view text, std::int64_t start, int length) {
    if (start < 1 || start > static_cast<std::int64_t>(text.size())) return {};
    return mid(text, static_cast<int>(start), length);
}

}  // namespace

std::string datjob(int field, int job) {
    if (job < 1 || job > 5) return {};
    const Job& j = kJobs[job - 1];
    // This is widened so that 4 x field cannot overflow for a huge field number.
    const std::int64_t f = field;
    // The ranges are tested from the top, so 300 and up never reach the permission test. Field 329
    // starts at character 117, the last entry; field 330 starts at 121, past the 120 characters,
    // and gives "".
    if (f >= 300) return cut(j.abilities, 4 * (f - 300) + 1, 3);
    if (f >= 100) return cut(j.permissions, f - 99, 1);
    // Field 8 starts at character 29, the last grade; field 9 starts at 33, past the 31
    // characters.
    if (f >= 1) return cut(j.stats, 4 * f - 3, 3);
    if (f == -1) return std::string(j.description);
    return std::string(j.name);
}

}  // namespace cw
