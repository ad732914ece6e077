#pragma once

#include <cstdint>
#include <optional>

#include "engine/backends/sdl/PixelRect.h"

namespace engine {
class PackedPixels;
}

namespace engine::sdl {

// A rectangle of a picture every pixel of which is fully opaque, as large as
// a quick search finds (an interface panel's inside, short of its rounded
// corners): whatever lies under it on screen is hidden once the picture is
// drawn there untinted or with an opaque tint. Nothing when the picture has
// no such rectangle worth the name or no alpha in `format`.
std::optional<PixelRect> OpaqueAreaOf(const PackedPixels& pixels, uint32_t format);

}  // namespace engine::sdl
