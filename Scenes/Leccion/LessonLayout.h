#pragma once

#include "platform/math/Vec2.h"

// Where the parts of a lesson scene stand, in interface units from the screen's
// centre: the parrot on the left, the activity beside it on the right.
namespace lessonLayout {

inline constexpr perico::Vec2 parrot{-470, -60};
inline constexpr float parrotHeight = 360;
// The parrot stands on the lesson's planet, which rises from the bottom edge.
inline constexpr float planetSize = 560;
inline constexpr perico::Vec2 planet{parrot.x, -160 - planetSize / 2};

// The centre of the activity area and the height of the instruction above it.
inline constexpr perico::Vec2 activity{130, -30};
inline constexpr float instructionY = 310;

// Cards the child reads; big enough for a small finger and a syllable at 64 and more.
inline constexpr float listenCard = 160;
inline constexpr float orderCard = 130;
inline constexpr float touchCard = 150;

} // namespace lessonLayout
