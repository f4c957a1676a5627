#pragma once

#include <filesystem>
#include <string>

namespace perico {

// The file: address of a local file, as a browser opens it.
class FileAddress {
  public:
    // An absolute path, each byte outside the unreserved characters and "/"
    // percent-encoded, so that spaces and accents survive the trip.
    static std::string of(const std::filesystem::path& file);
};

} // namespace perico
