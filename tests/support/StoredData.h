#pragma once

#include "platform/core/Platform.h"

#include <filesystem>
#include <string>

namespace perico::test {

// A platform over a data folder that a run has filled, installed as current while it
// lives: what a test reads back of what the app stored (or plants before a run).
class StoredData {
  public:
    StoredData(const std::filesystem::path& dataDir, const std::string& deviceIdentity);

    Platform& platform() { return platform_; }

  private:
    Platform platform_;
    PlatformScope scope_;
};

} // namespace perico::test
