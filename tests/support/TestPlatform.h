#pragma once

#include "platform/core/Platform.h"
#include "tests/support/TemporaryFolder.h"

#include <string>

namespace perico::test {

// A platform context over a fresh data folder, installed as current for the test.
class TestPlatform {
  public:
    explicit TestPlatform(std::string deviceIdentity = "TestDevice_TestModel", std::uint64_t seed = 1234);

    Platform& platform() { return platform_; }
    const std::filesystem::path& dataDir() const { return folder_.path(); }

  private:
    TemporaryFolder folder_;
    Platform platform_;
    PlatformScope scope_;
};

} // namespace perico::test
