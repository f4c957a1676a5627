#include "platform/services/WebUserFiles.h"

#include <emscripten.h>

#include <system_error>

namespace perico {

namespace {

// In memory only: neither is kept in the browser's copy of the data folder.
const std::filesystem::path outgoing = "/tmp/perico-para-descargar";
const std::filesystem::path incoming = "/tmp/perico-elegido";

} // namespace

std::filesystem::path WebUserFiles::folder() const {
    std::error_code ignored;
    std::filesystem::create_directories(outgoing, ignored);
    return outgoing;
}

// The page's script does both (web/perico-pre.js).
void WebUserFiles::handOver(const std::filesystem::path& file) {
    EM_ASM({ Module['pericoDownload'](UTF8ToString($0)); }, file.c_str());
}

void WebUserFiles::pick(const std::string& extension) {
    EM_ASM({ Module['pericoPick'](UTF8ToString($0), UTF8ToString($1)); }, incoming.c_str(),
           extension.c_str());
}

std::optional<std::filesystem::path> WebUserFiles::picked() {
    std::error_code ignored;
    if (!std::filesystem::exists(incoming, ignored)) return std::nullopt;
    return incoming;
}

} // namespace perico
