#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/ui/PointerEvent.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace perico {

class Component;
class Engine;
class Graphic;
class PointerHandler;
class RectMask;
class SceneObject;

// Lays out the screen canvases for the current screen and routes pointers to
// widgets: down, up, enter, exit, click (on release over the pressed object, after
// up), drag start, drag, drag end and scroll, each to the nearest handler at or
// above the topmost widget under the pointer that takes touches.
class UiSystem : public EngineSystem {
  public:
    static constexpr float dragThreshold = 10; // pixels a press must travel to become a drag

    explicit UiSystem(Engine& engine) : engine_(engine) {}

    // Raw pointer input from the host, in screen pixels (y up). Delivered in the input phase.
    void pointerDown(int id, Vec2 position) { queue_.push_back({Raw::Down, id, position, {}}); }
    void pointerMove(int id, Vec2 position) { queue_.push_back({Raw::Move, id, position, {}}); }
    void pointerUp(int id, Vec2 position) { queue_.push_back({Raw::Up, id, position, {}}); }
    void scroll(Vec2 position, Vec2 delta) { queue_.push_back({Raw::Scroll, -1, position, delta}); }

    // The topmost active widget under a screen point that takes touches.
    SceneObject* raycast(Vec2 position) const;
    bool isPointerOverWidget(int id) const;
    bool isPointerOverWidget() const; // any pointer

    // The root canvases in drawing order.
    const std::vector<SceneObject*>& canvases() const;
    // The widgets of the canvases, in drawing order.
    const std::vector<Graphic*>& graphicsInDrawOrder() const;
    // A widget to draw and the screen area its masks leave it (none: not clipped).
    struct ClippedGraphic {
        Graphic* graphic;
        std::optional<Rect> clip;
    };
    // The same, each with its clip as the masks stand now.
    const std::vector<ClippedGraphic>& graphicsToDraw() const;

    void frameStarted(Engine& engine) override;
    void inputPhase(Engine& engine) override;

  private:
    struct Raw {
        enum Kind { Down, Move, Up, Scroll } kind;
        int id;
        Vec2 position;
        Vec2 scrollDelta;
    };
    struct Pointer {
        Vec2 position;
        Vec2 pressPosition;
        Ref<SceneObject> hovered;
        Ref<SceneObject> pressTarget;
        Ref<SceneObject> clickTarget;
        Ref<SceneObject> dragTarget;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
    };

    // What the canvases hold, walked again only when the engine's structure changes
    // (the clips' areas move with their masks, so only which masks clip is kept).
    struct Layout {
        struct Mask {
            RectMask* mask;
            int outer; // the mask it lies inside, or -1
        };
        std::uint64_t version = 0;
        std::vector<SceneObject*> canvases;
        std::vector<Graphic*> graphics;
        std::vector<int> clips; // for each graphic, its innermost mask, or -1
        std::vector<Mask> masks;
    };
    const Layout& layout() const;
    void collect(SceneObject& object, int clip) const;
    void down(int id, Vec2 position);
    void move(int id, Vec2 position);
    void up(int id, Vec2 position);
    void scrollAt(Vec2 position, Vec2 delta);
    void updateHover(Pointer& pointer, PointerEvent& event, SceneObject* hit);

    // The nearest object at or above `from` with an enabled handler for `type`.
    static SceneObject* handlerObject(SceneObject* from, PointerEventType type);
    void deliver(SceneObject* target, PointerEventType type, const PointerEvent& event);
    PointerEvent eventFor(int id, const Pointer& pointer, Vec2 position) const;

    Engine& engine_;
    mutable Layout layout_;
    mutable std::vector<ClippedGraphic> toDraw_;
    mutable std::vector<std::optional<Rect>> maskAreas_;
    std::vector<Raw> queue_;
    std::map<int, Pointer> pointers_;
};

} // namespace perico
