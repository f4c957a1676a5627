// libFuzzer target for the Ogg Vorbis reader of the built-in voices and sounds.

#include "fuzz/OggFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    perico::fuzz::readOgg(data, size);
    return 0;
}
