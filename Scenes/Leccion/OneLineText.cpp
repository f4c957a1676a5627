/*
 * Estimates a font size from the letter count alone: 10 letters in 500 units give 75.
 */
#include "Scenes/Leccion/OneLineText.h"

#include "platform/text/Utf8.h"

#include <algorithm>

int OneLineText::fontSize(const std::string& text, float width, int largest) {
    // Empty text counts as one letter, which keeps the division below from dividing by zero.
    const auto letters = std::max<std::size_t>(1, perico::Utf8::length(text));
    return std::min(largest, static_cast<int>(width / (0.66f * static_cast<float>(letters))));
}
