#pragma once

#include "platform/audio/AudioGroup.h"

#include "platform/audio/ClipSamples.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace perico {

// A sound: interleaved float samples (nominally -1..1) at a frequency. The
// samples are shared with the mixer's voices that play the clip; writing to a
// clip whose samples are shared gives it a fresh copy first, so the audio thread
// never reads memory that the main thread is changing. A long sound may be
// streamed: its samples are decoded as they are first read (see ClipSamples).
class AudioClip {
  public:
    // Throws std::invalid_argument unless channels and frequency are positive and
    // the samples are a whole number of frames.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
    // A streamed clip of `interleavedCount` samples (all channels), which the decoder gives on demand.
    AudioClip(std::string name, int channels, int frequency, std::size_t interleavedCount,
              ClipSamples::Decoder decoder);

    // A silent clip of the given length, as the microphone records into.
    static AudioClip silent(std::string name, std::size_t sampleCount, int channels, int frequency);

    const std::string& name() const { return name_; }
    // The file it was read from, or empty for a clip made in memory.
    const std::string& source() const { return source_; }
    void setSource(std::string source) { source_ = std::move(source); }
    // Effects unless the loader says otherwise.
    AudioGroup group() const { return group_; }
    void setGroup(AudioGroup group) { group_ = group; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Samples per channel (frames).
    std::size_t sampleCount() const { return samples_->size() / static_cast<std::size_t>(channels_); }
    // Seconds: sample count / frequency, in single precision as the behaviours compute it.
    float length() const { return static_cast<float>(sampleCount()) / static_cast<float>(frequency_); }

    // Every sample (a streamed clip decodes the rest first).
    std::span<const float> samples() const { return samples_->all(); }
    std::shared_ptr<const ClipSamples> shareSamples() const { return samples_; }

    // Copies interleaved samples out of / into the clip from frame offsetFrames on.
    // Throws std::out_of_range when the range passes the end of the clip, and
    // std::invalid_argument when the count is not a whole number of frames.
    void getData(std::span<float> out, std::size_t offsetFrames) const;
    void setData(std::span<const float> data, std::size_t offsetFrames);

  private:
    void checkShape() const;
    void checkRange(std::size_t count, std::size_t offsetFrames) const;

    std::string name_;
    std::string source_;
    AudioGroup group_ = AudioGroup::Effects;
    int channels_;
    int frequency_;
    std::shared_ptr<ClipSamples> samples_;
};

} // namespace perico
