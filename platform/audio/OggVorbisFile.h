#pragma once

#include "platform/audio/AudioClip.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

namespace perico {

// Ogg Vorbis reading (stb_vorbis), for the built-in voices and sounds. Every page's
// checksum, the headers and the stream's length are checked at once; the samples
// are decoded a block at a time as they are first read, so a clip starts as soon
// as it is loaded. A damaged file raises AudioFileError; a stream whose audio
// breaks off ends in silence.
class OggVorbisFile {
  public:
    // The whole stream, decoded now. A pure function of the bytes, so that a fuzz
    // target can drive it.
    static AudioClip decode(std::span<const std::byte> bytes, std::string name);
    // Reads the file; the clip is named after the file without its extension.
    static AudioClip load(const std::filesystem::path& path);
};

} // namespace perico
