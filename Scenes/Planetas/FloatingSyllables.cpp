/*
 * Lays out one lesson's syllable field inside its menu entry: a background panel, four colliders
 * along its edges, a ring with a trigger in the middle, and a physics body for each syllable
 * placed. The pieces are siblings in the entry and share its coordinates, so one centre and size
 * position them together. Ring and balls are tied by index: syllable i fills slot i of the ring's
 * arrays, and its ball takes name i from the ring class's name table.
 */
#include "Scenes/Planetas/FloatingSyllables.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/RoundedPanel.h"
#include "Scenes/Common/Sounds.h"
#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MueveSilabasDelNivel.h"
#include "Scripts/Contenido/Leccion.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "platform/core/RectTransform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"

#include <array>

using namespace perico;
using Circulo = DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet;

namespace {

constexpr float ballSize = 88;
constexpr float circleSize = 110;
// A ball is named once its middle is well inside the ring, not when it grazes it.
constexpr float circleTriggerRadius = 28;
constexpr float wallThickness = 60;
const Color fieldColour{0.86f, 0.94f, 1.0f, 1};

// Where the balls start, as fractions of the field's half size: scattered around
// the circle and clear of it, so that no name is said before the child tilts.
constexpr std::array<Vec2, 5> starts{
    {{-0.82f, 0.32f}, {-0.51f, -0.37f}, {-0.29f, 0.42f}, {0.47f, -0.37f}, {0.82f, 0.32f}}};

// Each wall lies outside the field with its inner face on the edge. For a 680 by 190 field the
// right wall's middle is (680 + 60) / 2 = 370 from the centre, and half its thickness brings the
// inner face back to 340, the half width. The extra two thicknesses of length make the walls
// overlap at the corners, so no gap is left there.
void addWalls(Scene& scene, SceneObject& entry, Vec2 centre, Vec2 size) {
    struct Wall {
        const char* name;
        Vec2 direction;
    };
    const Wall walls[] = {{"ParedIzquierda", {-1, 0}},
                          {"ParedDerecha", {1, 0}},
                          {"ParedArriba", {0, 1}},
                          {"ParedAbajo", {0, -1}}};
    for (const Wall& layout : walls) {
        const bool side = layout.direction.x != 0;
        const Vec2 wallSize = side ? Vec2{wallThickness, size.y + 2 * wallThickness}
                                   : Vec2{size.x + 2 * wallThickness, wallThickness};
        const Vec2 at = centre + layout.direction.scaled((size + Vec2{wallThickness, wallThickness}) / 2);
        SceneObject& wall = kit::box(scene, entry, layout.name, at, wallSize);
        auto& shape = wall.addComponent<BoxCollider2D>();
        shape.setSize(wallSize);
        shape.setFriction(0);
    }
}

void addCircle(Scene& scene, SceneObject& entry, const Leccion& lesson, Vec2 centre) {
    SceneObject& circle = kit::box(scene, entry, "CirculoMedio", centre, {circleSize, circleSize});
    // A ring: the balls show through it when they float in.
    kit::picture(circle, "formas/circulo.svg", kit::colors::sun).setRaycastTarget(false);
    // A disc of 110 * 0.82 = 90.2 units in the field's own colour covers the sun disc but for a
    // rim of about 10 units, which is what makes it look like a ring.
    SceneObject& middle = kit::box(scene, circle, "Centro", {0, 0}, Vec2{circleSize, circleSize} * 0.82f);
    kit::picture(middle, "formas/circulo.svg", fieldColour).setRaycastTarget(false);
    auto& trigger = circle.addComponent<CircleCollider2D>();
    trigger.setRadius(circleTriggerRadius);
    trigger.setTrigger(true);
    circle.addComponent<AudioPlayer>();
    auto& names = circle.addComponent<Circulo>();
    const auto& syllables = lesson.silabas();
    // Stops at the shorter of the two lists: syllables beyond the array are left out, and with
    // fewer syllables the remaining slots keep their defaults.
    for (std::size_t i = 0; i < syllables.size() && i < names.audioSilabas.size(); ++i) {
        names.audioSilabas[i] = Sounds::voice(VozIncorporada(VocesDelCurso::carpetaSilabas, syllables[i]));
        names.syllablesName[i] = syllables[i];
    }
}

void addBall(Scene& scene, SceneObject& entry, const std::string& syllable, std::size_t number, int place,
             Vec2 at) {
    // The number must be the syllable's index in the lesson, the same one addCircle uses for its
    // slot, and the name table needs an entry for it.
    SceneObject& ball = kit::box(scene, entry, std::string(Circulo::nombresImagenesSilabas[number]), at,
                                 {ballSize, ballSize});
    kit::picture(ball, "formas/circulo.svg").setRaycastTarget(false);
    Text& text = kit::label(scene, ball, syllable, 42, kit::colors::paper);
    text.sceneObject().addComponent<cambiaMayusculasMinusculas>();

    auto& body = ball.addComponent<RigidBody2D>();
    // Without gravity the ball stays where it was placed until something pushes it.
    body.setGravityScale(0);
    body.setMass(FloatingSyllables::ballMass);
    // Keeps the syllable upright when the ball hits a wall or another ball.
    body.setFreezeRotation(true);
    auto& shape = ball.addComponent<CircleCollider2D>();
    shape.setRadius(ballSize / 2);
    shape.setBounciness(0.6f);
    shape.setFriction(0);
    ball.addComponent<MueveSilabasDelNivel>().numeroDeUbicacionDeEstaLeccion = place;
}

} // namespace

void FloatingSyllables::build(Scene& scene, SceneObject& entry, const Leccion& lesson, int place, Vec2 centre,
                              Vec2 size) {
    RoundedPanel::build(scene, entry, "CampoSilabas", centre, size, 36, fieldColour);
    addWalls(scene, entry, centre, size);
    addCircle(scene, entry, lesson, centre);
    const auto& syllables = lesson.silabas();
    // Syllables beyond the five starts get no ball. In a 680 by 190 field the third start is
    // (-0.29 * 340, 0.42 * 95) = (-98.6, 39.9), about 106 from the centre, more than the 55 + 44 =
    // 99 at which ball and ring would touch. A smaller field needs this checked again.
    for (std::size_t i = 0; i < syllables.size() && i < starts.size(); ++i)
        addBall(scene, entry, syllables[i], i, place, centre + starts[i].scaled(size / 2));
}
