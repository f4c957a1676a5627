/*
 * Builds a small interface scene for tests and plays pointer gestures on it. The constructor
 * clears the class-wide state, then starts the engine with a callback that makes the canvas and
 * group, lets the test fill the group and leaves it inactive. A test then calls activate() and
 * drives the objects with drag() and tap(), which aim at screen centres. The destructor checks the
 * error log and clears the class-wide state again.
 */
#include "tests/write/WriteScene.h"

#include "platform/core/RectTransform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/widgets/PointerDriver.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/LoggedErrors.h"

#include <gtest/gtest.h>

namespace perico::test {

namespace {

constexpr float stepPerFrame = 8;

void addTrigger(SceneObject& object, Vec2 size) {
    auto& area = object.addComponent<BoxCollider2D>();
    area.setSize(size);
    area.setTrigger(true);
}

void addText(Scene& scene, SceneObject& parent, const std::string& text) {
    auto& label = scene.createInterfaceObject("Texto", &parent).addComponent<Text>();
    label.setText(text);
    label.setColor(Color::black());
}

} // namespace

std::shared_ptr<const AudioClip> clip(const std::string& name, float seconds) {
    constexpr int rate = 8000;
    // Rounds to the nearest whole sample: 0.5 seconds gives 4000. The length must not be negative,
    // because the count is unsigned.
    const auto count = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = 0.25f * std::sin(static_cast<float>(i) * 0.3f);
    return std::make_shared<const AudioClip>(name, 1, rate, std::move(samples));
}

WriteScene::WriteScene(Builder build) {
    // Runs before the start, so the builder never meets values left by an earlier test.
    resetClassWideState();
    test.start("LeccionMaMeMiMoMu", [this, build](Scene& scene) {
        SceneObject& canvas = makeCanvas(scene);
        SceneObject& group = scene.createInterfaceObject("objetosEscribir", &canvas);
        group.rect().setAnchors({0, 0}, {1, 1});
        group_ = group;
        build(scene, group);
        // Comes after the builder, so the group is filled first and stays off until activate().
        group.setActive(false);
    });
}

WriteScene::~WriteScene() {
    // A non-fatal check, so the reset below still runs when it fails. The engine member is
    // destroyed after this body, so its log can still be read here.
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
    resetClassWideState();
}

void WriteScene::activate() {
    group_->setActive(true);
}

SceneObject& WriteScene::tile(Scene& scene, SceneObject& parent, const std::string& name,
                              const std::string& text, Vec2 position,
                              std::shared_ptr<const AudioClip> voice) {
    SceneObject& tile = makeImage(scene, parent, name, position, {80, 80}).sceneObject();
    addText(scene, tile, text);
    tile.addComponent<AudioPlayer>().setClip(std::move(voice));
    addTrigger(tile, {80, 80});
    tile.addComponent<Button>();
    return tile;
}

SceneObject& WriteScene::target(Scene& scene, SceneObject& parent, const std::string& name,
                                const std::string& text, Vec2 position, Vec2 size) {
    SceneObject& slot = makeImage(scene, parent, name, position, size).sceneObject();
    addText(scene, slot, text);
    addTrigger(slot, size);
    return slot;
}

Vec2 WriteScene::centre(const SceneObject& object) {
    Vec2 corners[4];
    object.rect().worldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre: (100, 100) and
    // (180, 180) give (140, 140).
    return (corners[0] + corners[2]) / 2;
}

void WriteScene::drag(const SceneObject& from, Vec2 to) {
    const Vec2 start = centre(from);
    // The division is cut to a whole number: 100 units give 12 steps. Distances under 8 units
    // would give 0, so at least one step is kept.
    const int steps = std::max(1, static_cast<int>((to - start).length() / stepPerFrame));
    PointerDriver(test, *test.engine().system<UiSystem>()).drag(start, to, steps);
}

void WriteScene::tap(const SceneObject& object) {
    PointerDriver(test, *test.engine().system<UiSystem>()).tap(centre(object));
}

} // namespace perico::test
