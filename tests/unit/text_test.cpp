/*
 * Tests the text helpers. val reads the leading decimal number of a string and yields 0 when there
 * is none. ival and toInt truncate toward zero and saturate at the int limits. field reads the
 * n-th slash-ended field of a record as a number. mid, left and right cut byte substrings, and
 * lenB and lenChars count bytes and UTF-8 characters.
 */
#include "shell/text.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(DecimalParse, Table) {
    struct Case { const char* in; double out; };
    const Case cases[] = {
        {"", 0},     {"0", 0},      {"-01", -1}, {"007", 7},   {"12x3", 12}, {"abc", 0},
        {" 42", 42}, {"+5", 5},     {"-", 0},    {"3.75", 3.75}, {"1e3", 1000}, {"1e", 1},
        {"050-301", 50}, {"/", 0},  {"-0", 0},
    };
    // Parsing skips a leading space, stops at the first character that cannot continue a number
    // ("12x3" gives 12), and drops an exponent with no digits ("1e" gives 1).
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.in), c.out) << '"' << c.in << '"';
}

TEST(DecimalParse, TruncatesTowardZeroAndSaturates) {
    EXPECT_EQ(ival("3.9"), 3);
    EXPECT_EQ(ival("-3.9"), -3);
    // A value above the int range clamps to 2147483647, and -1e12 clamps to the int minimum.
    EXPECT_EQ(ival("99999999999"), 2147483647);
    EXPECT_EQ(toInt(-1e12), -2147483647 - 1);
}

TEST(RecordField, Table) {
    const std::string rec = "001/001/-02/000/007/";
    struct Case { std::string rec; int n; int width; int out; };
    const Case cases[] = {
        {rec, 1, 3, 1}, {rec, 3, 3, -2}, {rec, 5, 3, 7}, {rec, 6, 3, 0}, {rec, 100, 3, 0},
        {"05/12/99/", 2, 2, 12}, {"05/12/99/", 4, 2, 0},
        {"0100/0250/", 2, 4, 250},
        {"050-301/000-000/", 1, 3, 50}, {"", 1, 3, 0},
    };
    // Fields count from 1. A field past the record's end, or any field of an empty record, gives
    // 0. "050-301" reads 50 because the parse stops at '-'.
    for (const auto& c : cases)
        EXPECT_EQ(field(c.rec, c.n, c.width), c.out) << c.rec << " field " << c.n;
    EXPECT_EQ(fieldText(rec, 3), "-02");
}

TEST(ByteText, SubstringsAndLengths) {
    // The start position is 1-based. A length running past the end is clipped, and a start past
    // the end gives an empty string.
    EXPECT_EQ(mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(mid("abcdef", 5, 10), "ef");
    EXPECT_EQ(mid("abcdef", 7, 1), "");
    EXPECT_EQ(mid("abcdef", 0, 2), "ab");
    EXPECT_EQ(mid("abcdef", 3), "cdef");
    EXPECT_EQ(left("abc", 5), "abc");
    EXPECT_EQ(right("abcdef", 2), "ef");
    const std::string jp = "勇者ab";  // two 3-byte characters and two ASCII
    EXPECT_EQ(lenB(jp), 8);
    EXPECT_EQ(lenChars(jp), 4);
    EXPECT_EQ(lenChars(""), 0);
}

}  // namespace
}  // namespace cw
