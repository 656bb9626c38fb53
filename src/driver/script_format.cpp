/*
 * Converts byte strings to and from the driver's double-quoted text form. quoteBytes escapes
 * quote, backslash and control bytes, then asks utf8Length whether a valid UTF-8 sequence starts
 * at each remaining byte: it copies such a sequence whole and escapes a lone byte otherwise.
 * unquoteBytes reverses these escapes.
 */
#include "driver/script_format.h"

#include <cstdio>

namespace cw {
namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0.
std::size_t utf8Length(const std::string& s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t n;
    unsigned min;
    unsigned cp;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) { n = 2; cp = c & 0x1F; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { n = 3; cp = c & 0x0F; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { n = 4; cp = c & 0x07; min = 0x10000; }
    else return 0;
    // A sequence cut off by the end of the string counts as invalid.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below its minimum 0x80), values past U+10FFFF
    // and surrogates; E2 82 AC gives 0x20AC and length 3.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::string quoteBytes(const std::string& s) {
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char hex[8];
        if (c == '"') { out += "\\\""; ++i; continue; }
        if (c == '\\') { out += "\\\\"; ++i; continue; }
        if (c < 0x20 || c == 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
            ++i;
            continue;
        }
        const std::size_t n = utf8Length(s, i);
        // Only the one bad byte is escaped, so a valid sequence right after it is still copied as
        // text.
        if (n == 0) {
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
            ++i;
            continue;
        }
        out.append(s, i, n);
        i += n;
    }
    return out + "\"";
}

bool unquoteBytes(const std::string& quoted, std::string& result) {
    const std::string q = quoted;  // the caller may pass one string as both
    std::string out;
    if (q.size() < 2 || q.front() != '"' || q.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < q.size(); ++i) {
        if (q[i] != '\\') { out += q[i]; continue; }
        // A backslash just before the closing quote would escape that quote, so it fails.
        if (i + 2 >= q.size()) return false;
        const char e = q[++i];
        if (e == '"' || e == '\\') { out += e; continue; }
        // Both hex digits must lie before the closing quote: with i at the x, they sit at i+1 and
        // i+2, and size-1 must be beyond them.
        if (e == 'x' && i + 3 < q.size()) {
            const std::string hex = q.substr(i + 1, 2);
            char* end = nullptr;
            const long v = std::strtol(hex.c_str(), &end, 16);
            if (end != hex.c_str() + 2) return false;
            out += static_cast<char>(v);
            i += 2;
            continue;
        }
        return false;
    }
    // On any failure, result is left unchanged.
    result = out;
    return true;
}

}  // namespace cw
