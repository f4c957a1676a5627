#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

// Where the parts of a lesson scene stand, in interface units from the screen's
// centre: the parrot on the left, the activity beside it on the right. The
// interface is 1280 units wide and from 720 (16:9) down to about 576 (20:9) high,
// so everything but the instructions, which keep to the top edge, stays within
// 288 units of the middle.
namespace lessonLayout {

// Its feet on the planet, its head clear of the top edge on the shortest screen (462 units).
inline constexpr perico::Vec2 parrot{-480, -45};
inline constexpr float parrotHeight = 360;
// The parrot stands on the lesson's planet, which rises from the bottom edge.
inline constexpr float planetSize = 560;
inline constexpr perico::Vec2 planet{parrot.x, -160 - planetSize / 2};

inline constexpr perico::Vec2 activity{110, 0};
// The instruction's centre below the top edge, between the corner buttons.
inline constexpr float instructionFromTop = 52;
// A board under the instruction keeps this far from the top edge (52 + 84 / 2 and a little to spare).
inline constexpr float boardTop = 102;

// Cards the child reads; big enough for a small finger and a syllable at 60 and more.
inline constexpr float listenCard = 160;
inline constexpr float orderCard = 120;
inline constexpr float touchCard = 130;

// The Order test between the parrot and the gear: the ring of slots around
// `orderCentre` and, in its place once the last card is in, the touch board. On
// screens shorter than them, each shrinks whole.
inline constexpr perico::Vec2 orderCentre{60, 0};
inline constexpr perico::Rect orderRing{orderCentre.x - 390, -285, 780, 570};
inline constexpr perico::Rect orderBoard{orderCentre.x - 435, -300, 870, 600};

} // namespace lessonLayout
