#pragma once

#include "platform/audio/AudioClip.h"

#include <filesystem>

namespace perico {

// A sound file of the app's own assets, in the format its extension names (".ogg"
// Ogg Vorbis, anything else WAV). The clip keeps the file as its source, which the
// events file reports when it plays.
class AudioFile {
  public:
    // Throws AudioFileError when the file cannot be read.
    static AudioClip load(const std::filesystem::path& path);
};

} // namespace perico
