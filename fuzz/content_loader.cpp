// libFuzzer target for the content loader.

#include "fuzz/ContentFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    perico::fuzz::readContent(data, size);
    return 0;
}
