#pragma once

#include "tests/support/HeadlessApp.h"

#include <functional>
#include <string>
#include <vector>

namespace perico::test {

// A scene of the app set up as a child sees it: its name, what the store holds
// beforehand (the lesson test chosen, the privacy notice accepted) and an object
// to show once it has loaded (a finish screen), then run for a second.
struct SceneShot {
    std::string label;
    std::string scene;
    std::string lessonTest; // empty: the store's default
    bool noticeAccepted = false;
    std::string shown; // empty: nothing more
    int frames = 60;

    // Every scene of the catalogue once, plus the variants that draw differently.
    static std::vector<SceneShot> all();
    // Builds it in `app` and runs its frames.
    void setUp(HeadlessApp& app) const;
    // The same in any host: `frame` runs one of its frames.
    void setUp(Engine& engine, const std::function<void()>& frame) const;
};

} // namespace perico::test
