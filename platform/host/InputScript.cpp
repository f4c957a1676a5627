/*
 * Turns the text of an input script into a list of timed actions, one for each line that is
 * neither blank nor a comment. load reads a whole file and hands it to parse, which gives those
 * lines to parseLine; that takes time, verb and arguments in a fixed order through a LineReader.
 * The reader holds the place in the line and the source and line number for its errors. The first
 * bad line ends the parse by an exception, so no partial script comes back.
 */
#include "platform/host/InputScript.h"

#include "platform/host/InputScriptError.h"
#include "platform/host/ScreenshotPath.h"
#include "platform/input/KeyNames.h"
#include "platform/text/EscapedText.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace perico {

namespace {

class LineReader {
  public:
    LineReader(const std::string& line, const std::string& where) : in_(line), where_(where) {}

    // A quoted word may hold blanks or be empty, and loses its quotes; a plain word ends at the
    // next blank. A caller that must tell the two apart has to ask nextIsQuoted first.
    std::string word() {
        in_ >> std::ws;
        if (in_.peek() == '"') {
            in_.get();
            std::string quoted;
            // Without its closing quote getline stops at the end of the line instead.
            if (!std::getline(in_, quoted, '"') || in_.eof()) fail("an unclosed quote");
            return quoted;
        }
        std::string plain;
        if (!(in_ >> plain)) fail("a missing word");
        return plain;
    }
    bool nextIsQuoted() {
        in_ >> std::ws;
        return in_.peek() == '"';
    }
    double number() {
        std::string text = word();
        try {
            std::size_t used = 0;
            double value = std::stod(text, &used);
            // stod stops at the first character it cannot use, so "12px" uses 2 of 4 characters
            // and is refused. It also accepts "inf" and "nan", which the finite test turns away.
            if (used == text.size() && std::isfinite(value)) return value;
        } catch (const std::exception&) {
        }
        fail("\"" + text + "\" is not a number");
    }
    bool atEnd() {
        in_ >> std::ws;
        return in_.eof();
    }
    // A time or a length: a finite number of seconds, not below 0.
    double seconds(const std::string& text, const char* what) const {
        double value = 0;
        try {
            std::size_t used = 0;
            value = std::stod(text, &used);
            if (used != text.size()) throw std::invalid_argument(text);
        } catch (const std::exception&) {
            fail("\"" + text + "\" is not " + what);
        }
        if (!std::isfinite(value) || value < 0)
            fail("\"" + text + "\" is not " + what + " (0 or more seconds)");
        return value;
    }
    [[noreturn]] void fail(const std::string& why) const {
        throw InputScriptError(where_ + ": " + EscapedText::of(why));
    }

  private:
    std::istringstream in_;
    std::string where_;
};

// Two pixel coordinates.
Vec2 readPixel(LineReader& reader, const char* unpaired) {
    float x = static_cast<float>(reader.number());
    // Tested before the second read, which would report only a missing word: in "trace 1 10 20 30"
    // the 30 has no partner and gets the caller's message.
    if (reader.atEnd()) reader.fail(unpaired);
    float y = static_cast<float>(reader.number());
    // A number a double holds may still be beyond a float.
    if (!std::isfinite(x) || !std::isfinite(y)) reader.fail("a place beyond the screen's numbers");
    return {x, y};
}

// Either a quoted object name or two pixel coordinates.
void readPlace(LineReader& reader, std::optional<std::string>& object, Vec2& point) {
    // The quotes decide: "640" in quotes is an object's name, while a name without quotes is read
    // as a number and refused.
    if (reader.nextIsQuoted()) {
        object = reader.word();
        return;
    }
    point = readPixel(reader, "a place is an object's name or two pixel numbers");
}

InputAction parseLine(const std::string& line, const std::string& where, int number) {
    LineReader reader(line, where);
    InputAction action;
    action.line = number;
    std::string time = reader.word();
    // "+0.5" becomes relative with time 0.5. Only the plus sign is cut off, so "+-1" still fails
    // as a time below 0.
    action.relative = time.starts_with('+');
    action.time = reader.seconds(action.relative ? time.substr(1) : time, "a time");
    std::string verb = reader.word();
    if (verb == "tap") {
        action.kind = InputAction::Kind::Tap;
        readPlace(reader, action.object, action.point);
    } else if (verb == "drag") {
        action.kind = InputAction::Kind::Drag;
        readPlace(reader, action.object, action.point);
        readPlace(reader, action.target, action.endPoint);
        action.duration = reader.seconds(reader.word(), "a duration");
    } else if (verb == "trace") {
        action.kind = InputAction::Kind::Trace;
        action.duration = reader.seconds(reader.word(), "a duration");
        // The pixels run to the end of the line, so the duration has to stand before them.
        while (!reader.atEnd())
            action.path.push_back(readPixel(reader, "a trace's pixels come in pairs"));
        if (action.path.size() < 2) reader.fail("a trace needs two pixels or more");
    } else if (verb == "key") {
        action.kind = InputAction::Kind::Key;
        action.text = reader.word();
        if (!keyNamed(action.text))
            reader.fail("unknown key \"" + action.text + "\" (" + keyNameList() + ")");
    } else if (verb == "screenshot") {
        action.kind = InputAction::Kind::Screenshot;
        action.text = reader.word();
        if (auto problem = ScreenshotPath::problem(action.text)) reader.fail(*problem);
    } else if (verb == "wait") {
        action.kind = InputAction::Kind::Wait;
        action.object = reader.word();
        std::string condition = reader.word();
        if (condition == "active")
            action.condition = InputAction::Condition::Active;
        else if (condition == "interactable")
            action.condition = InputAction::Condition::Interactable;
        else if (condition == "tappable")
            action.condition = InputAction::Condition::Tappable;
        else if (condition == "text")
            action.condition = InputAction::Condition::Text;
        else
            reader.fail("a wait is for \"active\", \"interactable\", \"tappable\" or \"text\", not \"" +
                        condition + "\"");
        // Only this condition takes a word of its own, and it comes before the limit.
        if (action.condition == InputAction::Condition::Text) action.text = reader.word();
        action.duration = reader.seconds(reader.word(), "a duration");
    } else {
        reader.fail("unknown action \"" + verb + "\" (tap, drag, trace, key, screenshot, wait)");
    }
    if (!reader.atEnd()) reader.fail("unexpected words after the action");
    return action;
}

} // namespace

InputScript InputScript::parse(const std::string& text, const std::string& source) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A carriage return counts as blank, so an empty line with a Windows ending is skipped
        // too. Skipped lines still raise number, which keeps it equal to the line in the file.
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        script.actions_.push_back(parseLine(line, source + ":" + std::to_string(number), number));
    }
    return script;
}

// The same clock as the player's: a relative time counts from the action before,
// an absolute one from the script's start or the last wait's end.
std::optional<InputScript::Due> InputScript::lastDue() const {
    double base = 0, previous = 0;
    std::optional<Due> due;
    // For "1 wait", "+2 tap", "5 tap" (arguments left out), the wait falls at 1 and moves base
    // there, the first tap falls at 1 + 2 = 3 and the second at 1 + 5 = 6. Without actions the
    // result stays empty.
    for (const InputAction& action : actions_) {
        double time = (action.relative ? previous : base) + action.time;
        if (action.kind == InputAction::Kind::Wait) base = time;
        previous = time;
        due = Due{time, action.line};
    }
    return due;
}

InputScript InputScript::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw InputScriptError("cannot read the input script " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

} // namespace perico
