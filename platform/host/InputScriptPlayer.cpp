/*
 * Plays a parsed script against the running engine, one call of frameStarted a frame. Each call
 * first runs the timed work that has come due (moves and releases), then starts the script's next
 * actions in order until one is not yet due or a wait still holds. Starting a tap, drag, trace or
 * key presses at once and puts the rest on the timeline. All strokes share one pointer, and the
 * press number ties queued work to its own press. The first failure stops further actions, but
 * timed work already queued still runs.
 */
#include "platform/host/InputScriptPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/host/ScreenPlace.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include "platform/services/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace perico {

namespace {

std::string awaited(const InputAction& action) {
    switch (action.condition) {
    case InputAction::Condition::Active:
        return "be active";
    case InputAction::Condition::Interactable:
        return "be interactable";
    case InputAction::Condition::Tappable:
        return "be tappable (a button that takes presses, with nothing over its centre)";
    case InputAction::Condition::Text:
        return "show \"" + action.text + "\"";
    }
    return {};
}

// "0.5", "20": as a person wrote it, not cut to whole seconds.
std::string secondsText(double seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

constexpr double tapLength = 0.1; // seconds between press and release of a tap
constexpr int scriptPointer = 1;
// Seconds of slack when comparing the clock with a due time, so that a rounding error in the sums
// does not push an action to the next frame.
constexpr double tolerance = 1e-7;

// The point a fraction of the way along a path, by length.
Vec2 pointAlong(const std::vector<Vec2>& path, float fraction) {
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        total += Vec2::distance(path[i - 1], path[i]);
    // On the path (0,0), (30,0), (30,10) the total is 40, so fraction 0.5 wants 20 and lands at
    // 20/30 of the first segment, (20,0). Segments of no length are passed over, since they would
    // divide by zero; if rounding leaves a remainder after the last one, the path's end is the
    // answer.
    float wanted = total * fraction;
    for (std::size_t i = 1; i < path.size(); ++i) {
        float length = Vec2::distance(path[i - 1], path[i]);
        if (wanted <= length && length > 0) return Vec2::lerp(path[i - 1], path[i], wanted / length);
        wanted -= length;
    }
    return path.back();
}

} // namespace

std::vector<std::string> InputScriptPlayer::takeScreenshots() {
    std::vector<std::string> taken = std::move(screenshots_);
    screenshots_.clear();
    return taken;
}

void InputScriptPlayer::fail(const InputAction& action, const std::string& why) {
    // Keeps the first reason only, so a drag with two bad places reports its start.
    if (!failure_) failure_ = "input script line " + std::to_string(action.line) + ": " + why;
}

std::optional<Vec2> InputScriptPlayer::placeOf(Engine& engine, const std::optional<std::string>& object,
                                               Vec2 point, const InputAction& action) {
    // Script pixels count down from the picture's top, engine places up from the screen's bottom.
    // In a picture 800 high whose area starts at y 100, pixel row 150 becomes 800 - 150 - 100 =
    // 550.
    if (!object && area_) return Vec2{point.x - area_->x, picture_.y - point.y - area_->y};
    if (!object) return Vec2{point.x, engine.screenSize().y - point.y};
    std::vector<SceneObject*> found = engine.findAll(*object, false);
    if (found.empty()) {
        fail(action, "no active object is named \"" + *object + "\"");
        return std::nullopt;
    }
    if (found.size() > 1) {
        fail(action, std::to_string(found.size()) + " active objects are named \"" + *object +
                         "\"; name it by a path such as \"Parent/" + *object + "\"");
        return std::nullopt;
    }
    std::optional<Vec2> place = screenPlaceOf(engine, *found.front());
    if (!place) fail(action, "\"" + *object + "\" is not on the interface and no camera shows the world");
    return place;
}

// A tap at its place would reach it: the hit test finds it (or a part of it), not
// a cover over it, and a button of it takes presses. A world object is tappable
// where no widget covers it.
bool InputScriptPlayer::tappable(Engine& engine, SceneObject& object) {
    const UiSystem* ui = engine.system<UiSystem>();
    auto place = screenPlaceOf(engine, object);
    if (!ui || !place) return false;
    SceneObject* hit = ui->raycast(*place);
    if (!object.rectTransform()) return hit == nullptr;
    // Climbs from the widget that was hit, so a hit on a child counts for its parent. It ends at
    // null when something unrelated was hit, or nothing.
    while (hit && hit != &object)
        hit = hit->parent();
    const Button* button = object.getComponent<Button>();
    return hit && (!button || (button->isActiveAndEnabled() && button->interactable()));
}

bool InputScriptPlayer::conditionHolds(Engine& engine, const InputAction& action) {
    // One match among several objects of the name is enough here, whereas placeOf refuses a name
    // that is not unique. No match just means the condition does not hold yet.
    for (SceneObject* object : engine.findAll(*action.object, true)) {
        if (!object->activeInHierarchy()) continue;
        if (action.condition == InputAction::Condition::Active) return true;
        if (action.condition == InputAction::Condition::Tappable) {
            if (tappable(engine, *object)) return true;
            continue;
        }
        if (action.condition == InputAction::Condition::Text) {
            const Text* text = object->getComponentInChildren<Text>();
            if (text && text->text() == action.text) return true;
            continue;
        }
        Button* button = object->getComponent<Button>();
        if (button && button->isActiveAndEnabled() && button->interactable()) return true;
    }
    return false;
}

// A finger of the script reaches both the widgets and the behaviours that read touches.
std::uint64_t InputScriptPlayer::press(Engine& engine, Vec2 at) {
    // Lifts the finger where it last was, under the old number, before the count goes up;
    // afterwards the earlier press's queued work no longer matches presses_.
    if (held_) release(engine, *held_, presses_);
    held_ = at;
    if (UiSystem* ui = engine.system<UiSystem>()) ui->pointerDown(scriptPointer, at);
    if (Input* input = engine.system<Input>()) input->touchBegan(scriptPointer, at);
    return ++presses_;
}

void InputScriptPlayer::moveTo(Engine& engine, Vec2 at, std::uint64_t press) {
    if (!held_ || press != presses_) return;
    held_ = at;
    if (UiSystem* ui = engine.system<UiSystem>()) ui->pointerMove(scriptPointer, at);
    if (Input* input = engine.system<Input>()) input->touchMoved(scriptPointer, at);
}

void InputScriptPlayer::release(Engine& engine, Vec2 at, std::uint64_t press) {
    if (!held_ || press != presses_) return;
    held_.reset();
    if (UiSystem* ui = engine.system<UiSystem>()) ui->pointerUp(scriptPointer, at);
    if (Input* input = engine.system<Input>()) input->touchEnded(scriptPointer, at);
}

void InputScriptPlayer::schedule(double time, std::function<void()> run) {
    timeline_.push({time, scheduled_++, std::move(run)});
}

void InputScriptPlayer::startStroke(Engine& engine, std::vector<Vec2> path, double now, double duration) {
    std::uint64_t pressed = press(engine, path.front());
    // The script refuses durations that are no finite number; a year of drag still fits.
    double frames = std::min(duration * 60, 9e15);
    // A stroke of 0.5 s gets 30 steps, and one of 0 s still gets a single step, at the path's end.
    // The cap above keeps the rounded count within 64 bits.
    auto stroke = std::make_shared<const Stroke>(
        Stroke{std::move(path), now, duration, std::max<std::int64_t>(1, std::llround(frames)), pressed});
    strokeStep(engine, stroke, 1);
}

void InputScriptPlayer::strokeStep(Engine& engine, std::shared_ptr<const Stroke> stroke, std::int64_t step) {
    // Due times are worked out from the start, not added up step by step, so errors do not gather.
    // With start 6, duration 0.5 and 30 steps, step 15 is due at 6.25, halfway along the path.
    double fraction = static_cast<double>(step) / static_cast<double>(stroke->steps);
    schedule(stroke->start + stroke->duration * fraction, [this, &engine, stroke, step, fraction] {
        // Returning here also ends the chain, as no further step is scheduled.
        if (stroke->press != presses_) return; // lifted by a later press
        moveTo(engine, pointAlong(stroke->path, static_cast<float>(fraction)), stroke->press);
        if (step < stroke->steps)
            strokeStep(engine, stroke, step + 1);
        else
            schedule(stroke->start + stroke->duration + 1.0 / 60,
                     [this, &engine, to = stroke->path.back(), pressed = stroke->press] {
                         release(engine, to, pressed);
                     });
    });
}

// Returns false only while a wait goes on or has just run out, which keeps the script on that
// action. Other kinds return true even after a failure, and the caller's loop stops on failure_.
bool InputScriptPlayer::startAction(Engine& engine, const InputAction& action, double now) {
    switch (action.kind) {
    case InputAction::Kind::Tap: {
        auto at = placeOf(engine, action.object, action.point, action);
        if (!at) break;
        std::uint64_t pressed = press(engine, *at);
        schedule(now + tapLength, [this, &engine, at, pressed] { release(engine, *at, pressed); });
        break;
    }
    case InputAction::Kind::Drag: {
        auto from = placeOf(engine, action.object, action.point, action);
        auto to = placeOf(engine, action.target, action.endPoint, action);
        // Both ends must be found before the finger goes down, so a bad target leaves no press
        // behind.
        if (from && to) startStroke(engine, {*from, *to}, now, action.duration);
        break;
    }
    case InputAction::Kind::Trace: {
        std::vector<Vec2> path;
        for (Vec2 pixel : action.path)
            path.push_back(*placeOf(engine, std::nullopt, pixel, action));
        startStroke(engine, std::move(path), now, action.duration);
        break;
    }
    case InputAction::Kind::Key: {
        std::optional<Key> key = keyNamed(action.text);
        Input* input = engine.system<Input>();
        if (!key) {
            fail(action, "unknown key \"" + action.text + "\" (" + keyNameList() + ")");
            break;
        }
        if (!input) {
            fail(action, "keys cannot be sent in this run");
            break;
        }
        input->pressKey(*key);
        // The queued release keeps a bare pointer, so the Input system must still exist when it
        // runs.
        schedule(now + 1.0 / 60, [input, key] { input->releaseKey(*key); });
        break;
    }
    case InputAction::Kind::Screenshot:
        screenshots_.push_back(action.text);
        break;
    case InputAction::Kind::Wait:
        if (!waitingSince_) waitingSince_ = now;
        // The condition must hold across a whole frame: a button made in a scene
        // that just loaded is switched off by its own first frame while the scene
        // change finishes, and a tap then would miss it.
        heldFrames_ = conditionHolds(engine, action) ? heldFrames_ + 1 : 0;
        // Success is tested before the limit. A wait of 0 seconds therefore still passes if the
        // condition holds on its first two frames, and fails on the second otherwise.
        if (heldFrames_ >= 2) {
            heldFrames_ = 0;
            waitingSince_.reset();
            base_ = now;
            return true;
        }
        if (now - *waitingSince_ > action.duration + tolerance)
            fail(action, "waited " + secondsText(action.duration) + " s for \"" + *action.object + "\" to " +
                             awaited(action));
        return false;
    }
    return true;
}

void InputScriptPlayer::frameStarted(Engine& engine) {
    double now = engine.clock().time();
    while (!timeline_.empty() && timeline_.top().time <= now + tolerance) {
        // Copied and popped before it runs, because run may push new entries, which would move the
        // queue's storage. New entries already due run in this same loop.
        auto run = timeline_.top().run;
        timeline_.pop();
        run();
    }
    while (!failure_ && next_ < script_.actions().size()) {
        const InputAction& action = script_.actions()[next_];
        // After a wait that ended at 3.2, an action at 1 is due at 4.2, and a following "+0.5" at
        // 4.7.
        double due = (action.relative ? previous_ : base_) + action.time;
        if (now + tolerance < due) break;
        if (!startAction(engine, action, now)) break;
        // Counting from the due time, not from the frame that noticed it, keeps frame delays out
        // of a chain of relative times. A wait has no such fixed end, so its actual end counts.
        previous_ = action.kind == InputAction::Kind::Wait ? now : due;
        ++next_;
    }
}

} // namespace perico
