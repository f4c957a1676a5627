#pragma once

#include <cstdint>
#include <random>

namespace perico {

// The app's random source; seedable so headless runs repeat exactly.
class Random {
  public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}

    void seed(std::uint64_t seed) { engine_.seed(seed); }

    // A whole number in [min, max): the top is excluded. max <= min gives min.
    int range(int min, int max);
    // A fraction in [min, max]: both ends can come out.
    float range(float min, float max);
    // A fraction in [0, 1].
    float value() { return range(0.0f, 1.0f); }

  private:
    std::mt19937_64 engine_;
};

} // namespace perico
