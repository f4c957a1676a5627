#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Color.h"

#include <string>

namespace perico {
class SpriteRenderer;
}

// Pictures in a game's world, sized in world units.
namespace worldArt {

// An object at `position` under `parent` (or a root) drawing `asset` `height`
// world units tall; higher orders are drawn in front.
perico::SpriteRenderer& sprite(perico::Scene& scene, perico::SceneObject* parent, const std::string& name,
                               const std::string& asset, perico::Vec2 position, float height, int order,
                               perico::Color tint = perico::Color::white());

} // namespace worldArt
