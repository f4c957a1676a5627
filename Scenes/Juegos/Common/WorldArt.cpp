/*
 * Creates a sprite object whose scale comes from the height asked for, so the width follows the
 * picture's own proportions.
 */
#include "Scenes/Juegos/Common/WorldArt.h"

#include "platform/render/Picture.h"
#include "platform/world/SpriteRenderer.h"

using namespace perico;

namespace worldArt {

SpriteRenderer& sprite(Scene& scene, SceneObject* parent, const std::string& name, const std::string& asset,
                       Vec2 position, float height, int order, Color tint) {
    SceneObject& object = scene.createObject(name, parent);
    object.transform().setLocalPosition({position, 0});
    SpriteRenderer& drawn = object.addComponent<SpriteRenderer>();
    PicturePtr picture = Picture::asset(asset);
    // A picture 240 high drawn 2 units tall needs 120 pixels per unit. This must be read before
    // the move below gives the picture away.
    drawn.setPixelsPerUnit(picture->naturalSize().y / height);
    drawn.setPicture(std::move(picture));
    drawn.setSortingOrder(order);
    drawn.setColor(tint);
    return drawn;
}

} // namespace worldArt
