#pragma once

#include "platform/audio/AudioClip.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace perico {

// RIFF/WAVE reading and writing. The reader takes integer PCM of 8, 16, 24 or 32
// bits and 32-bit float, any channel count and rate, and checks the file chunk by
// chunk: a damaged or lying file raises WavError and nothing is read past the
// bytes given. A data chunk that is not a whole number of frames loses only its
// last partial frame. The writer writes 16-bit PCM.
class WavFile {
  public:
    // A pure function of the bytes, so that a fuzz target can drive it.
    static AudioClip decode(std::span<const std::byte> bytes, std::string name);
    // Data chunks of integer samples from this size on are streamed by load().
    static constexpr std::size_t streamedFrom = 512 * 1024;

    // Reads the file; the clip is named after the file without its extension. A
    // long sound of integer samples is streamed: checked whole now, its samples
    // decoded as they are first read, exactly as decode() gives them.
    static AudioClip load(const std::filesystem::path& path);
    // A local address: "file://" followed by a path, or a plain path. Other
    // schemes are refused, so a stored address can never reach the network.
    static AudioClip loadAddress(std::string_view address);

    static std::vector<std::byte> encodePcm16(const AudioClip& clip);
    // Throws std::runtime_error when the file cannot be written.
    static void savePcm16(const std::filesystem::path& path, const AudioClip& clip);
};

} // namespace perico
