#pragma once
// Front end: the headless script driver for end-to-end tests, with its lookup
// table and text format. It stands on the game loop (game/game.h) and below.
//
// The script driver: runs the game headless from a command script, for
// end-to-end tests. See runScript() for the commands.

#include <QString>
#include <cstdint>
#include <iosfwd>

namespace cw {

// Runs the script file against a fresh game rooted at `root`; output goes to
// `out`, errors to `err`. Returns the exit status: 0 done, 1 an expectation
// failed, 2 a malformed or unknown command (or a failure of the game itself).
int runScript(const QString& scriptPath, const QString& root, std::uint64_t seed, std::ostream& out,
              std::ostream& err);

}  // namespace cw
