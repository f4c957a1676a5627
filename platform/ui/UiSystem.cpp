#include "platform/ui/UiSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InterfaceScaler.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace perico {

namespace {
const char* phaseName(PointerEventType type) {
    switch (type) {
    case PointerEventType::Down: return "onPointerDown";
    case PointerEventType::Up: return "onPointerUp";
    case PointerEventType::Enter: return "onPointerEnter";
    case PointerEventType::Exit: return "onPointerExit";
    case PointerEventType::Click: return "onPointerClick";
    case PointerEventType::DragStart: return "onBeginDrag";
    case PointerEventType::Drag: return "onDrag";
    case PointerEventType::DragEnd: return "onEndDrag";
    case PointerEventType::Scroll: return "onScroll";
    }
    return "onPointer";
}
} // namespace

std::vector<SceneObject*> UiSystem::canvases() const {
    std::vector<SceneObject*> found;
    engine_.forEachRoot([&](SceneObject& root) {
        if (root.activeSelf() && !root.isDestroyPending() && root.getComponent<Canvas>()) found.push_back(&root);
    });
    std::stable_sort(found.begin(), found.end(), [](SceneObject* a, SceneObject* b) {
        return a->getComponent<Canvas>()->sortingOrder() < b->getComponent<Canvas>()->sortingOrder();
    });
    return found;
}

std::vector<Graphic*> UiSystem::graphicsInDrawOrder() const {
    std::vector<Graphic*> found;
    for (SceneObject* canvas : canvases())
        canvas->walk([&](SceneObject& object) {
            if (!object.activeSelf() || object.isDestroyPending()) return false;
            for (Graphic* graphic : object.getComponents<Graphic>())
                if (graphic->isActiveAndEnabled()) found.push_back(graphic);
            return true;
        });
    return found;
}

std::vector<UiSystem::ClippedGraphic> UiSystem::graphicsToDraw() const {
    std::vector<ClippedGraphic> found;
    for (SceneObject* canvas : canvases()) collect(*canvas, std::nullopt, found);
    return found;
}

// Masks narrow the clip on the way down, so no widget looks up its ancestors.
void UiSystem::collect(SceneObject& object, std::optional<Rect> clip, std::vector<ClippedGraphic>& into) {
    if (!object.activeSelf() || object.isDestroyPending()) return;
    clip = RectMask::narrowedBy(object, clip);
    for (Graphic* graphic : object.getComponents<Graphic>())
        if (graphic->isActiveAndEnabled()) into.push_back({graphic, clip});
    for (std::size_t i = 0; i < object.childCount(); ++i) collect(object.child(i), clip, into);
}

SceneObject* UiSystem::raycast(Vec2 position) const {
    std::vector<Graphic*> graphics = graphicsInDrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic& graphic = **it;
        RectTransform* rect = graphic.sceneObject().rectTransform();
        // A widget scrolled out of its masked view cannot be touched.
        if (graphic.raycastTarget() && rect && rect->containsWorldPoint(position) &&
            RectMask::showsAt(graphic.sceneObject(), position))
            return &graphic.sceneObject();
    }
    return nullptr;
}

bool UiSystem::isPointerOverWidget(int id) const {
    auto found = pointers_.find(id);
    return found != pointers_.end() && raycast(found->second.position) != nullptr;
}

bool UiSystem::isPointerOverWidget() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const auto& entry) { return raycast(entry.second.position) != nullptr; });
}

void UiSystem::frameStarted(Engine&) {
    for (SceneObject* canvas : canvases())
        if (InterfaceScaler* scaler = canvas->getComponent<InterfaceScaler>()) scaler->apply();
}

void UiSystem::inputPhase(Engine&) {
    std::vector<Raw> events = std::move(queue_);
    queue_.clear();
    for (const Raw& raw : events) {
        switch (raw.kind) {
        case Raw::Down: down(raw.id, raw.position); break;
        case Raw::Move: move(raw.id, raw.position); break;
        case Raw::Up: up(raw.id, raw.position); break;
        case Raw::Scroll: scrollAt(raw.position, raw.scrollDelta); break;
        }
    }
}

SceneObject* UiSystem::handlerObject(SceneObject* from, PointerEventType type) {
    for (SceneObject* object = from; object; object = object->parent())
        for (const auto& component : object->components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && component->isActiveAndEnabled() && handler->handlesPointer(type)) return object;
        }
    return nullptr;
}

void UiSystem::deliver(SceneObject* target, PointerEventType type, const PointerEvent& event) {
    if (!target) return;
    for (const auto& component : target->components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (!handler || !component->isActiveAndEnabled() || !handler->handlesPointer(type)) continue;
        engine_.guarded(*component, phaseName(type), [&] { handler->onPointer(type, event); });
    }
}

PointerEvent UiSystem::eventFor(int id, const Pointer& pointer, Vec2 position) const {
    PointerEvent event;
    event.pointerId = id;
    event.position = position;
    event.delta = position - pointer.position;
    event.pressPosition = pointer.pressPosition;
    event.pressed = pointer.pressTarget.get();
    event.dragging = pointer.dragging;
    return event;
}

void UiSystem::updateHover(Pointer& pointer, PointerEvent& event, SceneObject* hit) {
    if (pointer.hovered.get() == hit) return;
    deliver(handlerObject(pointer.hovered.get(), PointerEventType::Exit), PointerEventType::Exit, event);
    pointer.hovered = hit;
    deliver(handlerObject(hit, PointerEventType::Enter), PointerEventType::Enter, event);
}

void UiSystem::down(int id, Vec2 position) {
    Pointer& pointer = pointers_[id];
    pointer.position = position;
    pointer.pressPosition = position;
    SceneObject* hit = raycast(position);
    PointerEvent event = eventFor(id, pointer, position);
    updateHover(pointer, event, hit);
    pointer.down = true;
    pointer.dragging = false;
    pointer.eligibleForClick = true;
    pointer.pressTarget = handlerObject(hit, PointerEventType::Down);
    pointer.clickTarget = handlerObject(hit, PointerEventType::Click);
    pointer.dragTarget = handlerObject(hit, PointerEventType::DragStart);
    if (!pointer.dragTarget) pointer.dragTarget = handlerObject(hit, PointerEventType::Drag);
    event.pressed = pointer.pressTarget.get();
    deliver(pointer.pressTarget.get(), PointerEventType::Down, event);
}

void UiSystem::move(int id, Vec2 position) {
    Pointer& pointer = pointers_[id];
    PointerEvent event = eventFor(id, pointer, position);
    pointer.position = position;
    if (pointer.down && !pointer.dragging && pointer.dragTarget &&
        Vec2::distance(position, pointer.pressPosition) >= dragThreshold) {
        pointer.dragging = true;
        pointer.eligibleForClick = false;
        event.dragging = true;
        deliver(pointer.dragTarget.get(), PointerEventType::DragStart, event);
    }
    if (pointer.dragging) deliver(pointer.dragTarget.get(), PointerEventType::Drag, event);
    updateHover(pointer, event, raycast(position));
}

void UiSystem::up(int id, Vec2 position) {
    Pointer& pointer = pointers_[id];
    if (pointer.position != position) move(id, position);
    PointerEvent event = eventFor(id, pointer, position);
    deliver(pointer.pressTarget.get(), PointerEventType::Up, event);
    SceneObject* releasedOver = handlerObject(raycast(position), PointerEventType::Click);
    if (pointer.eligibleForClick && pointer.clickTarget && releasedOver == pointer.clickTarget.get())
        deliver(releasedOver, PointerEventType::Click, event);
    if (pointer.dragging) deliver(pointer.dragTarget.get(), PointerEventType::DragEnd, event);
    // A finger that lifts leaves whatever it was over.
    updateHover(pointer, event, nullptr);
    pointers_.erase(id);
}

void UiSystem::scrollAt(Vec2 position, Vec2 delta) {
    PointerEvent event;
    event.pointerId = -1;
    event.position = position;
    event.scrollDelta = delta;
    deliver(handlerObject(raycast(position), PointerEventType::Scroll), PointerEventType::Scroll, event);
}

} // namespace perico
