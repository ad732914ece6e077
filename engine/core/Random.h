#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random source of the run; seedable so that tests and replays agree.
class Random {
public:
    explicit Random(uint32_t seed = 5489u) : generator_(seed) {}

    void Seed(uint32_t seed) { generator_.seed(seed); }
    // Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 generator_;
};

}  // namespace engine
