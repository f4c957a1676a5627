#pragma once

#include "platform/core/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "tests/support/TestPlatform.h"

namespace perico::test {

// An engine with the standard systems and a headless host that draws, over a test
// platform: what the headless executable runs, for tests and benchmarks that draw.
class HeadlessApp {
  public:
    HeadlessApp(int width = 1280, int height = 720) : sdl_(false), engine_(fixture_.platform()) {
        addStandardSystems(engine_);
        host_ = std::make_unique<HeadlessHost>(engine_, width, height);
    }

    Engine& engine() { return engine_; }
    HeadlessHost& host() { return *host_; }
    Platform& platform() { return fixture_.platform(); }

  private:
    SdlRuntime sdl_;
    TestPlatform fixture_;
    Engine engine_;
    std::unique_ptr<HeadlessHost> host_;
};

} // namespace perico::test
