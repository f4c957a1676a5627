/*
 * Runs one capture at a time, into a clip or as a stream, over a source it owns. Both kinds open
 * the source at the start, are fed by advance() and finish through end(), which closes the source.
 */
#include "platform/audio/Microphone.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

namespace perico {

void Microphone::setSource(std::unique_ptr<CaptureSource> source) {
    end();
    source_ = std::move(source);
}

std::shared_ptr<AudioClip> Microphone::start(int lengthSeconds, int frequency) {
    // Arguments are checked before end(), so a bad call leaves a running capture untouched.
    if (lengthSeconds < 1 || lengthSeconds > longestSeconds)
        throw std::invalid_argument("microphone: a capture of " + std::to_string(lengthSeconds) +
                                    " s (1 to " + std::to_string(longestSeconds) + " s)");
    if (frequency < 1) throw std::invalid_argument("microphone: frequency must be positive");
    end();
    if (!source_ || !source_->open(frequency)) return nullptr;
    auto count = static_cast<std::size_t>(lengthSeconds) * static_cast<std::size_t>(frequency);
    clip_ = std::make_shared<AudioClip>(AudioClip::silent("Microphone", count, 1, frequency));
    position_ = 0;
    recording_ = true;
    return clip_;
}

bool Microphone::startStream(int frequency) {
    if (frequency < 1) throw std::invalid_argument("microphone: frequency must be positive");
    end();
    if (!source_ || !source_->open(frequency)) return false;
    streaming_ = true;
    return true;
}

// Keeps clip_ and position_, so a finished recording can still be read; streamed samples are
// dropped.
void Microphone::end() {
    if ((recording_ || streaming_) && source_) source_->close();
    recording_ = false;
    streaming_ = false;
    captured_.clear();
}

void Microphone::advance(double seconds) {
    if (!recording_ && !streaming_) return;
    // read() appends, so without this streamed() would pile up earlier frames.
    captured_.clear();
    source_->read(seconds, captured_);
    if (streaming_) return;
    std::size_t room = clip_->sampleCount() - position_;
    // Samples past the clip's end are dropped: with 100 left and 512 captured, 100 are written and
    // the capture ends.
    std::size_t taken = std::min(room, captured_.size());
    clip_->setData(std::span<const float>(captured_.data(), taken), position_);
    position_ += taken;
    if (position_ == clip_->sampleCount()) end();
}

} // namespace perico
