#pragma once

#include "platform/math/Vec2.h"

#include <optional>
#include <string_view>

namespace perico {

// A picture file's natural size read from its header, without decoding it: a PNG's
// IHDR, or an SVG root's width and height (in pixels, points, mm, cm or inches, at
// 96 per inch) or else its viewBox, as the rasteriser sizes it. Nothing when the
// header does not say plainly.
class PictureSize {
  public:
    static std::optional<Vec2> of(std::string_view bytes);

  private:
    static std::optional<Vec2> ofPng(std::string_view bytes);
    static std::optional<Vec2> ofSvg(std::string_view bytes);
};

} // namespace perico
