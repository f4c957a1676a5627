#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/CaptureSource.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace perico {

// Records from a capture source into a mono clip of a fixed length, from its
// start and without looping: capture ends by itself when the clip is full. The
// host calls advance() once a frame with the frame time; everything happens on
// the main thread.
class Microphone {
  public:
    static constexpr int defaultFrequency = 44100;
    static constexpr int longestSeconds = 3600;

    void setSource(std::unique_ptr<CaptureSource> source);
    bool hasSource() const { return source_ != nullptr; }
    // Whether a capture could start now: recording already, or a source that can open.
    bool canCapture() const { return recording_ || (source_ && source_->available()); }

    // A new silent clip named "Microphone" that fills as capture goes on, or null
    // when there is no source or it cannot open. An earlier capture ends first.
    // Throws std::invalid_argument for a length outside 1..longestSeconds.
    std::shared_ptr<AudioClip> start(int lengthSeconds, int frequency = defaultFrequency);
    void end();
    bool isRecording() const { return recording_; }
    // Capture without a clip, for listening: each advance() leaves what it took in
    // streamed(). False when there is no source or it cannot open. end() stops it.
    bool startStream(int frequency);
    bool isStreaming() const { return streaming_; }
    const std::vector<float>& streamed() const { return captured_; }
    // Samples written into the clip so far.
    std::size_t position() const { return position_; }
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }

    void advance(double seconds);

  private:
    std::unique_ptr<CaptureSource> source_;
    std::shared_ptr<AudioClip> clip_;
    std::vector<float> captured_;
    std::size_t position_ = 0;
    bool recording_ = false;
    bool streaming_ = false;
};

} // namespace perico
