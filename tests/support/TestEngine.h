#pragma once

#include "platform/core/Engine.h"
#include "tests/support/TestPlatform.h"

#include <functional>
#include <string>

namespace perico::test {

// An engine with the standard systems over a test platform, stepped by exact
// 1/60 s frames like the headless host.
class TestEngine {
  public:
    static constexpr double frameTime = 1.0 / 60.0;

    TestEngine();

    Engine& engine() { return engine_; }
    Platform& platform() { return fixture_.platform(); }
    const std::filesystem::path& dataDir() const { return fixture_.dataDir(); }

    // Registers a scene and loads it at once.
    Scene& start(const std::string& name, std::function<void(Scene&)> builder);
    void addScene(const std::string& name, std::function<void(Scene&)> builder);

    void frames(int count);
    void seconds(double seconds); // whole frames covering at least this long

  private:
    TestPlatform fixture_;
    Engine engine_;
};

} // namespace perico::test
