#pragma once

#include "platform/services/UserFiles.h"

namespace perico {

// The browser's: a file written for the user is downloaded, and a file the user
// picks is written into memory (where picked() finds it) for the app to read.
class WebUserFiles : public UserFiles {
  public:
    bool handedOver() const override { return true; }
    std::filesystem::path folder() const override;
    void handOver(const std::filesystem::path& file) override;
    void pick(const std::string& extension) override;
    std::optional<std::filesystem::path> picked() override;
};

} // namespace perico
