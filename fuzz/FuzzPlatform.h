#pragma once

#include "platform/core/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace perico::fuzz {

// The platform context of a fuzzing process, installed once, over a data folder of
// its own under the temporary folder (left there for a look after a crash). The
// inputs that need a store read Platform::current(); the suite's smoke runs
// install a test platform instead.
inline void installFuzzPlatform() {
    static const PlatformOptions options = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "perico-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for fuzzing");
        PlatformOptions made;
        made.dataDir = pattern;
        made.deviceIdentity = "Fuzz_Device";
        made.headless = true;
        made.echoLog = false;
        return made;
    }();
    static Platform platform(options);
    static PlatformScope scope(platform);
}

} // namespace perico::fuzz
