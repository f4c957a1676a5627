/*
 * Turns the argument list into a CommandLine. One pass takes each flag with its value and checks
 * numbers as they come; the screenshot paths and the input script are checked once the whole list
 * is read. Refusals here are std::invalid_argument, and the first one found ends the parsing.
 */
#include "app/CommandLine.h"
#include "platform/host/ScreenshotPath.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace {

// A cursor over the argument list. It keeps a reference, not a copy, so the vector must outlive
// it.
class Arguments {
  public:
    explicit Arguments(const std::vector<std::string>& all) : all_(all) {}
    bool more() const { return next_ < all_.size(); }
    // Does not check the end itself: more() must have been true, as the parse loop and valueFor()
    // make sure.
    const std::string& take() { return all_[next_++]; }
    // Takes the next argument whatever it looks like, so "--scene --headless" asks for a scene
    // called "--headless" and leaves headless off.
    const std::string& valueFor(const std::string& flag) {
        if (!more()) throw std::invalid_argument(flag + " needs a value");
        return take();
    }

  private:
    const std::vector<std::string>& all_;
    std::size_t next_ = 0;
};

// A whole number from min to max; anything else (also one past what the type holds) is refused.
long long wholeNumber(const std::string& flag, const std::string& text, long long min, long long max) {
    try {
        std::size_t used = 0;
        long long value = std::stoll(text, &used);
        // stoll stops at the first character it cannot use, so the whole text must have been used:
        // "12abc" converts to 12 with used at 2 of 5 and is refused.
        if (used == text.size() && value >= min && value <= max) return value;
    } catch (const std::exception&) {
    }
    // Thrown outside the try, which would otherwise swallow it. Failed conversions and values out
    // of range both end here and share one message.
    throw std::invalid_argument(flag + " takes a whole number from " + std::to_string(min) + " to " +
                                std::to_string(max) + ", not \"" + text + "\"");
}

// No screen is larger; a picture past it would not fit the drawing code's numbers.
constexpr long long largestSide = 16384;

double seconds(const std::string& flag, const std::string& text) {
    try {
        std::size_t used = 0;
        double value = std::stod(text, &used);
        // A NaN compares false with 0, so it is refused along with negative numbers.
        if (used == text.size() && value >= 0) return value;
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(flag + " takes seconds (a number of at least 0), not \"" + text + "\"");
}

void parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first x. "640x480x2" leaves "480x2" as the height, which wholeNumber refuses.
    std::size_t x = text.find('x');
    if (x == std::string::npos)
        throw std::invalid_argument("--size takes WIDTHxHEIGHT, for example 1280x720");
    // Both bounds fit an int, so the casts lose nothing.
    width = static_cast<int>(wholeNumber("--size", text.substr(0, x), 16, largestSide));
    height = static_cast<int>(wholeNumber("--size", text.substr(x + 1), 16, largestSide));
}

// A script is read later, once; here only what can be told without reading it
// (a pipe read now would be empty then).
void checkScript(const std::filesystem::path& script) {
    std::error_code error;
    // With an error_code the query does not throw filesystem_error; a failure shows in the
    // returned status, and the refusals below stay invalid_argument.
    auto status = std::filesystem::status(script, error);
    const std::string named = "the input script " + script.string();
    if (!std::filesystem::exists(status)) throw std::invalid_argument(named + " does not exist");
    if (std::filesystem::is_directory(status))
        throw std::invalid_argument(named + " is a folder, not a file");
    // access() asks about permission without opening the file, so a pipe keeps its content for the
    // later read.
    if (::access(script.c_str(), R_OK) != 0)
        throw std::invalid_argument(named + " cannot be read: " + std::strerror(errno));
}

} // namespace

// When a flag is repeated its last value stands, except for --screenshot, where each one adds a
// picture.
CommandLine CommandLine::parse(const std::vector<std::string>& all) {
    CommandLine line;
    Arguments arguments(all);
    while (arguments.more()) {
        const std::string flag = arguments.take();
        if (flag == "--headless")
            line.headless = true;
        else if (flag == "--help" || flag == "-h")
            line.help = true;
        else if (flag == "--version")
            line.version = true;
        else if (flag == "--frames")
            line.frames = static_cast<int>(
                wholeNumber(flag, arguments.valueFor(flag), 1, std::numeric_limits<int>::max()));
        else if (flag == "--size")
            parseSize(arguments.valueFor(flag), line.width, line.height);
        else if (flag == "--data-dir")
            line.dataDir = arguments.valueFor(flag);
        else if (flag == "--device")
            line.device = arguments.valueFor(flag);
        else if (flag == "--seed")
            line.seed = static_cast<std::uint64_t>(
                wholeNumber(flag, arguments.valueFor(flag), 0, std::numeric_limits<long long>::max()));
        else if (flag == "--scene")
            line.scene = arguments.valueFor(flag);
        else if (flag == "--input")
            line.inputScript = arguments.valueFor(flag);
        else if (flag == "--screenshot")
            line.screenshots.push_back({arguments.valueFor(flag), std::nullopt});
        else if (flag == "--at") {
            // A time belongs to the latest screenshot before it: "--screenshot a.png --screenshot
            // b.png --at 2" times b.png and leaves a.png for the last frame. A second --at for the
            // same screenshot is refused.
            if (line.screenshots.empty() || line.screenshots.back().at)
                throw std::invalid_argument("--at follows the --screenshot it times");
            line.screenshots.back().at = seconds(flag, arguments.valueFor(flag));
        } else if (flag == "--events")
            line.eventsFile = arguments.valueFor(flag);
        else if (flag == "--mic")
            line.microphone = arguments.valueFor(flag);
        else if (flag == "--fullscreen")
            line.fullscreen = true;
        else if (flag == "--kiosk")
            line.kiosk = true;
        else
            throw std::invalid_argument("unknown flag \"" + flag + "\" (see --help)");
    }
    // These checks run even when --help or --version was given, so a bad path throws there too.
    for (const Screenshot& shot : line.screenshots)
        if (auto problem = perico::ScreenshotPath::problem(shot.file)) throw std::invalid_argument(*problem);
    if (!line.inputScript.empty()) checkScript(line.inputScript);
    return line;
}

// The numbers in this text are written by hand: the default size, the side limits and the 600
// frames must be changed here when the constants and defaults in the code change.
const char* CommandLine::usage() {
    return R"(usage: perico [flags]

  (no flags)                  open the app in a 1280x720 window (F11: full screen)
  --headless                  run without a window, in exact 1/60 s frames
  --frames N                  headless: how many frames to run (default 600)
  --size WxH                  screen size in pixels, 16 to 16384 a side (default 1280x720)
  --data-dir DIR              where progress and settings are kept
                              (default $XDG_DATA_HOME/perico or ~/.local/share/perico)
  --device NAME_MODEL         the device identity the store binds values to
  --seed N                    seed the random numbers, for repeatable runs
  --scene NAME                start in this scene instead of the first one
  --input SCRIPT              play timed taps, drags, keys and waits from a file
  --screenshot PATH [--at S]  save a PNG of the frame at S seconds (default: the last)
  --events FILE               write JSON lines: scene loads, sounds, store writes, errors
  --mic SOURCE                headless microphone: a WAV file or tone:HZ
  --fullscreen                start in full screen, whatever the parents' setting
  --kiosk                     kiosk mode: full screen, no way to quit or to the
                              settings but the parents' gate
  --version                   print the version and stop
)";
}
