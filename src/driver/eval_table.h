#pragma once
// Lookups by name for the script driver's `eval`: every catalogue lookup and
// weighted pick, called with numbers and texts parsed from the script.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cw {

class Window1;

struct EvalArg {
    bool isText = false;
    std::string text;
    long long number = 0;
};

struct EvalResult {
    bool isText = false;
    std::string text;
    long long number = 0;
};

// Thrown by a lookup called with the wrong number or kind of arguments.
struct EvalArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using EvalFunction = std::function<EvalResult(Window1&, const std::vector<EvalArg>&)>;

// The lookup of that name, or nullptr.
const EvalFunction* findEval(const std::string& name);

}  // namespace cw
