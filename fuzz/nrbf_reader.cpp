// libFuzzer target for the record reader of the store.

#include "fuzz/NrbfFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    perico::fuzz::readRecord(data, size);
    return 0;
}
