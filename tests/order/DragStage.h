#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec2.h"
#include "platform/sound/AudioPlayer.h"
#include "tests/support/TestEngine.h"

#include <array>
#include <functional>
#include <string>

class DragAndDropSilabas;

namespace perico::test {

// The drag stage of an Order test on a 1280 x 720 screen at interface scale 1:
// ten cards of 80 x 80 waiting at one home below two rows of five slots, slot j
// showing the syllable of card j (five syllables, each twice). The test group is
// built inactive, as the lesson scene leaves it until the test is chosen.
//
//     row B (y 300):  slot 5  slot 6  slot 7  slot 8  slot 9
//     row A (y 100):  slot 0  slot 1  slot 2  slot 3  slot 4      x -400, -200, 0, 200, 400
//     home (0, -250): the cards
//
// Between two columns and between the rows lie 120 units, room for a card to
// travel without touching a slot: the clean paths of place() do so.
class DragStage {
  public:
    static constexpr int cards = 10;
    static constexpr float rowA = 100;
    static constexpr float rowB = 300;

    struct Layout {
        std::array<std::string, cards> texts{"ma", "me", "mi", "mo", "mu", "ma", "me", "mi", "mo", "mu"};
        // Not multiples of a frame, so that "clip + 0.1 s" falls between frames.
        std::array<float, cards> clips{0.31f, 0.33f, 0.35f, 0.37f, 0.39f, 0.41f, 0.43f, 0.45f, 0.47f, 0.42f};
        Vec2 home{0, -250};
    };

    DragStage();
    explicit DragStage(Layout layout);
    ~DragStage();

    // Chooses the Order test: the group becomes active and the cards set themselves up.
    void activate();

    SceneObject& card(int index) const { return *cards_.at(static_cast<std::size_t>(index)); }
    DragAndDropSilabas& behaviour(int index) const;
    AudioPlayer& cardVoice(int index) const { return *card(index).getComponent<AudioPlayer>(); }
    SceneObject& slot(int index) const { return *slots_.at(static_cast<std::size_t>(index)); }
    SceneObject& carita() const { return *carita_; }
    // What the last card names as the card after it: it must never come up.
    SceneObject& afterLast() const { return *afterLast_; }
    static Vec2 slotAt(int index);
    Vec2 home() const { return layout_.home; }
    Vec2 anchoredPosition(int card) const;

    // Frames until the card has grown to full size (at most half a second).
    void waitGrown(int card);
    // Pointer moves, in interface units from the screen centre, a few units a frame.
    void press(int card);
    // Moves towards `to`; stops early, in the frame it becomes true, when `until` is given.
    bool moveTo(Vec2 to, const std::function<bool()>& until = {});
    void release();
    // Drags a grown card onto a slot along a path that touches no other slot, and lets go.
    void place(int card, int slot);

    TestEngine test;

  private:
    void build(Scene& scene);
    void buildSlot(Scene& scene, SceneObject& parent, int index);
    void buildCard(Scene& scene, SceneObject& parent, int index);
    void link();
    Vec2 screenAt(Vec2 interfacePoint) const;

    Layout layout_;
    Ref<SceneObject> canvas_;
    Ref<SceneObject> group_;
    Ref<SceneObject> carita_;
    Ref<SceneObject> afterLast_;
    std::array<Ref<SceneObject>, cards> cards_;
    std::array<Ref<SceneObject>, cards> slots_;
    Vec2 pointer_;
};

} // namespace perico::test
