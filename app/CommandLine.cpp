/*
 * Turns the argument strings into a CommandLine in one pass from left to right, where a flag that
 * needs a value takes the string after it. A repeated flag overwrites its earlier value, except
 * --screenshot, which adds to a list. Screenshot paths and the input script are checked after the
 * loop, on the finished result. --help and --version are only recorded, so a bad flag beside them
 * still throws.
 */
#include "app/CommandLine.h"
#include "platform/host/ScreenshotPath.h"

#include <stdexcept>

namespace {

// A cursor over the argument list, which it holds by reference, so the list must outlive it.
// take() does not check the bounds: call it only after more() has returned true.
class Arguments {
public:
    explicit Arguments(const std::vector<std::string>& all) : all_(all) {}
    bool more() const { return next_ < all_.size(); }
    const std::string& take() { return all_[next_++]; }
    // Takes the next string whatever it looks like: in "--scene --help" the scene is named
    // "--help" and no help is asked for.
    const std::string& valueFor(const std::string& flag) {
        if (!more()) throw std::invalid_argument(flag + " needs a value");
        return take();
    }

private:
    const std::vector<std::string>& all_;
    std::size_t next_ = 0;
};

// Text that is not a number, is out of range or is below min ends in the same message, because the
// exceptions of stoll are swallowed and control falls through to the throw.
long long wholeNumber(const std::string& flag, const std::string& text, long long min) {
    try {
        std::size_t used = 0;
        long long value = std::stoll(text, &used);
        // stoll stops at the first character it cannot use, so the length is compared: "12x" gives
        // value 12 with used 2 of 3 and is refused.
        if (used == text.size() && value >= min) return value;
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(flag + " takes a whole number of at least " + std::to_string(min) + ", not \"" +
                                text + "\"");
}

double seconds(const std::string& flag, const std::string& text) {
    try {
        std::size_t used = 0;
        double value = std::stod(text, &used);
        // NaN fails the comparison with 0, so it is refused as a negative number is.
        if (used == text.size() && value >= 0) return value;
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(flag + " takes seconds (a number of at least 0), not \"" + text + "\"");
}

void parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first x: "1280x720" gives "1280" and "720". In "1280x720x2" the second half is
    // "720x2", which wholeNumber refuses. Each side must be at least 16.
    std::size_t x = text.find('x');
    if (x == std::string::npos) throw std::invalid_argument("--size takes WIDTHxHEIGHT, for example 1280x720");
    width = static_cast<int>(wholeNumber("--size", text.substr(0, x), 16));
    height = static_cast<int>(wholeNumber("--size", text.substr(x + 1), 16));
}

} // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& all) {
    CommandLine line;
    Arguments arguments(all);
    while (arguments.more()) {
        const std::string flag = arguments.take();
        if (flag == "--headless") line.headless = true;
        else if (flag == "--help" || flag == "-h") line.help = true;
        else if (flag == "--version") line.version = true;
        else if (flag == "--frames") line.frames = static_cast<int>(wholeNumber(flag, arguments.valueFor(flag), 1));
        else if (flag == "--size") parseSize(arguments.valueFor(flag), line.width, line.height);
        else if (flag == "--data-dir") line.dataDir = arguments.valueFor(flag);
        else if (flag == "--device") line.device = arguments.valueFor(flag);
        else if (flag == "--seed") line.seed = static_cast<std::uint64_t>(wholeNumber(flag, arguments.valueFor(flag), 0));
        else if (flag == "--scene") line.scene = arguments.valueFor(flag);
        else if (flag == "--input") line.inputScript = arguments.valueFor(flag);
        else if (flag == "--screenshot") line.screenshots.push_back({arguments.valueFor(flag), std::nullopt});
        else if (flag == "--at") {
            // A time belongs to the latest screenshot and can be given once. "--screenshot a.png
            // --at 1 --screenshot b.png" takes a.png at second 1 and b.png at the last frame.
            if (line.screenshots.empty() || line.screenshots.back().at)
                throw std::invalid_argument("--at follows the --screenshot it times");
            line.screenshots.back().at = seconds(flag, arguments.valueFor(flag));
        } else if (flag == "--events") line.eventsFile = arguments.valueFor(flag);
        else if (flag == "--mic") line.microphone = arguments.valueFor(flag);
        else throw std::invalid_argument("unknown flag \"" + flag + "\" (see --help)");
    }
    for (const Screenshot& shot : line.screenshots)
        if (auto problem = perico::ScreenshotPath::problem(shot.file)) throw std::invalid_argument(*problem);
    if (!line.inputScript.empty() && !std::filesystem::is_regular_file(line.inputScript))
        throw std::invalid_argument("the input script " + line.inputScript.string() + " does not exist");
    return line;
}

const char* CommandLine::usage() {
    // Printed exactly as typed, line breaks and columns included. The defaults are repeated by
    // hand from CommandLine and from defaultFrames in PericoApp.cpp, so change them together.
    return R"(usage: perico [flags]

  (no flags)                  open the app in a 1280x720 window (F11: full screen)
  --headless                  run without a window, in exact 1/60 s frames
  --frames N                  headless: how many frames to run (default 600)
  --size WxH                  screen size in pixels (default 1280x720)
  --data-dir DIR              where progress and settings are kept
                              (default $XDG_DATA_HOME/perico or ~/.local/share/perico)
  --device NAME_MODEL         the device identity the store binds values to
  --seed N                    seed the random numbers, for repeatable runs
  --scene NAME                start in this scene instead of the first one
  --input SCRIPT              play timed taps, drags, keys and waits from a file
  --screenshot PATH [--at S]  save a PNG of the frame at S seconds (default: the last)
  --events FILE               write JSON lines: scene loads, sounds, store writes, errors
  --mic SOURCE                headless microphone: a WAV file or tone:HZ
  --version                   print the version and stop
)";
}
