/*
 * Implements the text helpers: a forgiving decimal parser, saturating conversions to 32-bit
 * integers, and 1-based byte substrings and fixed-width fields, all built on mid.
 */
#include "shell/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cw {

double val(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        neg = s[i] == '-';
        ++i;
    }
    double v = 0;
    bool any = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        v = v * 10 + (s[i] - '0');
        ++i;
        any = true;
    }
    // A fraction may stand without integer digits: ".5" gives 0.5, while "." alone leaves any
    // false.
    if (i < s.size() && s[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            v += (s[i] - '0') * scale;
            scale /= 10;
            ++i;
            any = true;
        }
    }
    // An exponent needs a digit before it and a digit after its optional sign; otherwise the parse
    // ends before the 'e', so "2e" gives 2 and "2e3" gives 2000.
    if (any && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool eneg = false;
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) {
            eneg = s[j] == '-';
            ++j;
        }
        if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            int e = 0;
            while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
                // Further digits are still consumed once e reaches 400, but e stops growing, so
                // the int cannot overflow.
                if (e < 400) e = e * 10 + (s[j] - '0');
                ++j;
            }
            v *= std::pow(10.0, eneg ? -e : e);
        }
    }
    return neg ? -v : v;
}

std::int32_t toInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(d);  // truncates toward zero
}

std::int32_t clampInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ival(std::string_view s) { return toInt(val(s)); }

std::string mid(std::string_view s, int start, int len) {
    if (start < 1) start = 1;
    // A start below 1 counts as 1 and substr clips the length, so mid("abc", 0, 5) gives "abc"; a
    // start past the end gives an empty string.
    if (len <= 0 || start > static_cast<int>(s.size())) return {};
    return std::string(s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(len)));
}

std::string mid(std::string_view s, int start) {
    return mid(s, start, static_cast<int>(s.size()));
}

std::string left(std::string_view s, int len) { return mid(s, 1, len); }

std::string right(std::string_view s, int len) {
    if (len <= 0) return {};
    if (len >= static_cast<int>(s.size())) return std::string(s);
    return std::string(s.substr(s.size() - static_cast<std::size_t>(len)));
}

int lenChars(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string fieldText(std::string_view record, int n, int width) {
    // With width 3, field 2 starts at byte 5 and spans bytes 5..7.
    return mid(record, (width + 1) * (n - 1) + 1, width);
}

std::int32_t field(std::string_view record, int n, int width) {
    return ival(fieldText(record, n, width));
}

std::string str(std::int64_t v) { return std::to_string(v); }

}  // namespace cw
