// libFuzzer target for the encrypted values of the store.

#include "fuzz/EncryptedValueFuzzInput.h"
#include "fuzz/FuzzPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    perico::fuzz::installFuzzPlatform();
    perico::fuzz::readEncryptedValue(data, size);
    return 0;
}
