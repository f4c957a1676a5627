#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/math/Rect.h"
#include "platform/host/InputScript.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace perico {

class SceneObject;
class UiSystem;

// Plays an input script against the engine: taps and drags become pointer and
// touch input, keys go to the input service, screenshots are requested from the
// host. A name
// that matches no object or several, or a wait that runs out, stops the script
// with an error.
class InputScriptPlayer : public EngineSystem {
public:
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    void frameStarted(Engine& engine) override;

    bool finished() const { return next_ >= script_.actions().size() && timeline_.empty(); }
    const std::optional<std::string>& failure() const { return failure_; }
    // Screenshot paths asked for this frame; the host takes them after drawing.
    std::vector<std::string> takeScreenshots();
    // Where the engine's screen lies in the picture (a letterboxed one lies between
    // bars), so that pixels of the script count from the picture's top left.
    void setScreenArea(Rect area, Vec2 picture) {
        area_ = area;
        picture_ = picture;
    }

private:
    struct Timed {
        double time;
        std::function<void()> run;
    };

    bool startAction(Engine& engine, const InputAction& action, double now);
    void press(Engine& engine, Vec2 at);
    void moveTo(Engine& engine, Vec2 at);
    void release(Engine& engine, Vec2 at);
    std::optional<Vec2> placeOf(Engine& engine, const std::optional<std::string>& object, Vec2 point,
                                const InputAction& action);
    bool conditionHolds(Engine& engine, const InputAction& action);
    void fail(const InputAction& action, const std::string& why);

    InputScript script_;
    std::size_t next_ = 0;
    double base_ = 0;
    double previous_ = 0;
    std::optional<double> waitingSince_;
    std::optional<Rect> area_;
    Vec2 picture_;
    int heldFrames_ = 0;
    std::vector<Timed> timeline_;
    std::vector<std::string> screenshots_;
    std::optional<std::string> failure_;
};

} // namespace perico
