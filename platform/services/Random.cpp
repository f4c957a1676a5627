#include "platform/services/Random.h"

namespace perico {

int Random::range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Draw on a closed grid so that both ends are reachable.
    constexpr std::uint32_t steps = 1u << 24;
    std::uint32_t k = std::uniform_int_distribution<std::uint32_t>(0, steps)(engine_);
    return min + (max - min) * (static_cast<float>(k) / static_cast<float>(steps));
}

} // namespace perico
