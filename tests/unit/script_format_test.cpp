#include "driver/script_format.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(ScriptFormat, QuotesBytesAsTheDriverPrintsThem) {
    struct Case { std::string in; std::string out; };
    const Case cases[] = {
        {"", "\"\""},
        {"abc", "\"abc\""},
        {"勇者", "\"勇者\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {std::string(1, '\x0A'), "\"\\x0A\""},
        {std::string(1, '\x7F'), "\"\\x7F\""},
        {std::string(1, '\xFF'), "\"\\xFF\""},                 // never valid in UTF-8
        {std::string("\xE5\x8B", 2), "\"\\xE5\\x8B\""},        // a cut-off character
        {std::string("\xC0\x80", 2), "\"\\xC0\\x80\""},        // overlong
        {std::string("x\xE5\x8B\x87y", 5), "\"x勇y\""},
    };
    for (const auto& c : cases) EXPECT_EQ(quoteBytes(c.in), c.out);
}

TEST(ScriptFormat, UnquoteInvertsQuote) {
    // Quotes, a backslash, control bytes (NUL among them), a byte never valid in UTF-8
    // and a whole character.
    const char mixed[] = "\"q\" \\ \x01 \0 \xFF 勇";
    for (const std::string& s : {std::string("plain"), std::string(mixed, sizeof mixed - 1)}) {
        std::string back;
        ASSERT_TRUE(unquoteBytes(quoteBytes(s), back));
        EXPECT_EQ(back, s);
    }
    std::string same = "\"a\\\"b\"";  // one string as input and output
    ASSERT_TRUE(unquoteBytes(same, same));
    EXPECT_EQ(same, "a\"b");
    std::string out;
    EXPECT_FALSE(unquoteBytes("noquotes", out));
    EXPECT_FALSE(unquoteBytes("\"bad\\q\"", out));
    EXPECT_FALSE(unquoteBytes("\"bad\\xZZ\"", out));
}

}  // namespace
}  // namespace cw
