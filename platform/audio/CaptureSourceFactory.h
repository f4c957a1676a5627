#pragma once

#include "platform/audio/CaptureSource.h"

#include <memory>
#include <string_view>

namespace perico {

// Makes the headless microphone from the "--mic" flag's text: "tone:440" for a
// tone of 440 Hz, anything else is the path of a WAV file (loaded now, so a bad
// file is reported at start-up). Throws std::invalid_argument or WavError.
class CaptureSourceFactory {
  public:
    static std::unique_ptr<CaptureSource> fromFlag(std::string_view text);
};

} // namespace perico
