#pragma once

#include <filesystem>

namespace perico {

// Where the app's assets are: the committed ones (content, pictures) and the ones
// the build generates (voices, sounds). An installed copy keeps both in
// share/perico beside its bin/ folder; a build tree uses the source and build
// folders it was built from. PERICO_ASSETS and PERICO_GENERATED_ASSETS override
// either.
class AssetFolder {
  public:
    static std::filesystem::path source();    // content/ and art/
    static std::filesystem::path generated(); // voices/ and sounds/

    // The share/perico folder of an installed copy whose executable is in `bin`, or
    // empty when `bin` is not in such a layout.
    static std::filesystem::path installedBeside(const std::filesystem::path& bin);
};

} // namespace perico
