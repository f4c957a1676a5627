/*
 * Builds clips and copies sample data in and out of them. Both constructors end in the same shape
 * check, so the later code can divide by the channel count and treat the data as whole frames.
 * Offsets arrive in frames while counts and storage are in single samples, hence the
 * multiplications by the channel count. Writing first separates the clip from other holders of its
 * samples.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <stdexcept>

namespace perico {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), frequency_(frequency),
      samples_(std::make_shared<ClipSamples>(std::move(samples))) {
    checkShape();
}

AudioClip::AudioClip(std::string name, int channels, int frequency, std::size_t interleavedCount,
                     ClipSamples::Decoder decoder)
    : name_(std::move(name)), channels_(channels), frequency_(frequency),
      samples_(std::make_shared<ClipSamples>(interleavedCount, std::move(decoder))) {
    checkShape();
}

void AudioClip::checkShape() const {
    // Must come before the remainder below, which would divide by zero for a clip with no
    // channels.
    if (channels_ < 1) throw std::invalid_argument("audio clip '" + name_ + "': channels must be at least 1");
    if (frequency_ < 1) throw std::invalid_argument("audio clip '" + name_ + "': frequency must be positive");
    if (samples_->size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("audio clip '" + name_ + "': samples are not a whole number of frames");
}

AudioClip AudioClip::silent(std::string name, std::size_t sampleCount, int channels, int frequency) {
    // Checked here as well as in the constructor, because a negative count cast to std::size_t
    // would ask for an enormous vector before the constructor could refuse it.
    if (channels < 1) throw std::invalid_argument("audio clip '" + name + "': channels must be at least 1");
    return AudioClip(std::move(name), channels, frequency,
                     std::vector<float>(sampleCount * static_cast<std::size_t>(channels), 0.0f));
}

void AudioClip::checkRange(std::size_t count, std::size_t offsetFrames) const {
    if (count % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("audio clip '" + name_ + "': data is not a whole number of frames");
    std::size_t first = offsetFrames * static_cast<std::size_t>(channels_);
    // The offset is tested first so that the subtraction cannot wrap below zero. In a stereo clip
    // of 10 frames, offset 8 starts at sample 16, so a count of 4 fits and 6 throws; offset 10 is
    // accepted only with a count of 0.
    if (offsetFrames > sampleCount() || count > samples_->size() - first)
        throw std::out_of_range("audio clip '" + name_ + "': data passes the end of the clip");
}

void AudioClip::getData(std::span<float> out, std::size_t offsetFrames) const {
    checkRange(out.size(), offsetFrames);
    std::size_t first = offsetFrames * static_cast<std::size_t>(channels_);
    // A streamed clip has to be decoded as far as the end of the range before its memory is read.
    samples_->ensure(first + out.size());
    std::copy(samples_->data() + first, samples_->data() + first + out.size(), out.begin());
}

void AudioClip::setData(std::span<const float> data, std::size_t offsetFrames) {
    checkRange(data.size(), offsetFrames);
    // A voice may be reading the current samples on the audio thread.
    if (samples_.use_count() > 1) samples_ = std::make_shared<ClipSamples>(*samples_);
    std::span<float> samples = samples_->allForWriting();
    std::copy(data.begin(), data.end(),
              samples.begin() + static_cast<std::ptrdiff_t>(offsetFrames * channels_));
}

} // namespace perico
