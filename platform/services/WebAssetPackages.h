#pragma once

#include "platform/services/AssetPackages.h"

namespace perico {

// The browser's asset parts: the page loads the wanted part's package
// (web/perico-pre.js) and remembers it for the next visit.
class WebAssetPackages : public AssetPackages {
  public:
    void want(const std::string& group, const std::string& part) override;
};

} // namespace perico
