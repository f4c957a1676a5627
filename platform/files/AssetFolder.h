#pragma once

#include <filesystem>

namespace perico {

// Where the app's assets are: the committed ones (content, pictures) and the ones
// the build generates (voices, sounds). PERICO_ASSETS and PERICO_GENERATED_ASSETS
// override the folders of the build tree, for an installed copy.
class AssetFolder {
public:
    static std::filesystem::path source();      // Assets/ of the source tree
    static std::filesystem::path generated();   // assets/ of the build tree
};

} // namespace perico
