/*
 * Maps each lookup name to a function that checks and converts the script's arguments and wraps
 * the answer as a text or a number. The map is built once, on first use. wrap adapts every
 * catalogue function whose parameters are all int, passing the game object first where the
 * function takes one. The three weighted picks are written out by hand because they take a text,
 * and findEval hands back a pointer into the lasting map.
 */
#include "driver/eval_table.h"

#include "data/catalogue.h"
#include "encounters/encounters.h"

#include <map>
#include <tuple>
#include <utility>

namespace cw {
namespace {

// Numbers arrive as long long, and anything outside the int range is refused rather than narrowed.
// Argument positions in messages count from 1.
int intArg(const std::vector<EvalArg>& args, std::size_t i) {
    if (args[i].isText) throw EvalArgumentError("argument " + std::to_string(i + 1) + " must be a number");
    if (args[i].number < INT32_MIN || args[i].number > INT32_MAX)
        throw EvalArgumentError("argument " + std::to_string(i + 1) + " is out of range");
    return static_cast<int>(args[i].number);
}

// The reference points into args and is valid only while that vector lives.
const std::string& textArg(const std::vector<EvalArg>& args, std::size_t i) {
    if (!args[i].isText) throw EvalArgumentError("argument " + std::to_string(i + 1) + " must be a text");
    return args[i].text;
}

void expectArgs(const std::vector<EvalArg>& args, std::size_t n) {
    if (args.size() != n) throw EvalArgumentError("takes " + std::to_string(n) + " arguments");
}

EvalResult result(const std::string& s) { return {true, s, 0}; }
// An int answer converts to long long and picks this overload, while a std::string answer picks
// the text one.
EvalResult result(long long n) { return {false, {}, n}; }

// Wraps a lookup taking N integer arguments, with or without the game object.
template <class R, class... A>
EvalFunction wrap(R (*fn)(A...)) {
    // The game object is ignored, because these lookups take only numbers.
    return [fn](Window1&, const std::vector<EvalArg>& args) {
        if (args.size() != sizeof...(A)) throw EvalArgumentError("takes " + std::to_string(sizeof...(A)) + " arguments");
        // Expands to fn(intArg(args, 0), intArg(args, 1), ...), one checked argument per
        // parameter.
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return result(fn(intArg(args, I)...));
        }(std::index_sequence_for<A...>{});
    };
}

// Partial ordering prefers this overload for functions whose first parameter is Window1&, such as
// datsta, datstr and datmagicMP.
template <class R, class... A>
EvalFunction wrap(R (*fn)(Window1&, A...)) {
    return [fn](Window1& w, const std::vector<EvalArg>& args) {
        if (args.size() != sizeof...(A)) throw EvalArgumentError("takes " + std::to_string(sizeof...(A)) + " arguments");
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return result(fn(w, intArg(args, I)...));
        }(std::index_sequence_for<A...>{});
    };
}

// The function-local static is built on the first call and lives to the end of the program.
const std::map<std::string, EvalFunction>& table() {
    static const std::map<std::string, EvalFunction> t = {
        {"datitem", wrap(datitem)},
        {"datiNo", wrap(datiNo)},
        {"dattakara2", wrap(dattakara2)},
        {"datjob", wrap(datjob)},
        {"datsta", wrap(datsta)},
        {"datsset", wrap(datsset)},
        {"datlvup", wrap(datlvup)},
        {"datability", wrap(datability)},
        {"datchask", wrap(datchask)},
        {"datcom", wrap(datcom)},
        {"datmagicMP", wrap(datmagicMP)},
        {"datstr", wrap(datstr)},
        {"datjisseki", wrap(datjisseki)},
        {"datjissekiFloor", wrap(datjissekiFloor)},
        // Weighted picks: they draw from the game's random stream.
        {"knrnd", [](Window1& w, const std::vector<EvalArg>& a) {
             expectArgs(a, 1);
             return result(knrnd(w, textArg(a, 0)));
         }},
        {"knrnd2", [](Window1& w, const std::vector<EvalArg>& a) {
             expectArgs(a, 1);
             return result(knrnd2(w, textArg(a, 0)));
         }},
        {"knrnd3", [](Window1& w, const std::vector<EvalArg>& a) {
             // The text comes first and the number second, each checked for its kind.
             expectArgs(a, 2);
             return result(knrnd3(w, textArg(a, 0), intArg(a, 1)));
         }},
    };
    return t;
}

}  // namespace

// The pointer stays valid for the whole run, because the map is never changed after it is built.
const EvalFunction* findEval(const std::string& name) {
    const auto& t = table();
    const auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

}  // namespace cw
