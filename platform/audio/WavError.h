#pragma once

#include "platform/audio/AudioFileError.h"

#include <string>

namespace perico {

// A WAV file that cannot be read: damaged, truncated, lying about its sizes, or
// in a format we do not decode. The message says which and where.
class WavError : public AudioFileError {
  public:
    explicit WavError(const std::string& what) : AudioFileError(what) {}
};

} // namespace perico
