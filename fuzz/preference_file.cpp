// libFuzzer target for the preference file.

#include "fuzz/FuzzPlatform.h"
#include "fuzz/PreferenceFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    perico::fuzz::installFuzzPlatform();
    perico::fuzz::readPreferenceFile(data, size);
    return 0;
}
