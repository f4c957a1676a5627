/*
 * Builds a row of three hidden stars under a card, together with the single clip that reveals
 * them. One controller on the row drives every star by its object name, so the names in the clip
 * must match the children's.
 */
#include "Scenes/Common/PopStars.h"

#include "Scenes/Common/InterfaceKit.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Image.h"

using namespace perico;

SceneObject& PopStars::build(Scene& scene, SceneObject& card, Vec2 position) {
    SceneObject& stars = kit::box(scene, card, "Estrellas", position, {520, 160});
    AnimationClip pop;
    for (int i = 0; i < count; ++i) {
        const std::string name = "Estrella (" + std::to_string(i) + ")";
        const float lift = i == 1 ? 24 : 0;
        SceneObject& star = kit::box(scene, stars, name, {(i - 1) * 170.0f, lift}, {140, 140});
        kit::picture(star, "premios/estrella.svg").setRaycastTarget(false);
        star.transform().setLocalScale({0, 0, 1});
        const float start = 0.3f + 0.35f * static_cast<float>(i);
        // Each star is held at zero until its start, then grows and settles in 0.35 s. Starts are
        // 0.3, 0.65 and 1.0, so one star settles as the next begins.
        pop.tween(name, AnimationTrack::Property::Scale, Vec2{0, 0}, Vec2{0, 0}, 0, start)
            .tween(name, AnimationTrack::Property::Scale, Vec2{0, 0}, Vec2{1.25f, 1.25f}, start, 0.2f)
            .tween(name, AnimationTrack::Property::Scale, Vec2{1.25f, 1.25f}, Vec2{1, 1}, start + 0.2f,
                   0.15f);
    }
    stars.addComponent<AnimationController>().addLayer().addState("Aparecen", std::move(pop));
    return stars;
}
