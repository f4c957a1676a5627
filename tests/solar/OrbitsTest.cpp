/*
 * Checks how a planet moves round the sun in steps of a twentieth of a second, and how the stored
 * choice of background stops it. A small scene holds a sun and one planet with known radii and
 * speed; the tests let time pass and compare the position with the ellipse worked out from the
 * script's own angle. Outside the settings the choice is read once, so it has to be stored before
 * the scene starts. In the settings scene it is followed while running.
 */
#include "Scripts/MainScene/sistemaSolar/RotacionDePlanetas.h"
#include "tests/shell/ShellTest.h"

#include <cmath>
#include <optional>

using namespace perico;
using namespace perico::test;

namespace {

constexpr Vec3 sunAt{2, 1, 0};
// Far off the ellipse, which reaches from -1 to 5 across and from -1 to 3 upwards, so a planet
// still here has not ticked. Its depth differs from the sun's to show that it keeps its own.
constexpr Vec3 placedAt{10, 10, 5};
constexpr float speed = 0.5f;
// Turns the script's angle into radians: a tick adds 0.5 to it, which is 0.005 radians.
constexpr float factor = 0.01f;

void storeBackground(const char* value) {
    SO::SetString(key(CG::DynamicStaticBackground.nombre), value);
}

// A sun and one planet on an ellipse of radii 3 and 2 about it.
struct OrbitScene {
    TestEngine& test;
    SceneObject* sun = nullptr;
    SceneObject* planet = nullptr;
    RotacionDePlanetas* orbit = nullptr;

    // The engine is borrowed and has to outlive this object. The values are set while the scene is
    // built, before the first frame runs.
    OrbitScene(TestEngine& engine, const std::string& sceneName, bool randomRadii = false) : test(engine) {
        test.start(sceneName, [this, randomRadii](Scene& scene) {
            sun = &scene.createObject("Sol");
            sun->transform().setLocalPosition(sunAt);
            planet = &scene.createObject("Planeta");
            planet->transform().setLocalPosition(placedAt);
            orbit = &planet->addComponent<RotacionDePlanetas>();
            orbit->RotarCamara = randomRadii;
            orbit->a = 3;
            orbit->b = 2;
            orbit->velocidadGiro = speed;
            orbit->MultiplicadorDelAlpha = factor;
            orbit->sol = *sun;
        });
        test.frames(1);
    }

    Vec3 position() const { return planet->transform().position(); }

    // The planet stands on its ellipse at its current angle, at its own depth.
    void expectOnOrbit() const {
        const Vec3 centre = sun->transform().position();
        const float angle = orbit->alpha * factor;
        EXPECT_NEAR(position().x, centre.x + orbit->a * std::cos(angle), 1e-3);
        EXPECT_NEAR(position().y, centre.y + orbit->b * std::sin(angle), 1e-3);
        EXPECT_EQ(position().z, placedAt.z);
    }

    // Orbit ticks over `seconds`, read from the angle's growth.
    int ticksOver(double seconds) {
        const float before = orbit->alpha;
        test.seconds(seconds);
        return static_cast<int>(std::lround((orbit->alpha - before) / speed));
    }
};

class Orbits : public ShellTest {};

TEST_F(Orbits, OutsideTheSettingsAnythingButStaticTurnsTwentyTicksASecondRoundTheSunWhereverItIs) {
    // The cast gives the list one type. The lower-case "static" is there to show that the match is
    // exact: it counts as moving.
    for (const char* stored : {static_cast<const char*>(nullptr), "Dynamic", "static", "Null"}) {
        SCOPED_TRACE(stored ? stored : "nothing stored");
        TestEngine fresh;
        if (stored) storeBackground(stored);
        OrbitScene o(fresh, "SistemaSolar");
        // The starting angle is drawn at random, so just its range can be checked: about 2667 up
        // to 9333.
        EXPECT_GE(o.orbit->alpha, 2000 * 1.3333f);
        EXPECT_LT(o.orbit->alpha, 7000 * 1.3333f);
        EXPECT_EQ(o.position(), placedAt) << "the first tick comes a twentieth of a second after the start";
        EXPECT_NEAR(o.ticksOver(2), 40, 1);
        o.expectOnOrbit();

        // A tenth of a second holds two ticks, enough for the planet to take its place round the
        // sun's new position.
        o.sun->transform().setLocalPosition({-4, 3, 0});
        o.test.seconds(0.1);
        o.expectOnOrbit();
    }
}

TEST_F(Orbits, AStillBackgroundLeavesThePlanetsWhereTheScenePutThem) {
    storeBackground("Static");
    OrbitScene o(test, "SistemaSolar");
    const float angle = o.orbit->alpha;
    test.seconds(2);
    EXPECT_EQ(o.position(), placedAt);
    EXPECT_EQ(o.orbit->alpha, angle);
    storeBackground("Dynamic");
    test.seconds(1);
    EXPECT_EQ(o.position(), placedAt) << "outside the settings the choice is read once";
}

TEST_F(Orbits, InTheSettingsThePlanetIsPlacedAtOnceAndFollowsTheChoiceLive) {
    storeBackground("Static");
    OrbitScene o(test, "Ajustes");
    // Even with a still background the planet is moved from where it was placed onto its orbit,
    // within the first frame.
    o.expectOnOrbit();
    const Vec3 placed = o.position();
    EXPECT_EQ(o.ticksOver(1), 0);
    EXPECT_EQ(o.position(), placed);

    storeBackground("Dynamic");
    EXPECT_NEAR(o.ticksOver(1), 20, 1);
    o.expectOnOrbit();

    storeBackground("Static");
    // Gives the script time to notice the change before the position that must hold is taken.
    test.seconds(0.1);
    const Vec3 stopped = o.position();
    EXPECT_EQ(o.ticksOver(1), 0);
    EXPECT_EQ(o.position(), stopped);
}

TEST_F(Orbits, RandomRadiiAreOneWholeNumberFrom4To14ForBoth) {
    std::set<float> seen;
    for (int run = 0; run < 60; ++run) {
        TestEngine fresh;
        // Fixed seeds make the sixty runs repeatable.
        fresh.platform().random().seed(static_cast<std::uint64_t>(run));
        OrbitScene o(fresh, "SistemaSolar", true);
        // Both radii were preset to different values, 3 and 2, below the range, so a radius left
        // unchanged would fail.
        ASSERT_EQ(o.orbit->a, o.orbit->b);
        ASSERT_EQ(o.orbit->a, std::floor(o.orbit->a));
        seen.insert(o.orbit->a);
    }
    // The set is ordered, so its ends are the smallest and largest radius drawn; both limits have
    // to turn up.
    EXPECT_EQ(*seen.begin(), 4);
    EXPECT_EQ(*seen.rbegin(), 14);
}

} // namespace
