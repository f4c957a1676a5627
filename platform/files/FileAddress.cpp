#include "platform/files/FileAddress.h"

#include <cctype>
#include <cstdio>

namespace perico {

std::string FileAddress::of(const std::filesystem::path& file) {
    std::string address = "file://";
    // Unsigned, because isalnum is not defined for negative values.
    for (unsigned char c : std::filesystem::absolute(file).lexically_normal().generic_string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            address += static_cast<char>(c);
        } else {
            char escaped[4];
            // A space becomes %20; the fourth character holds the terminator.
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            address += escaped;
        }
    }
    return address;
}

} // namespace perico
