/*
 * Parses hex colour strings into float channels, falling back to white.
 */
#include "engine/core/Color.h"

#include <cstdlib>
#include <cstring>

namespace engine {

Color Color::FromHex(const char* hex) {
    if (hex == nullptr || hex[0] != '#') {
        return White();
    }
    const size_t length = std::strlen(hex + 1);
    if (length != 6 && length != 8) {
        return White();
    }
    char* end = nullptr;
    const unsigned long value = std::strtoul(hex + 1, &end, 16);
    // strtoul stops at the first character it can't read, so anything left over means a malformed
    // string.
    if (end == nullptr || *end != '\0') {
        return White();
    }
    // Six digits get an opaque alpha appended: "#ff8000" becomes 0xff8000ff, and red is read from
    // the top byte.
    const unsigned long rgba = length == 6 ? (value << 8) | 0xffu : value;
    auto channel = [&](int shift) { return static_cast<float>((rgba >> shift) & 0xffu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine
