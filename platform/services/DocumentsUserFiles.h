#pragma once

#include "platform/services/UserFiles.h"
#include "platform/services/UserFolders.h"

namespace perico {

// The desktop's: files for the user stay in the user's Documents folder.
class DocumentsUserFiles : public UserFiles {
  public:
    bool handedOver() const override { return false; }
    std::filesystem::path folder() const override { return UserFolders::documents(); }
    void handOver(const std::filesystem::path&) override {}
    void pick(const std::string&) override {}
    std::optional<std::filesystem::path> picked() override { return std::nullopt; }
};

} // namespace perico
