/*
 * Keeps samples in one of two buffers, with data_ pointing at the one in use, so reading is the
 * same for both. Decoding moves decoded_ forward under a lock, and readers that find enough
 * decoded skip the lock.
 */
#include "platform/audio/ClipSamples.h"

#include <algorithm>

namespace perico {

ClipSamples::ClipSamples(std::vector<float> samples)
    : size_(samples.size()), whole_(std::move(samples)), data_(whole_.data()), decoded_(size_) {}

ClipSamples::ClipSamples(std::size_t size, Decoder decoder)
    : size_(size), streamed_(new float[size]), data_(streamed_.get()), decoded_(0),
      decoder_(std::move(decoder)) {}

// The copy is held whole: other is decoded to its end first, so no decoder is shared.
ClipSamples::ClipSamples(const ClipSamples& other) : ClipSamples(std::vector<float>(other.size_)) {
    std::span<const float> samples = other.all();
    std::copy(samples.begin(), samples.end(), whole_.begin());
}

void ClipSamples::ensure(std::size_t count) const {
    count = std::min(count, size_);
    // Pairs with the release store below: a thread that sees the new count also sees the samples
    // behind it.
    if (decoded_.load(std::memory_order_acquire) >= count) return;
    std::lock_guard lock(decoding_);
    // Read again under the lock, as another thread may have decoded this part meanwhile.
    std::size_t from = decoded_.load(std::memory_order_relaxed);
    if (from >= count) return;
    // Rounds up to whole blocks within the clip: a count of 20000 gives 32768, or 30000 if the
    // clip ends there.
    std::size_t to = std::min(size_, (count + blockSize - 1) / blockSize * blockSize);
    decoder_(from, std::span(data_ + from, to - from));
    decoded_.store(to, std::memory_order_release);
    // Whatever the decoder holds (the file's bytes) is no longer needed.
    if (to == size_) decoder_ = nullptr;
}

std::span<const float> ClipSamples::all() const {
    ensure(size_);
    return {data_, size_};
}

std::span<float> ClipSamples::allForWriting() {
    ensure(size_);
    return {data_, size_};
}

} // namespace perico
