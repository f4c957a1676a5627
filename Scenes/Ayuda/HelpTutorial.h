#pragma once

#include "Scenes/Common/InterfaceKit.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/math/Vec2.h"

#include <string>

class ControlDeManosAyudaUsarApp;
class controlTextosDeAyudaUsarApp;

// One tutorial of a scene: a canvas over the scene (under the load overlay) with
// the sequencer, its skip button and the steps, each a pointing hand and a help
// panel whose text is also spoken; and beside it, on a canvas of its own, the "?"
// that plays the tutorial again once it is done or skipped. The scene's builder names the steps and
// sets the references each step watches.
class HelpTutorial {
  public:
    enum class Hand { Up, Right };
    // The tutorials' canvas: over the scene, under the load overlay (and under a hint
    // that must stay readable beside a hand).
    static constexpr int sortingOrder = kit::canvasOrder::help;

    struct Step {
        std::string name;   // nameHelp; its text comes with it
        perico::Vec2 panel; // the panel's centre, from the screen's
        Hand hand = Hand::Up;
        perico::Ref<perico::SceneObject> follow;           // the fingertip stays on it, when set
        perico::Vec2 from, to;                             // otherwise it slides from one to the other
        float loop = 2.5f;                                 // seconds between two slides
        perico::Ref<perico::SceneObject> dragFrom, dragTo; // or it drags one object onto another
    };
    // A hand that points at an object wherever it goes.
    static Step pointing(std::string name, perico::Vec2 panel, perico::SceneObject& target,
                         Hand hand = Hand::Up) {
        return {std::move(name), panel, hand, target, {}, {}, 0, nullptr, nullptr};
    }
    // A hand that shows a swipe, from one place to another every `loop` seconds.
    static Step sliding(std::string name, perico::Vec2 panel, perico::Vec2 from, perico::Vec2 to,
                        float loop) {
        return {std::move(name), panel, Hand::Up, nullptr, from, to, loop, nullptr, nullptr};
    }

    // A hand that shows a drag, from an object to where it goes, every `loop` seconds.
    static Step dragging(std::string name, perico::Vec2 panel, perico::SceneObject& from,
                         perico::SceneObject& to, float loop = 2) {
        return {std::move(name), panel, Hand::Up, nullptr, {}, {}, loop, from, to};
    }

    // Where the "?" stands: a corner of the screen (fractions) and its centre from it.
    struct Again {
        perico::Vec2 corner{0, 0};
        perico::Vec2 centre{50, 46};
    };

    // `key` stores how many steps are done; `canvasName` tells tutorials of one scene apart.
    HelpTutorial(perico::Scene& scene, const std::string& key, const std::string& canvasName = "CanvasAyuda");
    HelpTutorial(perico::Scene& scene, const std::string& key, const std::string& canvasName, Again again);

    controlTextosDeAyudaUsarApp& add(const Step& step);
    ControlDeManosAyudaUsarApp& sequencer() { return *sequencer_; }

  private:
    perico::SceneObject& addHand(perico::SceneObject& step, Hand hand);
    perico::SceneObject& addPanel(perico::SceneObject& step, const std::string& text, perico::Vec2 centre);
    void addSkip();
    void addAgain(const std::string& canvasName, Again again);

    perico::Scene& scene_;
    perico::SceneObject* canvas_ = nullptr;
    ControlDeManosAyudaUsarApp* sequencer_ = nullptr;
};
