#include "platform/core/Supersedes.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

// The next stage switches the one before off as it comes on, and minds a stage already gone.
TEST(Supersedes, TheNextStageSwitchesTheEarlierOneOff) {
    test::TestEngine test;
    SceneObject *first = nullptr, *second = nullptr, *third = nullptr;
    test.start("A", [&](Scene& scene) {
        first = &scene.createObject("Primera");
        second = &scene.createObject("Segunda");
        third = &scene.createObject("Tercera");
        second->addComponent<Supersedes>().earlier = *first;
        third->addComponent<Supersedes>().earlier = *second;
        second->setActive(false);
        third->setActive(false);
    });
    test.frames(1);
    EXPECT_TRUE(first->activeSelf()); // built switched off: nothing happens until it comes on

    second->setActive(true);
    EXPECT_FALSE(first->activeSelf());
    test.engine().destroy(*second);
    test.frames(1);
    third->setActive(true);
    EXPECT_TRUE(third->activeSelf());
}
