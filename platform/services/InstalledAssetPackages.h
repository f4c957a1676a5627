#pragma once

#include "platform/services/AssetPackages.h"

namespace perico {

// The asset parts of an installed copy or a build tree: all of them are on disk.
class InstalledAssetPackages : public AssetPackages {
  public:
    void want(const std::string&, const std::string&) override {}
};

} // namespace perico
