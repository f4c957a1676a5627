/*
 * Collects the renderers to draw from the scene tree and sorts them by their order number.
 */
#include "platform/world/WorldRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace perico {

// The drawing order is cached with the engine's structure.
void WorldRenderer::setSortingOrder(int order) {
    // An unchanged order leaves the engine's cached structure valid, so nothing is announced.
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (isAttached()) engine().structureChanged();
}

std::vector<WorldRenderer*> WorldRenderer::inDrawOrder(const Engine& engine) {
    std::vector<WorldRenderer*> found;
    engine.forEachRoot([&](SceneObject& root) {
        root.walk([&](SceneObject& object) {
            if (!object.activeSelf() || object.isDestroyPending()) return false;
            for (WorldRenderer* renderer : object.getComponents<WorldRenderer>())
                if (renderer->isActiveAndEnabled()) found.push_back(renderer);
            return true;
        });
    });
    // The sort must be stable: renderers with equal orders keep the sequence in which the walk
    // found them, which is their hierarchy order.
    std::stable_sort(found.begin(), found.end(), [](const WorldRenderer* a, const WorldRenderer* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return found;
}

} // namespace perico
