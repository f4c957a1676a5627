/*
 * Turns queued raw pointer input into events on UI components, and keeps a cached list of
 * canvases, graphics and masks in drawing order. The input phase drains the queue in arrival
 * order. Down, move and up then update the state kept for that pointer id, raycast through the
 * cached graphics from the top down, climb from the hit widget to the nearest handler and deliver
 * inside the engine's guard. Drawing and hit testing share the one cache, which is rebuilt on the
 * first query after the engine's structure version changes.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InterfaceScaler.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectMask.h"

#include <algorithm>

namespace perico {

namespace {
const char* phaseName(PointerEventType type) {
    switch (type) {
    case PointerEventType::Down:
        return "onPointerDown";
    case PointerEventType::Up:
        return "onPointerUp";
    case PointerEventType::Enter:
        return "onPointerEnter";
    case PointerEventType::Exit:
        return "onPointerExit";
    case PointerEventType::Click:
        return "onPointerClick";
    case PointerEventType::DragStart:
        return "onBeginDrag";
    case PointerEventType::Drag:
        return "onDrag";
    case PointerEventType::DragEnd:
        return "onEndDrag";
    case PointerEventType::Scroll:
        return "onScroll";
    }
    return "onPointer";
}
} // namespace

// The lists are filled lazily from const queries, hence the mutable members. A reference taken
// from here shows other contents, and its old elements are gone, once a later call finds a new
// structure version.
const UiSystem::Layout& UiSystem::layout() const {
    if (layout_.version == engine_.structureVersion()) return layout_;
    layout_ = Layout{};
    layout_.version = engine_.structureVersion();
    std::vector<std::pair<SceneObject*, int>> found;
    engine_.forEachRoot([&](SceneObject& root) {
        if (!root.activeSelf() || root.isDestroyPending()) return;
        if (Canvas* canvas = root.getComponent<Canvas>()) found.emplace_back(&root, canvas->sortingOrder());
    });
    // The sort is stable so that canvases with equal sorting orders keep the order in which the
    // engine visits their roots.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& entry : found)
        layout_.canvases.push_back(entry.first);
    for (SceneObject* canvas : layout_.canvases)
        collect(*canvas, -1);
    return layout_;
}

// Masks narrow the clip on the way down, so no widget looks up its ancestors.
void UiSystem::collect(SceneObject& object, int clip) const {
    // Returning here drops the whole subtree, so children of an inactive or dying object are
    // neither drawn nor hit.
    if (!object.activeSelf() || object.isDestroyPending()) return;
    for (RectMask* mask : object.getComponents<RectMask>())
        if (mask->isActiveAndEnabled()) {
            // The index of the enclosing mask is stored before `clip` moves on to the new one.
            // With a mask inside a mask, the outer gets {mask, -1} at index 0 and the inner {mask,
            // 0} at index 1, and graphics below the inner one record clip 1.
            layout_.masks.push_back({mask, clip});
            clip = static_cast<int>(layout_.masks.size()) - 1;
        }
    // Masks are handled before graphics, so a graphic on the same object as a mask is clipped by
    // it too.
    for (Graphic* graphic : object.getComponents<Graphic>())
        if (graphic->isActiveAndEnabled()) {
            layout_.graphics.push_back(graphic);
            layout_.clips.push_back(clip);
        }
    // Parents are listed before their children and earlier siblings before later ones, so children
    // are drawn over their parent. `clip` goes by value, so a mask in one child does not affect
    // its siblings.
    for (std::size_t i = 0; i < object.childCount(); ++i)
        collect(object.child(i), clip);
}

const std::vector<SceneObject*>& UiSystem::canvases() const {
    return layout().canvases;
}

const std::vector<Graphic*>& UiSystem::graphicsInDrawOrder() const {
    return layout().graphics;
}

// Mask areas are worked out anew on each call, since a mask can move without a structure change.
// The result lives in a reused member, so the next call overwrites it.
const std::vector<UiSystem::ClippedGraphic>& UiSystem::graphicsToDraw() const {
    const Layout& now = layout();
    // Outer masks come first, so each area narrows one already found.
    maskAreas_.assign(now.masks.size(), std::nullopt);
    for (std::size_t i = 0; i < now.masks.size(); ++i) {
        const Layout::Mask& mask = now.masks[i];
        maskAreas_[i] = RectMask::narrowedBy(mask.mask->screenArea(),
                                             mask.outer < 0 ? std::nullopt : maskAreas_[mask.outer]);
    }
    toDraw_.clear();
    for (std::size_t i = 0; i < now.graphics.size(); ++i)
        toDraw_.push_back({now.graphics[i], now.clips[i] < 0 ? std::nullopt : maskAreas_[now.clips[i]]});
    return toDraw_;
}

SceneObject* UiSystem::raycast(Vec2 position) const {
    const std::vector<Graphic*>& graphics = graphicsInDrawOrder();
    // Walking the drawing order backwards makes the first match the one drawn last, which is the
    // one on top.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic& graphic = **it;
        // A widget scrolled out of its masked view cannot be touched.
        if (graphic.raycastTarget() && graphic.takesTouchAt(position) &&
            RectMask::showsAt(graphic.sceneObject(), position))
            return &graphic.sceneObject();
    }
    return nullptr;
}

// Tests the last delivered position against the present layout, so input still waiting in the
// queue does not count. An unknown id gives false.
bool UiSystem::isPointerOverWidget(int id) const {
    auto found = pointers_.find(id);
    return found != pointers_.end() && raycast(found->second.position) != nullptr;
}

bool UiSystem::isPointerOverWidget() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const auto& entry) { return raycast(entry.second.position) != nullptr; });
}

void UiSystem::frameStarted(Engine&) {
    // A copy: a scaler is free to change what the canvases hold.
    std::vector<SceneObject*> roots = canvases();
    for (SceneObject* canvas : roots)
        if (InterfaceScaler* scaler = canvas->getComponent<InterfaceScaler>()) scaler->apply();
}

void UiSystem::inputPhase(Engine&) {
    // The queue is taken over before anything is delivered, so input queued by a handler waits for
    // the next input phase instead of growing the list being walked.
    std::vector<Raw> events = std::move(queue_);
    queue_.clear();
    for (const Raw& raw : events) {
        switch (raw.kind) {
        case Raw::Down:
            down(raw.id, raw.position);
            break;
        case Raw::Move:
            move(raw.id, raw.position);
            break;
        case Raw::Up:
            up(raw.id, raw.position);
            break;
        case Raw::Scroll:
            scrollAt(raw.position, raw.scrollDelta);
            break;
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

// Every matching handler on the target gets the event, not just the first. The enabled check is
// made just before each call, so a handler switched off by an earlier one is skipped.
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
    // The delta is measured from the stored position, so callers that want a real movement must
    // build the event before they overwrite it.
    event.delta = position - pointer.position;
    event.pressPosition = pointer.pressPosition;
    event.pressed = pointer.pressTarget.get();
    event.dragging = pointer.dragging;
    return event;
}

// Hits are compared, not their handlers: moving between two children of one handler sends it an
// exit and then an enter.
void UiSystem::updateHover(Pointer& pointer, PointerEvent& event, SceneObject* hit) {
    if (pointer.hovered.get() == hit) return;
    deliver(handlerObject(pointer.hovered.get(), PointerEventType::Exit), PointerEventType::Exit, event);
    pointer.hovered = hit;
    deliver(handlerObject(hit, PointerEventType::Enter), PointerEventType::Enter, event);
}

void UiSystem::down(int id, Vec2 position) {
    // A pointer pressed again before it was released (a lost release) ends its
    // first press where it is: the object it pressed gets its up, never a click.
    if (auto held = pointers_.find(id); held != pointers_.end() && held->second.down) {
        // Passing the stored position keeps `up` from running a move first. A drag in progress
        // still gets its end.
        held->second.eligibleForClick = false;
        up(id, held->second.position);
    }
    // Looked up only now because `up` erases the entry. A pointer that has hovered without
    // pressing keeps its entry, and with it the hovered widget.
    Pointer& pointer = pointers_[id];
    pointer.position = position;
    pointer.pressPosition = position;
    SceneObject* hit = raycast(position);
    PointerEvent event = eventFor(id, pointer, position);
    updateHover(pointer, event, hit);
    pointer.down = true;
    pointer.dragging = false;
    pointer.eligibleForClick = true;
    // The three targets are searched separately, so a press on a button inside a draggable list
    // can click the button and drag the list.
    pointer.pressTarget = handlerObject(hit, PointerEventType::Down);
    pointer.clickTarget = handlerObject(hit, PointerEventType::Click);
    pointer.dragTarget = handlerObject(hit, PointerEventType::DragStart);
    // An object that handles only Drag can still be dragged; `deliver` then leaves out the start
    // and end events it does not handle.
    if (!pointer.dragTarget) pointer.dragTarget = handlerObject(hit, PointerEventType::Drag);
    event.pressed = pointer.pressTarget.get();
    deliver(pointer.pressTarget.get(), PointerEventType::Down, event);
}

void UiSystem::move(int id, Vec2 position) {
    Pointer& pointer = pointers_[id];
    PointerEvent event = eventFor(id, pointer, position);
    pointer.position = position;
    // Distance is taken from the press point, not the last position: a press at (100, 100) becomes
    // a drag at (106, 108), exactly 10 pixels away. Without a drag target the press stays eligible
    // for a click however far it travels.
    if (pointer.down && !pointer.dragging && pointer.dragTarget &&
        Vec2::distance(position, pointer.pressPosition) >= dragThreshold) {
        pointer.dragging = true;
        pointer.eligibleForClick = false;
        // The event was built while `dragging` was still false, so its copy has to be set as well.
        event.dragging = true;
        deliver(pointer.dragTarget.get(), PointerEventType::DragStart, event);
    }
    if (pointer.dragging) deliver(pointer.dragTarget.get(), PointerEventType::Drag, event);
    updateHover(pointer, event, raycast(position));
}

void UiSystem::up(int id, Vec2 position) {
    Pointer& pointer = pointers_[id];
    // Catches up with a release at a new place, which may still start a drag and so cancel the
    // click.
    if (pointer.position != position) move(id, position);
    PointerEvent event = eventFor(id, pointer, position);
    deliver(pointer.pressTarget.get(), PointerEventType::Up, event);
    // The raycast runs after the up handlers, so the click is judged by the layout they leave
    // behind.
    SceneObject* releasedOver = handlerObject(raycast(position), PointerEventType::Click);
    if (pointer.eligibleForClick && pointer.clickTarget && releasedOver == pointer.clickTarget.get())
        deliver(releasedOver, PointerEventType::Click, event);
    if (pointer.dragging) deliver(pointer.dragTarget.get(), PointerEventType::DragEnd, event);
    // A finger that lifts leaves whatever it was over.
    updateHover(pointer, event, nullptr);
    // Erased last, since `pointer` refers into the map. The id then counts as over nothing until
    // its next down or move.
    pointers_.erase(id);
}

// Scrolling touches no pointer state; the id -1 marks an event that belongs to no pointer.
void UiSystem::scrollAt(Vec2 position, Vec2 delta) {
    PointerEvent event;
    event.pointerId = -1;
    event.position = position;
    event.scrollDelta = delta;
    deliver(handlerObject(raycast(position), PointerEventType::Scroll), PointerEventType::Scroll, event);
}

} // namespace perico
