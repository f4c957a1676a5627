/*
 * Forwards to the platform's Contrast, so tests measure colours with the app's own formula.
 */
#pragma once

#include "platform/math/Contrast.h"

namespace perico::test {

inline double luminance(Color c) {
    return Contrast::luminance(c);
}
inline double contrast(Color a, Color b) {
    return Contrast::ratio(a, b);
}

} // namespace perico::test
