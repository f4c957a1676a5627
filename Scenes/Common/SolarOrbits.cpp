#include "Scenes/Common/SolarOrbits.h"

#include "Scripts/MainScene/sistemaSolar/RotacionDePlanetas.h"
#include "platform/render/Picture.h"
#include "platform/world/SpriteRenderer.h"

#include <cmath>

using namespace perico;

namespace {

// The orbits flatten to read as a system seen from a little above.
constexpr float flattening = 0.4f;
constexpr float innerRadius = 2.6f;
constexpr float radiusStep = 1.25f;

SpriteRenderer& sprite(SceneObject& object, const std::string& asset, float size) {
    object.transform().setLocalScale({size, size, 1});
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.setPicture(Picture::asset(asset));
    return renderer;
}

} // namespace

SceneObject& SolarOrbits::build(Scene& scene, SceneObject& parent, Vec2 centre, float scale,
                                const std::vector<std::string>& pictures) {
    SceneObject& sun = scene.createObject("Sol", &parent);
    sun.transform().setLocalPosition({centre.x, centre.y, 0});
    sprite(sun, "planetas/sol.svg", 3.2f * scale);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const float place = static_cast<float>(i);
        SceneObject& planet = scene.createObject("PlanetaOrbita (" + std::to_string(i + 1) + ")", &parent);
        const float a = (innerRadius + place * radiusStep) * scale;
        // Where it stays on a still background: spread round the sun by the golden angle.
        const float angle = place * 2.39996f;
        planet.transform().setLocalPosition(
            {centre.x + a * std::cos(angle), centre.y + a * flattening * std::sin(angle), 0});
        sprite(planet, pictures[i], (0.55f + 0.08f * place) * scale).setColor({1, 1, 1, 0.9f});
        auto& orbit = planet.addComponent<RotacionDePlanetas>();
        orbit.a = a;
        orbit.b = a * flattening;
        orbit.velocidadGiro = 1;
        // Inner planets go round faster: about ten seconds for the first, a minute for the last.
        orbit.MultiplicadorDelAlpha = 0.03f / std::pow(place + 1, 0.85f);
        orbit.sol = sun;
    }
    return sun;
}
