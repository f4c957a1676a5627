// libFuzzer target for the input-script reader.

#include "fuzz/InputScriptFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    perico::fuzz::readInputScript(data, size);
    return 0;
}
