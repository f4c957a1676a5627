/*
 * Builds a small interface tree for a test: a canvas root with its scaler, then images hung under
 * it or under one another. The returned references are to objects in the scene, so the scene must
 * outlive their use.
 */
#include "tests/support/InterfaceBuilder.h"

#include "platform/core/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceScaler.h"

namespace perico::test {

SceneObject& makeCanvas(Scene& scene, Vec2 reference, float match) {
    SceneObject& root = scene.createInterfaceObject("Canvas");
    root.addComponent<Canvas>();
    InterfaceScaler& scaler = root.addComponent<InterfaceScaler>();
    scaler.setReferenceResolution(reference);
    scaler.setMatchWidthOrHeight(match);
    return root;
}

Image& makeImage(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                 Color color) {
    // Neither anchors nor pivot are set here, so `position` counts from the parent's centre only
    // as long as a new interface object has centred ones by default.
    SceneObject& object = scene.createInterfaceObject(name, &parent);
    object.rect().setSizeDelta(size);
    object.rect().setAnchoredPosition(position);
    Image& image = object.addComponent<Image>();
    image.setColor(color);
    return image;
}

} // namespace perico::test
