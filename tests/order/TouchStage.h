#pragma once

#include "platform/animation/AnimationController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "tests/support/TestEngine.h"

#include <array>
#include <memory>
#include <string>

class PreguntaElNombreDeLasSilabasQueDebeTocar;

namespace perico::test {

// The touch stage of an Order test: the parrot face (built inactive, as the drag
// stage leaves it) with its question voice, the parrot with its flags, ten
// syllable buttons in two rows, mirrored (button k and 9 - k say the same and
// have names of their own), their components switched off as the scene leaves
// them; the settings button and the Order finish screen with its reward.
class TouchStage {
  public:
    static constexpr int buttons = 10;
    static constexpr const char* lessonKey = "MaMeMiMoMu";

    struct Voices {
        // Not multiples of a frame, so that the question's steps fall between frames.
        float dondeDice = 0.52f;
        std::array<float, 5> syllables{0.31f, 0.36f, 0.41f, 0.46f, 0.51f};
        std::array<std::string, 5> texts{"ma", "me", "mi", "mo", "mu"};
    };

    TouchStage();
    explicit TouchStage(Voices voices);
    ~TouchStage();

    // The drag stage is over: the parrot face comes up and the stage begins.
    void activate();

    SceneObject& button(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
    Button& buttonOf(int index) const { return *button(index).getComponent<Button>(); }
    SceneObject& carita() const { return *carita_; }
    Button& caritaButton() const { return *carita_->getComponent<Button>(); }
    AudioPlayer& caritaVoice() const { return *carita_->getComponent<AudioPlayer>(); }
    AnimationController& parrot() const { return *parrot_->getComponent<AnimationController>(); }
    PreguntaElNombreDeLasSilabasQueDebeTocar& stage() const;
    SceneObject& finishScreen() const { return *finish_; }
    SceneObject& settingsButton() const { return *settings_; }
    const std::shared_ptr<const AudioClip>& dondeDice() const { return dondeDice_; }
    const std::shared_ptr<const AudioClip>& syllableVoice(int index) const {
        return syllables_.at(static_cast<std::size_t>(index));
    }
    // The syllable of button k: the one of button min(k, 9 - k).
    static int syllableOf(int button) { return button < 5 ? button : 9 - button; }
    // Frames from a question's start until the buttons can be touched again: the
    // question voice, then the syllable, then the frame that reads "NoPausa".
    int questionFrames(int question) const;

    // Runs frames until the parrot takes touches again, as the syllable buttons do
    // (at most three seconds); false if it never does.
    bool waitTouchable();
    void tap(const SceneObject& object);
    // Raises a pause state and runs the frame that reads it.
    void signal(const std::string& pauseState);
    bool parrotFlags(bool speak, bool yes, bool no) const;

    TestEngine test;

  private:
    void build(Scene& scene);
    void buildButton(Scene& scene, SceneObject& parent, int index);

    Voices voices_;
    std::shared_ptr<const AudioClip> dondeDice_;
    std::array<std::shared_ptr<const AudioClip>, 5> syllables_;
    Ref<SceneObject> carita_;
    Ref<SceneObject> parrot_;
    Ref<SceneObject> finish_;
    Ref<SceneObject> settings_;
    std::array<Ref<SceneObject>, buttons> buttons_;
};

} // namespace perico::test
