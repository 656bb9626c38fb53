/*
 * Runs a test script against the game with every outside service replaced. The replacements are a
 * clock the script moves, a queue of scripted random values, a fake keyboard and pointer, a sound
 * recorder, and a host that tracks the name dialog. runScript reads the script line by line, drops
 * # comments, splits each line into words and hands them to Driver::run. run drives the game,
 * reads or writes named state arrays, evaluates catalogue lookups or prints records. The window
 * opens lazily on the first command that needs it, and the exit status is 0, 1 or 2.
 */
#include "driver/script_driver.h"

#include "driver/eval_table.h"
#include "driver/script_format.h"
#include "game/game.h"
#include "platform/doubles.h"
#include "shell/text.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cctype>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace cw {
namespace {

// A failure of the script itself (unknown command, malformed line): status 2.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// An expectation that did not hold: status 1.
struct ExpectFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The driver's clock: milliseconds that move only when the driver says so.
class DriverClock : public Clock {
public:
    // Moves by 20 per tick and by 1 per idle call; nothing else advances it.
    std::int64_t ms = 0;
    // Today's date, unless the date command replaces it before the window opens.
    QDate date = QDate::currentDate();
    // Sixty ticks a second, truncated: 20 ms is 1 tick and 100 ms is 6.
    std::int64_t ticks() override { return ms * 60 / 1000; }
    QDate today() override { return date; }
    // Each idle call moves time one millisecond, so ticks() rises once every 16 or 17 idle calls.
    void idle() override { ++ms; }
};

// The name-entry dialog is window-modal, as in the real window: while it is
// open the canvas gets no presses, drags or wheel turns (the pointer still
// moves), the menu bar does not open and the keys go to the dialog: the key
// commands do nothing until it closes, and every key is let go as it opens.
class DriverHost : public Host {
public:
    explicit DriverHost(Keyboard& keys) : keys_(keys) {}
    // Holds -1 until the game checks a volume item.
    int checkedVolume = -1;
    // Set when the game opens the dialog, and cleared by the name commands once it closes.
    bool nameDialogOpen = false;
    void checkVolumeItem(int i) override { checkedVolume = i; }
    void openNameDialog() override {
        nameDialogOpen = true;
        keys_.releaseAll();
    }

private:
    Keyboard& keys_;
};

// Splits at whitespace. A word that starts with a quote runs to its closing quote, with a
// backslash skipping the next character. Any other word also keeps spaces inside parentheses, so
// pchad(1, 2) stays one word. Quoted texts inside such a word are skipped, so a parenthesis within
// a text does not count.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        std::size_t j = i;
        // A quoted word ends at its closing quote even if text follows directly: "ab"cd gives the
        // two words "ab" and cd.
        if (line[i] == '"') {
            ++j;
            while (j < line.size() && line[j] != '"') j += (line[j] == '\\') ? 2 : 1;
            if (j >= line.size()) throw ScriptError("unterminated string");
            ++j;
        } else {
            int depth = 0;
            while (j < line.size() && (depth > 0 || !std::isspace(static_cast<unsigned char>(line[j])))) {
                if (line[j] == '(') ++depth;
                else if (line[j] == ')') --depth;
                else if (line[j] == '"') {
                    ++j;
                    while (j < line.size() && line[j] != '"') j += (line[j] == '\\') ? 2 : 1;
                }
                ++j;
            }
        }
        words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// A # inside a quoted text is kept, and a quote right after a backslash does not open or close the
// text.
std::string stripComment(const std::string& line) {
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) inString = !inString;
        if (line[i] == '#' && !inString) return line.substr(0, i);
    }
    return line;
}

// Only the whole word is accepted, as decimal with an optional sign. "12x" fails because stoll
// stops before the x, and an empty word or a value beyond long long fails inside stoll; all of
// these become ScriptError.
long long parseInt(const std::string& s) {
    std::size_t used = 0;
    long long v = 0;
    try {
        v = std::stoll(s, &used);
    } catch (...) {
        throw ScriptError("not a number: " + s);
    }
    if (used != s.size()) throw ScriptError("not a number: " + s);
    return v;
}

// NAME(a,b,...) with the arguments split at top-level commas (quoted texts kept whole).
struct Call {
    std::string name;
    std::vector<std::string> args;
    std::string written;  // as written, spaces removed
};

// Example: "pchad(3, 12)" gives the name pchad, the arguments "3" and "12", and the written form
// "pchad(3,12)". Text without a parenthesis, such as pjisseki, is a bare name with no arguments.
Call parseCall(const std::string& text) {
    Call c;
    for (char ch : text)
        if (!std::isspace(static_cast<unsigned char>(ch))) c.written += ch;
    const auto open = text.find('(');
    if (open == std::string::npos) {
        c.name = c.written;
        return c;
    }
    // The last character must close the call, and the first '(' starts the arguments.
    if (text.back() != ')') throw ScriptError("malformed: " + text);
    c.name = text.substr(0, open);
    const std::string inner = text.substr(open + 1, text.size() - open - 2);
    std::string cur;
    bool inString = false;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const char ch = inner[i];
        if (inString) {
            cur += ch;
            if (ch == '\\' && i + 1 < inner.size()) cur += inner[++i];
            else if (ch == '"') inString = false;
        } else if (ch == '"') {
            inString = true;
            cur += ch;
        } else if (ch == ',') {
            c.args.push_back(cur);
            cur.clear();
        } else if (!std::isspace(static_cast<unsigned char>(ch))) {
            cur += ch;
        }
    }
    // f() gives no arguments, while f(1,) gives "1" and an empty argument that later fails as a
    // number.
    if (!cur.empty() || !c.args.empty()) c.args.push_back(cur);
    if (c.name.empty()) throw ScriptError("malformed: " + text);
    return c;
}

// Owns the fake services and the game. The services are members declared before game_, so they
// exist before the game receives their addresses and are destroyed after it. host_ is declared
// after keys_ because it holds a reference to it.
class Driver {
public:
    Driver(const QString& root, std::uint64_t seed, std::ostream& out)
        : random_(seed), out_(out) {
        Services s;
        s.clock = &clock_;
        s.random = &random_;
        s.keyboard = &keys_;
        s.pointer = &pointer_;
        s.sound = &sound_;
        s.host = &host_;
        game_ = std::make_unique<Window1>(s, root);
    }

    // Returns false when the script ends the run (close).
    bool run(const std::vector<std::string>& words) {
        // words is never empty, because runScript skips lines with no words.
        const std::string& cmd = words[0];
        // lo and hi count the arguments after the command word.
        const auto need = [&](std::size_t lo, std::size_t hi) {
            if (words.size() < lo + 1 || words.size() > hi + 1) throw ScriptError("wrong arguments for " + cmd);
        };
        Window1& w = *game_;
        if (cmd == "date") {
            need(1, 1);
            const QDate d = QDate::fromString(QString::fromStdString(words[1]), Qt::ISODate);
            if (!d.isValid()) throw ScriptError("bad date: " + words[1]);
            // A date is refused once eventOpen has run, after the date itself has been checked.
            if (opened_) throw ScriptError("date must come before the window opens");
            clock_.date = d;
        } else if (cmd == "rnd") {
            if (words.size() < 2) throw ScriptError("rnd needs values");
            for (std::size_t i = 1; i < words.size(); ++i) {
                std::size_t used = 0;
                double v = 0;
                try { v = std::stod(words[i], &used); } catch (...) { used = 0; }
                // Each value must be a whole-word number in [0, 1), and the values are queued in
                // the order written.
                if (used != words[i].size() || v < 0 || v >= 1) throw ScriptError("bad random value: " + words[i]);
                random_.push(v);
            }
        } else if (cmd == "open") {
            need(0, 0);
            ensureOpen();
        } else if (cmd == "tick") {
            need(0, 1);
            // The count defaults to 1, so tick 0 only opens the window.
            const long long n = words.size() > 1 ? parseInt(words[1]) : 1;
            if (n < 0) throw ScriptError("negative tick count");
            ensureOpen();
            for (long long i = 0; i < n; ++i) tick();
        } else if (cmd == "pointer") {
            need(2, 2);
            // Moves the pointer without sending any event and without opening the window.
            pointer_.p = QPoint(int(parseInt(words[1])), int(parseInt(words[2])));
        } else if (cmd == "press") {
            need(2, 3);
            ensureOpen();
            pointer_.p = QPoint(int(parseInt(words[1])), int(parseInt(words[2])));
            bool contextual = false;
            // Either modifier makes the press contextual, and ctrl also holds Control down for
            // this press alone.
            if (words.size() == 4) {
                if (words[3] != "right" && words[3] != "ctrl") throw ScriptError("press: right or ctrl");
                contextual = true;
            }
            // The modifier has been validated and the pointer moved before this check, so a bad
            // word fails even while the dialog is open.
            if (host_.nameDialogOpen) return true;
            if (words.size() == 4 && words[3] == "ctrl") keys_.set(Key::Control, true);
            // held_ records whether the game claimed the button, and only then do drag and tick
            // send drags.
            held_ = canvas1MouseDown(w, pointer_.p.x(), pointer_.p.y(), contextual);
            if (words.size() == 4 && words[3] == "ctrl") keys_.set(Key::Control, false);
        } else if (cmd == "release") {
            need(0, 0);
            // Sends nothing to the game; it only stops the drags.
            held_ = false;
        } else if (cmd == "drag") {
            need(2, 2);
            ensureOpen();
            pointer_.p = QPoint(int(parseInt(words[1])), int(parseInt(words[2])));
            // A drag without a claimed press only moves the pointer.
            if (held_ && !host_.nameDialogOpen) canvas1MouseDrag(w, pointer_.p.x(), pointer_.p.y());
        } else if (cmd == "wheel") {
            need(3, 3);
            ensureOpen();
            pointer_.p = QPoint(int(parseInt(words[1])), int(parseInt(words[2])));
            const int steps = int(parseInt(words[3]));
            if (!host_.nameDialogOpen) canvas1MouseWheel(w, pointer_.p.x(), pointer_.p.y(), 0, steps);
        } else if (cmd == "key") {
            need(2, 2);
            const Key key = keyByName(words[1]);
            const bool down = parseUpDown(words[2]);
            // The key name and direction are checked first, so a bad word fails even while the
            // dialog is open. The key command does not open the window.
            if (!host_.nameDialogOpen) keys_.set(key, down);
        } else if (cmd == "name" || cmd == "name-random" || cmd == "name-close") {
            ensureOpen();
            nameDialog(words);
        } else if (cmd == "menu") {
            need(2, 2);
            if (words[1] != "volume") throw ScriptError("unknown menu: " + words[1]);
            const long long i = parseInt(words[2]);
            if (i < 0 || i > 4) throw ScriptError("volume item outside 0..4");
            ensureOpen();
            if (!host_.nameDialogOpen) musicvolAction(w, int(i));
        } else if (cmd == "close") {
            need(0, 0);
            ensureOpen();
            // Returning false stops runScript before the next line is read.
            eventClose(w);
            return false;
        } else if (cmd == "get") {
            need(1, 1);
            const Call c = parseCall(words[1]);
            // Prints the call as written without spaces, then =, then the value, for example
            // pchad(1,2)= followed by the number.
            out_ << c.written << '=' << read(c) << '\n';
        } else if (cmd == "set") {
            need(2, 2);
            write(parseCall(words[1]), words[2]);
        } else if (cmd == "eval") {
            need(1, 1);
            const Call c = parseCall(words[1]);
            out_ << c.written << '=' << evaluate(c) << '\n';
        } else if (cmd == "expect") {
            need(2, 2);
            const Call c = parseCall(words[1]);
            // A name in the lookup table is evaluated and any other name is read from state, so a
            // lookup name hides a state array of the same name.
            const std::string actual = isEval(c) ? evaluate(c) : read(c);
            // Compared as text against the normalised expected word, so two spellings of the same
            // quoted text compare equal.
            if (actual != normalise(words[2]))
                throw ExpectFailed(c.written + '=' + actual + " (expected " + words[2] + ")");
        } else if (cmd == "regions") {
            need(0, 0);
            // Lists rows 0..99 whose RegionId column is nonzero, each with its columns 0..6.
            for (int r = 0; r < 100; ++r) {
                if (w.mln(r, RegionId) == 0) continue;
                out_ << "row " << r;
                for (int c = 0; c < 7; ++c) out_ << ' ' << w.mln(r, c);
                out_ << '\n';
            }
        } else if (cmd == "sounds") {
            need(0, 0);
            for (const auto& p : sound_.played) {
                const QString base = QFileInfo(p.file).fileName();
                // The number is the base name without its first three and last four characters, so
                // abc12.wav would give 12. A name whose middle is not digits prints 0.
                const QString digits = base.mid(3, base.size() - 7);
                out_ << digits.toInt() << ' ' << base.toStdString() << ' ' << p.player << ' ' << p.volume << '\n';
            }
            // Cleared, so each sounds command lists only what played since the previous one.
            sound_.played.clear();
        } else if (cmd == "shot") {
            need(1, 2);
            ensureOpen();
            const int b = words.size() > 2 ? int(parseInt(words[2])) : 1;
            if (b != 0 && b != 1) throw ScriptError("shot: buffer 0 or 1");
            if (!w.offg(b).image().save(QString::fromStdString(words[1]), "PNG"))
                throw ScriptError("cannot write " + words[1]);
        } else {
            throw ScriptError("unknown command: " + cmd);
        }
        return true;
    }

private:
    // Runs eventOpen exactly once, on the first command that needs the window.
    void ensureOpen() {
        if (opened_) return;
        opened_ = true;
        eventOpen(*game_);
    }

    void tick() {
        // The clock moves before the timer action so that the action sees the new time. At 20 ms
        // per call, ticks() goes 1, 2, 3, 4, 6 over five calls.
        clock_.ms += 20;
        timer1Action(*game_);
        // A held, claimed button keeps sending drags: one arrives before the next tick.
        if (held_) canvas1MouseDrag(*game_, pointer_.p.x(), pointer_.p.y());
    }

    static Key keyByName(const std::string& n) {
        static const std::pair<const char*, Key> names[] = {
            {"up", Key::Up},       {"down", Key::Down},     {"left", Key::Left},   {"right", Key::Right},
            {"w", Key::W},         {"a", Key::A},           {"s", Key::S},         {"d", Key::D},
            {"x", Key::X},         {"z", Key::Z},           {"return", Key::Return}, {"space", Key::Space},
            {"escape", Key::Escape}, {"shift", Key::Shift}, {"control", Key::Control}};
        for (const auto& [name, key] : names)
            if (n == name) return key;
        throw ScriptError("unknown key: " + n);
    }
    static bool parseUpDown(const std::string& s) {
        if (s == "down") return true;
        if (s == "up") return false;
        throw ScriptError("key: down or up");
    }

    void nameDialog(const std::vector<std::string>& words) {
        if (!host_.nameDialogOpen) throw ScriptError(words[0] + ": no name-entry dialog is open");
        Window1& w = *game_;
        if (words[0] == "name") {
            if (words.size() != 2) throw ScriptError("name needs one text");
            std::string text = words[1];
            // A word that starts with a quote is unquoted, and any other word is taken as typed.
            if (!text.empty() && text.front() == '"' && !unquoteBytes(words[1], text)) throw ScriptError("bad text");
            // When nameDialogAccept answers false the dialog stays open and the script may try
            // again.
            if (nameDialogAccept(w, text)) host_.nameDialogOpen = false;
        } else if (words[0] == "name-random") {
            // name-random and name-close close the dialog whatever the game does.
            nameDialogRandom(w);
            host_.nameDialogOpen = false;
        } else {
            nameDialogDismiss(w);
            host_.nameDialogOpen = false;
        }
    }

    AnyStateArray& array(const Call& c) {
        AnyStateArray* a = game_->findArray(c.name);
        if (!a) throw ScriptError("unknown state array: " + c.name);
        return *a;
    }

    // Each argument must be an integer, and flatIndex rejects bad indices with out_of_range.
    std::vector<int> indices(const Call& c) {
        std::vector<int> idx;
        for (const auto& a : c.args) idx.push_back(int(parseInt(a)));
        return idx;
    }

    std::string read(const Call& c) {
        // pjisseki is a single text outside the state arrays and takes no index.
        if (c.name == "pjisseki") {
            if (!c.args.empty()) throw ScriptError("pjisseki takes no index");
            return quoteBytes(game_->pjisseki);
        }
        AnyStateArray& a = array(c);
        std::size_t flat;
        // Bad indices become script errors rather than game failures.
        try { flat = a.flatIndex(indices(c)); } catch (const std::out_of_range& e) { throw ScriptError(e.what()); }
        switch (a.kind()) {
        // Texts print quoted, Booleans print as true or false, and every other kind prints as a
        // decimal integer.
        case ElemKind::String: return quoteBytes(a.getString(flat));
        case ElemKind::Bool: return a.getInt(flat) ? "true" : "false";
        default: return std::to_string(a.getInt(flat));
        }
    }

    void write(const Call& c, const std::string& value) {
        std::string text;
        // A quoted value is unquoted first, whatever the target's kind, so a quoted value for a
        // number array then fails in parseInt.
        const bool quoted = !value.empty() && value.front() == '"';
        if (quoted && !unquoteBytes(value, text)) throw ScriptError("bad text: " + value);
        if (c.name == "pjisseki") {
            if (!quoted) throw ScriptError("pjisseki takes a quoted text");
            game_->pjisseki = text;
            return;
        }
        AnyStateArray& a = array(c);
        std::size_t flat;
        try { flat = a.flatIndex(indices(c)); } catch (const std::out_of_range& e) { throw ScriptError(e.what()); }
        switch (a.kind()) {
        case ElemKind::String:
            if (!quoted) throw ScriptError(c.name + " takes a quoted text");
            a.setString(flat, text);
            break;
        case ElemKind::Bool:
            if (value == "true" || value == "1") a.setInt(flat, 1);
            else if (value == "false" || value == "0") a.setInt(flat, 0);
            else throw ScriptError("bad Boolean: " + value);
            break;
        default: {
            const long long v = parseInt(value);
            // Checked against the int32 range before storing, though parsed as long long.
            if (v < INT32_MIN || v > INT32_MAX) throw ScriptError("out of range: " + value);
            a.setInt(flat, v);
        }
        }
    }

    static bool isEval(const Call& c) { return findEval(c.name) != nullptr; }

    std::string evaluate(const Call& c) {
        const EvalFunction* fn = findEval(c.name);
        if (!fn) throw ScriptError("unknown lookup: " + c.name);
        std::vector<EvalArg> args;
        for (const auto& a : c.args) {
            EvalArg arg;
            // A quoted argument becomes a text and anything else a number. The lookup itself
            // checks which kinds it accepts and the int range.
            if (!a.empty() && a.front() == '"') {
                arg.isText = true;
                if (!unquoteBytes(a, arg.text)) throw ScriptError("bad text: " + a);
            } else {
                arg.number = parseInt(a);
            }
            args.push_back(arg);
        }
        try {
            const EvalResult r = (*fn)(*game_, args);
            return r.isText ? quoteBytes(r.text) : std::to_string(r.number);
        } catch (const EvalArgumentError& e) {
            throw ScriptError(c.name + ": " + e.what());
        }
    }

    // An expected value written as the output would be: quoted texts are normalised
    // through unquote/quote so that escapes compare equal.
    static std::string normalise(const std::string& v) {
        std::string text;
        // A quoted value that does not unquote is compared as written.
        if (!v.empty() && v.front() == '"' && unquoteBytes(v, text)) return quoteBytes(text);
        return v;
    }

    DriverClock clock_;
    ScriptedRandom random_;
    FakeKeyboard keys_;
    FakePointer pointer_;
    RecordingSound sound_;
    DriverHost host_{keys_};
    std::unique_ptr<Window1> game_;
    std::ostream& out_;
    bool opened_ = false;
    // True from a claimed press until release.
    bool held_ = false;
};

}  // namespace

// Returns 0 when the script ends or closes the window and 1 on the first failed expect. It returns
// 2 if the script cannot be read or is malformed, or if the game throws. It stops at the first
// failure.
int runScript(const QString& scriptPath, const QString& root, std::uint64_t seed, std::ostream& out,
              std::ostream& err) {
    QFile file(scriptPath);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "cannot read script " << scriptPath.toStdString() << '\n';
        return 2;
    }
    // The game is constructed even for an empty script; only its open event waits.
    Driver driver(root, seed, out);
    // Counts every physical line, blank and comment lines included, so messages name the right
    // line.
    int lineNo = 0;
    while (!file.atEnd()) {
        std::string line = file.readLine().toStdString();
        ++lineNo;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        try {
            const auto words = splitWords(stripComment(line));
            if (words.empty()) continue;
            if (!driver.run(words)) break;
        } catch (const ExpectFailed& e) {
            // Flushes the output first, so everything printed so far is out before the error.
            out.flush();
            err << scriptPath.toStdString() << ':' << lineNo << ": expectation failed: " << e.what() << '\n';
            return 1;
        } catch (const ScriptError& e) {
            out.flush();
            err << scriptPath.toStdString() << ':' << lineNo << ": " << e.what() << '\n';
            return 2;
        } catch (const std::exception& e) {
            out.flush();
            err << scriptPath.toStdString() << ':' << lineNo << ": the game failed: " << e.what() << '\n';
            return 2;
        }
    }
    out.flush();
    return 0;
}

}  // namespace cw
