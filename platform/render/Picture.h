#pragma once

#include "platform/math/Vec2.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace perico {

class Surface;

// A picture file (SVG or PNG) with its natural size. The bytes are kept so that
// renderers can rasterise it at whatever size it is drawn.
class Picture : public std::enable_shared_from_this<Picture> {
  public:
    // Loads (once per path; later calls share it). A file that cannot be read or
    // decoded is logged with its path and gives a picture drawn as nothing.
    static std::shared_ptr<const Picture> load(const std::filesystem::path& file);
    // A picture from an asset name, relative to the pictures folder (Assets/art).
    static std::shared_ptr<const Picture> asset(const std::string& name);

    const std::filesystem::path& path() const { return path_; }
    const std::string& name() const { return name_; }
    Vec2 naturalSize() const { return naturalSize_; }
    bool isVector() const { return vector_; }

    Surface rasterise(int width, int height) const;

  private:
    Picture() = default;
    void read();

    std::filesystem::path path_;
    std::string name_;
    std::vector<char> bytes_;
    Vec2 naturalSize_;
    bool vector_ = false;

    static std::map<std::filesystem::path, std::weak_ptr<const Picture>> loaded_;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace perico
