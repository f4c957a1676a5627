/*
 * Scatters count stars over a rectangle without random numbers: place, size and opacity all come
 * from the star's index, so equal arguments give an equal sky.
 */
#include "Scenes/Common/StarField.h"

#include "platform/render/Picture.h"
#include "platform/world/SpriteRenderer.h"

#include <cmath>
#include <string>

using namespace perico;

namespace {

// Additive steps by irrational fractions spread points evenly without clumps.
float spread(int index, double step) {
    // Only the fraction is kept, from 0 up to 1. Index 0 gives 0.5, the middle; index 1 with step
    // 0.7548776662 gives 1.2549, so about 0.2549.
    double whole = 0;
    return static_cast<float>(std::modf(0.5 + index * step, &whole));
}

} // namespace

void StarField::build(Scene& scene, SceneObject& parent, Rect area, int count) {
    PicturePtr dot = Picture::asset("formas/circulo.svg");
    for (int i = 0; i < count; ++i) {
        SceneObject& star = scene.createObject("Estrella (" + std::to_string(i + 1) + ")", &parent);
        star.transform().setLocalPosition({area.x + spread(i, 0.7548776662) * area.width,
                                           area.y + spread(i, 0.5698402910) * area.height, 0});
        const float size = 0.05f + 0.11f * spread(i, 0.6180339887);
        star.transform().setLocalScale({size, size, 1});
        auto& sprite = star.addComponent<SpriteRenderer>();
        sprite.setPicture(dot);
        sprite.setColor({1, 1, 0.92f, 0.35f + 0.55f * spread(i, 0.4142135624)});
    }
}
