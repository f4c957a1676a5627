/*
 * Estimates sizes by arithmetic on the letter count, without measuring a font.
 */
#include "platform/text/TextFit.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace perico {

namespace {
constexpr float lineHeight = 1.25f;
constexpr int smallest = 8;

float letters(const std::string& text) {
    // At least one letter, so an empty text does not make oneLine() divide by zero.
    return static_cast<float>(std::max<std::size_t>(1, Utf8::length(text)));
}
} // namespace

int TextFit::oneLine(const std::string& text, float width, int largest) {
    // The cast rounds down: 5 letters in a width of 100 give 30.3, so 30.
    return std::min(largest, static_cast<int>(width / (TextFit::letterWidth * letters(text))));
}

int TextFit::wrapped(const std::string& text, Vec2 box, int largest) {
    for (int size = largest; size > smallest; --size) {
        // For 20 letters in a 100 by 60 box, size 17 needs 3 lines and 63.75 of height; size 16
        // needs 3 lines and exactly 60, so it fits.
        float lines = std::ceil(letters(text) * TextFit::letterWidth * static_cast<float>(size) / box.x);
        if (lines * lineHeight * static_cast<float>(size) <= box.y) return size;
    }
    return smallest;
}

} // namespace perico
