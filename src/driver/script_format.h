#pragma once
// Formatting of values for the script driver's output.

#include <string>

namespace cw {

// A byte string in double quotes: \" and \\ escaped, bytes below 0x20, 0x7F and
// bytes that are not part of valid UTF-8 as \xNN; valid UTF-8 as it is.
std::string quoteBytes(const std::string& bytes);
// The inverse for the driver's own quoted arguments ("..." with the same escapes).
bool unquoteBytes(const std::string& quoted, std::string& out);

}  // namespace cw
