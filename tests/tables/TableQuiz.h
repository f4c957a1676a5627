#pragma once

#include "platform/animation/AnimationController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TestEngine.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class PreguntaTable;
class ActivaAyudaTocandoLapis;

namespace perico::test {

// A table's quiz in a small scene: the parrot's button with its image, player and
// quiz, the parrot with its flags, ten keys, equals, eraser, the answer text, the
// number images with their animator, the pass markers, the pencil with its symbol
// and the finish screen. The voices are short tones named as the content names them.
class TableQuiz {
  public:
    static constexpr Color highlight{1.0f, 0.78f, 0.10f, 1};
    static constexpr Color32 resting{200, 210, 220, 255};

    // `prepare` runs on the quiz before the scene comes up (a recording, a stored value).
    explicit TableQuiz(int table, const std::function<void()>& prepare = {});
    ~TableQuiz();

    PreguntaTable& quiz() const;
    ActivaAyudaTocandoLapis& pencil() const;
    Button& pencilButton() const { return *pencil_->getComponent<Button>(); }
    Button& parrotButton() const { return *quiz_->getComponent<Button>(); }
    SceneObject& key(int digit) const { return *keys_.at(static_cast<std::size_t>(digit)); }
    Button& keyButton(int digit) const { return *key(digit).getComponent<Button>(); }
    bool dancing(int digit) const { return key(digit).getComponent<AnimationController>()->enabled(); }
    Button& equals() const { return *equals_->getComponent<Button>(); }
    Button& eraser() const { return *eraser_->getComponent<Button>(); }
    Text& answer() const { return *answer_; }
    Image& number(int n) const {
        return *numbers_.at(static_cast<std::size_t>(n - 1))->getComponent<Image>();
    }
    Image& marker(int pass) const {
        return *markers_.at(static_cast<std::size_t>(pass))->getComponent<Image>();
    }
    AnimationController& numberFlags() const { return *animator_->getComponent<AnimationController>(); }
    AnimationController& parrot() const { return *parrot_->getComponent<AnimationController>(); }
    SceneObject& finishScreen() const { return *finish_; }
    SceneObject& symbol() const { return *symbol_; }
    // The clip on the parrot's player: the last sound of the quiz.
    std::string sounding() const;

    // A press as a touch makes it: nothing unless the button is interactable; then one frame.
    bool press(Button& button);
    bool pressKey(int digit) { return press(keyButton(digit)); }
    // Touches the parrot and runs until the keys come on (at most five seconds); false if they never do.
    bool ask();
    bool waitKeys();
    // Types the digits and presses equals; false if a key could not be pressed.
    bool type(std::string_view digits);
    bool answerWith(std::string_view digits) { return type(digits) && press(equals()); }
    // Runs until the next question has been asked by itself, or the finish screen is up.
    bool waitNext();

    TestEngine test;

  private:
    void build(Scene& scene, int table);
    SceneObject& addButton(Scene& scene, SceneObject& parent, const std::string& name, Vec2 at);

    Ref<SceneObject> quiz_, parrot_, equals_, eraser_, animator_, finish_, symbol_, pencil_;
    Ref<Text> answer_;
    std::array<Ref<SceneObject>, 10> keys_, numbers_;
    std::array<Ref<SceneObject>, 2> markers_;
};

// A tone of `seconds` named `name`.
std::shared_ptr<const AudioClip> tone(const std::string& name, float seconds);
// A parent's recording at the store path of folder + "/" + name.
void writeRecording(std::string_view folder, std::string_view name, float seconds);

} // namespace perico::test
