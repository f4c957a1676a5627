#pragma once

#include <filesystem>

namespace perico {

class Surface;

// Writes an RGBA surface as a PNG, compressed for speed (a screenshot is saved
// while the app waits; a few more bytes on disk cost nothing). Throws
// std::runtime_error naming the file.
class PngWriter {
  public:
    static void write(const Surface& surface, const std::filesystem::path& file);
};

} // namespace perico
