#pragma once

#include <string>

// Lesson texts that must stay on one line whatever the stored letter case.
class OneLineText {
  public:
    // The largest font size up to `largest` at which `text` fits `width` units in
    // capitals, the widest case (a capital is about two thirds of the size wide).
    static int fontSize(const std::string& text, float width, int largest);
};
