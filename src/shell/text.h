#pragma once
// Text helpers shared by every subsystem. Strings are byte strings holding
// UTF-8; positions given to mid() are 1-based byte positions.

#include <cstdint>
#include <string>
#include <string_view>

namespace cw {

// Decimal parse: optional leading blanks, an optional sign, digits, an optional
// fraction and exponent; it stops at the first character that does not fit.
// "" and "abc" give 0, "-01" gives -1, "12x" gives 12.
double val(std::string_view s);

// val() truncated toward zero to a 32-bit integer (saturating).
std::int32_t ival(std::string_view s);

// Truncation of a double toward zero to a 32-bit integer, saturating at the ends.
std::int32_t toInt(double d);

// A 64-bit integer kept within 32 bits, saturating at the ends: sums and
// products of 32-bit values are formed in 64 bits and brought back with it.
std::int32_t clampInt32(std::int64_t v);

// Bytes start..start+len-1 (1-based), clipped to the string.
std::string mid(std::string_view s, int start, int len);
// Bytes from start (1-based) to the end.
std::string mid(std::string_view s, int start);
std::string left(std::string_view s, int len);
std::string right(std::string_view s, int len);

// Byte length and character (UTF-8 code point) length.
inline int lenB(std::string_view s) { return static_cast<int>(s.size()); }
int lenChars(std::string_view s);

// Field n (1-based) of a record of fields `width` characters wide, each
// followed by one separator: characters (width+1)(n-1)+1 .. +width, parsed.
// A field past the end of the record reads as 0.
std::int32_t field(std::string_view record, int n, int width = 3);
// The same field as raw text.
std::string fieldText(std::string_view record, int n, int width = 3);

// Decimal format of an integer.
std::string str(std::int64_t v);

}  // namespace cw
