// The window's wheel: a touchpad turns a fraction of a notch at a time, and each
// fraction reaches the app (a list follows the fingers) rather than whole notches only.
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "platform/host/WindowHost.h"
#include "platform/input/Input.h"
#include "tests/support/TestPlatform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace perico {
namespace {

TEST(WindowWheel, AFractionOfANotchReachesTheAppAsItCame) {
    // SDL's window-less video driver: a real window host with no display.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    {
        SdlRuntime sdl(true);
        test::TestPlatform fixture;
        Engine engine(fixture.platform());
        addStandardSystems(engine);
        WindowHost host(engine, "wheel", 640, 360);
        engine.sceneLoader().add("Empty", [](Scene&) {});
        engine.startWith("Empty");
        struct Case {
            float precise;
            int whole; // what SDL rounds it to
        };
        for (Case c : {Case{0.25f, 0}, Case{-0.5f, 0}, Case{1.0f, 1}, Case{2.75f, 2}}) {
            SDL_Event event{};
            event.type = SDL_MOUSEWHEEL;
            event.wheel.windowID = SDL_GetWindowID(host.sdl());
            event.wheel.y = c.whole;
            event.wheel.preciseY = c.precise;
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            host.frame();
            EXPECT_FLOAT_EQ(engine.system<Input>()->mouseScroll().y, c.precise) << c.precise;
        }
    }
    ::unsetenv("SDL_VIDEODRIVER");
}

} // namespace
} // namespace perico
