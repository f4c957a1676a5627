/*
 * Hands both names to the page's script, copied into JavaScript strings during the call.
 */
#include "platform/services/WebAssetPackages.h"

#include <emscripten.h>

namespace perico {

void WebAssetPackages::want(const std::string& group, const std::string& part) {
    EM_ASM({ Module['pericoWantPackage'](UTF8ToString($0), UTF8ToString($1)); }, group.c_str(), part.c_str());
}

} // namespace perico
