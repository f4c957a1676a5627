#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/host/InputScript.h"
#include "platform/math/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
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
        std::uint64_t order; // ties run in the order they were scheduled
        std::function<void()> run;
    };
    struct Later {
        bool operator()(const Timed& a, const Timed& b) const {
            return a.time > b.time || (a.time == b.time && a.order > b.order);
        }
    };
    // One finger's way along a path (a drag's two ends, a trace's pixels) at an even
    // speed, one point a frame: each step schedules the next, so a stroke of any
    // length costs the same each frame.
    struct Stroke {
        std::vector<Vec2> path;
        double start, duration;
        std::int64_t steps;
        std::uint64_t press;
    };

    void schedule(double time, std::function<void()> run);
    void startStroke(Engine& engine, std::vector<Vec2> path, double now, double duration);
    void strokeStep(Engine& engine, std::shared_ptr<const Stroke> stroke, std::int64_t step);

    bool startAction(Engine& engine, const InputAction& action, double now);
    // The finger is one pointer, so a press while it is still down (a tap during a
    // drag) first lifts it; the moves and release still due of that earlier press
    // then do nothing. Each press is told by its number.
    std::uint64_t press(Engine& engine, Vec2 at);
    void moveTo(Engine& engine, Vec2 at, std::uint64_t press);
    void release(Engine& engine, Vec2 at, std::uint64_t press);
    std::optional<Vec2> placeOf(Engine& engine, const std::optional<std::string>& object, Vec2 point,
                                const InputAction& action);
    bool conditionHolds(Engine& engine, const InputAction& action);
    static bool tappable(Engine& engine, SceneObject& object);
    void fail(const InputAction& action, const std::string& why);

    InputScript script_;
    std::size_t next_ = 0;
    double base_ = 0;
    double previous_ = 0;
    std::optional<double> waitingSince_;
    std::optional<Rect> area_;
    Vec2 picture_;
    int heldFrames_ = 0;
    std::uint64_t presses_ = 0;
    std::optional<Vec2> held_; // where the finger is, while it is down
    std::priority_queue<Timed, std::vector<Timed>, Later> timeline_;
    std::uint64_t scheduled_ = 0;
    std::vector<std::string> screenshots_;
    std::optional<std::string> failure_;
};

} // namespace perico
