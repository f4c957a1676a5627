/*
 * Picks a source by prefix alone: text after "tone:" must parse in full as a number, and any other
 * non-empty text is taken as a path.
 */
#include "platform/audio/CaptureSourceFactory.h"

#include "platform/audio/ToneCaptureSource.h"
#include "platform/audio/WavCaptureSource.h"
#include "platform/audio/WavFile.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace perico {

namespace {
double toneHertz(std::string_view text) {
    double hertz = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hertz);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "440Hz". Writing !(hertz > 0) rather than hertz <= 0 also refuses NaN, which from_chars
    // accepts.
    if (error != std::errc() || end != text.data() + text.size() || !(hertz > 0))
        throw std::invalid_argument("--mic tone: expects a frequency in Hz, as in tone:440, not '" +
                                    std::string(text) + "'");
    return hertz;
}
} // namespace

std::unique_ptr<CaptureSource> CaptureSourceFactory::fromFlag(std::string_view text) {
    constexpr std::string_view tone = "tone:";
    if (text.starts_with(tone))
        return std::make_unique<ToneCaptureSource>(toneHertz(text.substr(tone.size())));
    if (text.empty()) throw std::invalid_argument("--mic expects a WAV file or tone:HZ");
    return std::make_unique<WavCaptureSource>(WavFile::load(std::filesystem::path(text)));
}

} // namespace perico
