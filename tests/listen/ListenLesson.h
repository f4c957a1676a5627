#pragma once

#include "platform/animation/AnimationController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"
#include "tests/listen/ListenTimeline.h"
#include "tests/support/TestEngine.h"

#include <array>
#include <memory>
#include <string>

class RepiteDespuesDeMi;

namespace perico::test {

// A lesson scene with only the Listen test: the test group (built inactive, as
// the lesson scene leaves it until the test is chosen) holding the test's object,
// the parrot and ten syllable cards; the settings button; the Listen finish
// screen with its reward. Every voice is a generated clip of a known length.
class ListenLesson {
  public:
    static constexpr int cards = ListenTimeline::cards;
    static constexpr int frequency = 8000;
    static constexpr const char* lessonKey = "MaMeMiMoMu";

    struct Voices {
        float repite = 0.5f;
        // Multiples of 0.05 s, so that a third of each is a whole number of frames.
        std::array<float, cards> syllables{0.6f, 0.75f, 0.9f, 1.05f, 1.2f, 1.35f, 1.5f, 1.65f, 1.8f, 1.95f};
        std::array<std::string, cards> texts{"ma", "me", "mi", "mo", "mu", "am", "em", "im", "om", "um"};
    };

    ListenLesson();
    explicit ListenLesson(Voices voices);

    // A clip of `seconds` of a quiet tone, named `name`.
    static std::shared_ptr<const AudioClip> tone(const std::string& name, float seconds);

    // Chooses the Listen test: the group becomes active and the test sets itself up.
    void activate();
    // Runs `frames` frames, noting what happened in each.
    ListenTimeline run(int frames);
    // The frame after activation at which one of cards 0 to 4 appears: Repite at 2 s,
    // card 0 a second after it ends, each next one 1.5 s after the last reached full size.
    int shownAt(int card) const;
    // One more frame.
    void frame() { test.frames(1); }

    SceneObject& card(int index) const { return *cards_.at(static_cast<std::size_t>(index)); }
    AudioPlayer& cardVoice(int index) const { return *card(index).getComponent<AudioPlayer>(); }
    AudioPlayer& ownVoice() const { return *listen_->getComponent<AudioPlayer>(); }
    AnimationController& ownController() const { return *listen_->getComponent<AnimationController>(); }
    AnimationController& parrot() const { return *parrot_->getComponent<AnimationController>(); }
    RepiteDespuesDeMi& behaviour() const;
    SceneObject& finishScreen() const { return *finish_; }
    SceneObject& settingsButton() const { return *settings_; }
    const std::shared_ptr<const AudioClip>& builtInRepite() const { return repite_; }

    TestEngine test;

  private:
    void build(Scene& scene);
    void buildCard(Scene& scene, SceneObject& parent, int index);
    void note(ListenTimeline& timeline, int frame, bool& repiteWasPlaying) const;

    Voices voices_;
    std::shared_ptr<const AudioClip> repite_;
    Ref<SceneObject> group_;
    Ref<SceneObject> listen_;
    Ref<SceneObject> parrot_;
    Ref<SceneObject> finish_;
    Ref<SceneObject> settings_;
    std::array<Ref<SceneObject>, cards> cards_;
};

} // namespace perico::test
