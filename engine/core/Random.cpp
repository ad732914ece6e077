#include "engine/core/Random.h"

#include <cmath>

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(generator_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) {
        std::swap(minInclusive, maxInclusive);
    }
    // uniform_real_distribution excludes its upper bound; widening by one ulp includes it.
    std::uniform_real_distribution<float> distribution(
        minInclusive, std::nextafter(maxInclusive, maxInclusive + 1.0f));
    const float value = distribution(generator_);
    return value > maxInclusive ? maxInclusive : value;
}

}  // namespace engine
