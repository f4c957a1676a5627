/*
 * Works out a picture's size from its raw bytes in two attempts: the fixed offsets of a PNG
 * header, then a text search for an SVG's root tag. The SVG path cuts out the tag, picks
 * attributes from it and turns their lengths into pixels. Doubt at a step ends in an empty result
 * instead of a guess, and Picture::read then decodes the picture to learn its size.
 */
#include "platform/render/PictureSize.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace perico {

namespace {

// Reads four bytes, highest first: 00 00 02 80 gives 640. The caller must make sure that at + 4
// bytes exist. Without the cast to unsigned, a byte from 0x80 up could be negative and overwrite
// the higher bits.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The value of `name="..."` in an element's attributes.
std::optional<std::string> attribute(std::string_view element, std::string_view name) {
    for (std::size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
        // White space must come before the name, so the "width" inside "stroke-width" is passed
        // over and the search goes on.
        bool starts = at > 0 && std::isspace(static_cast<unsigned char>(element[at - 1]));
        std::size_t eq = at + name.size();
        while (eq < element.size() && std::isspace(static_cast<unsigned char>(element[eq])))
            ++eq;
        if (!starts || eq + 1 >= element.size() || element[eq] != '=') continue;
        std::size_t open = eq + 1;
        while (open < element.size() && std::isspace(static_cast<unsigned char>(element[open])))
            ++open;
        if (open >= element.size() || (element[open] != '"' && element[open] != '\'')) return std::nullopt;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        std::size_t close = element.find(element[open], open + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return std::string(element.substr(open + 1, close - open - 1));
    }
    return std::nullopt;
}

// A length in pixels; nothing for a percentage, a font-relative unit or no number.
std::optional<float> pixels(const std::string& length) {
    char* end = nullptr;
    float value = std::strtof(length.c_str(), &end);
    if (end == length.c_str()) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back())))
        unit.pop_back();
    if (unit.empty() || unit == "px") return value;
    // The units below go through inches to 96 pixels each: 36pt gives 48, and 10mm about 37.8.
    if (unit == "pt") return value / 72.0f * 96.0f;
    if (unit == "pc") return value / 6.0f * 96.0f;
    if (unit == "mm") return value / 25.4f * 96.0f;
    if (unit == "cm") return value / 2.54f * 96.0f;
    if (unit == "in") return value * 96.0f;
    return std::nullopt;
}

} // namespace

std::optional<Vec2> PictureSize::of(std::string_view bytes) {
    if (auto png = ofPng(bytes)) return png;
    return ofSvg(bytes);
}

std::optional<Vec2> PictureSize::ofPng(std::string_view bytes) {
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    // The size check comes first because the width and height end at byte 24, and bigEndian does
    // not check its range.
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return Vec2{static_cast<float>(bigEndian(bytes, 16)), static_cast<float>(bigEndian(bytes, 20))};
}

std::optional<Vec2> PictureSize::ofSvg(std::string_view bytes) {
    std::size_t start = bytes.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    std::size_t end = bytes.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view root = bytes.substr(start + 4, end - start - 4);
    float size[2] = {0, 0};
    bool given[2] = {false, false};
    const char* names[2] = {"width", "height"};
    for (int axis = 0; axis < 2; ++axis) {
        std::optional<std::string> length = attribute(root, names[axis]);
        if (!length) continue;
        std::optional<float> value = pixels(*length);
        // A length that is given but has no pixel value ends the search, even if there is a
        // viewBox; only an absent one is filled in from it.
        if (!value) return std::nullopt;
        size[axis] = *value;
        given[axis] = true;
    }
    if (!given[0] || !given[1]) {
        std::optional<std::string> viewBox = attribute(root, "viewBox");
        if (!viewBox) return std::nullopt;
        float box[4];
        const char* at = viewBox->c_str();
        for (float& value : box) {
            char* next = nullptr;
            value = std::strtof(at, &next);
            if (next == at) return std::nullopt;
            at = next;
            // Numbers may be parted by commas, white space or both. The string's closing zero is
            // neither, so the loop stops there, and a viewBox with fewer than four numbers fails
            // at the next strtof.
            while (*at == ',' || std::isspace(static_cast<unsigned char>(*at)))
                ++at;
        }
        // The third and fourth numbers are the box's width and height, and fill only the missing
        // side: width="50" with viewBox="0 0 24 12" gives 50 by 12.
        for (int axis = 0; axis < 2; ++axis)
            if (!given[axis]) size[axis] = box[2 + axis];
    }
    if (size[0] <= 0 || size[1] <= 0) return std::nullopt;
    // The rasteriser makes a whole number of pixels, dropping the fraction.
    return Vec2{std::floor(size[0]), std::floor(size[1])};
}

} // namespace perico
