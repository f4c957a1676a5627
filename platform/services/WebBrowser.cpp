/*
 * Records the address exactly as the app gave it, then opens its page form.
 */
#include "platform/services/WebBrowser.h"

#include "platform/files/AssetFolder.h"
#include "platform/files/FileAddress.h"

#include <emscripten.h>

namespace perico {

std::string WebBrowser::pageAddress(const std::string& address) {
    const std::string assets = FileAddress::of(AssetFolder::source()) + "/";
    return address.rfind(assets, 0) == 0 ? address.substr(assets.size()) : address;
}

void WebBrowser::open(const std::string& address) {
    RecordingBrowser::open(address);
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, pageAddress(address).c_str());
}

} // namespace perico
