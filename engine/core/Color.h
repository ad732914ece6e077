#pragma once

#include <cstdint>

namespace engine {

// Linear colour with channels in 0..1, as designers write them in content.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#rrggbb" or "#rrggbbaa"; anything else reads as white.
    static Color FromHex(const char* hex);
};

}  // namespace engine
