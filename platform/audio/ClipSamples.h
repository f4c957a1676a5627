#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace perico {

// A clip's interleaved samples, held whole or decoded a block at a time the
// first time they are read, so that a long sound costs nothing until it plays
// and then only as far as it has played. The decoded part is always a prefix;
// ensure() may be called from any thread (the mixer's and the main one).
class ClipSamples {
  public:
    // Fills out with the samples from `first` on.
    using Decoder = std::function<void(std::size_t first, std::span<float> out)>;
    // Samples decoded at a time: a few milliseconds of sound, far less than a mixer's buffer takes to play.
    static constexpr std::size_t blockSize = 16384;

    explicit ClipSamples(std::vector<float> samples);
    ClipSamples(std::size_t size, Decoder decoder);
    ClipSamples(const ClipSamples& other);
    ClipSamples& operator=(const ClipSamples&) = delete;

    std::size_t size() const { return size_; }
    // How many samples are decoded so far (all of a clip held whole).
    std::size_t decoded() const { return decoded_.load(std::memory_order_acquire); }
    // Decodes the first `count` samples unless they are already; a count past the end means all.
    void ensure(std::size_t count) const;
    // Only the ensured part may be read.
    const float* data() const { return data_; }
    // Every sample, decoded first.
    std::span<const float> all() const;
    std::span<float> allForWriting();

  private:
    std::size_t size_;
    std::vector<float> whole_;
    // A streamed clip's buffer, left uninitialised: its pages are touched only as it is decoded.
    std::unique_ptr<float[]> streamed_;
    float* data_;
    mutable std::atomic<std::size_t> decoded_;
    mutable std::mutex decoding_;
    mutable Decoder decoder_;
};

} // namespace perico
