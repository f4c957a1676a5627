#pragma once

#include <string>

namespace perico {

// Parts of the assets that a build brings in only when they are wanted: the
// browser's first visit downloads one part of a group (one Spanish of the voices),
// another part when it is chosen. An installed copy has every part.
class AssetPackages {
  public:
    virtual ~AssetPackages() = default;

    // From now on `part` is the part of `group` in use: fetched when it is missing
    // (its files appear once it is in) and loaded first at the next start.
    virtual void want(const std::string& group, const std::string& part) = 0;
};

} // namespace perico
