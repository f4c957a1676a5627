#pragma once

#include "platform/audio/AudioFileError.h"
#include "platform/audio/OggVorbisFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace perico::fuzz {

// One input of the Ogg Vorbis reader (the built-in voices and sounds). It may only
// accept or throw AudioFileError; an accepted clip holds finite samples. Returns
// whether the input was accepted.
inline bool readOgg(const std::uint8_t* data, std::size_t size) {
    try {
        AudioClip clip = OggVorbisFile::decode(std::as_bytes(std::span(data, size)), "fuzz");
        for (float sample : clip.samples())
            if (!std::isfinite(sample)) throw std::logic_error("a decoded sample is not a finite number");
        return true;
    } catch (const AudioFileError&) {
        return false;
    }
}

} // namespace perico::fuzz
