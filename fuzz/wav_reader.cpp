// libFuzzer target for the WAV reader of the recordings and voices.

#include "fuzz/WavFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    perico::fuzz::readWav(data, size);
    return 0;
}
