#pragma once

#include "platform/audio/WavError.h"
#include "platform/audio/WavFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>

namespace perico::fuzz {

// One input of the WAV reader (the recordings and the built-in voices). It may
// only accept or throw WavError; an accepted clip, written as 16-bit PCM, must
// read back with the same shape. Returns whether the input was accepted.
inline bool readWav(const std::uint8_t* data, std::size_t size) {
    std::optional<AudioClip> clip;
    try {
        clip = WavFile::decode(std::as_bytes(std::span(data, size)), "fuzz");
    } catch (const WavError&) {
        return false;
    }
    auto again = WavFile::decode(WavFile::encodePcm16(*clip), "again");
    if (again.channels() != clip->channels() || again.frequency() != clip->frequency() ||
        again.sampleCount() != clip->sampleCount())
        throw std::logic_error("a clip changed its shape on its way through the writer");
    return true;
}

} // namespace perico::fuzz
