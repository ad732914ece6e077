#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/DrawItem.h"

namespace engine {
class Scene;
}

namespace engine::sdl {

// Everything a frame's picture depends on, as plain values: what each camera
// sees (its place, zoom, viewport and background, every sprite with its
// picture, place, tint, mirroring, scale and turn, every tile layer's
// contents, place and tint) and every interface graphic (its rectangle,
// colour, clip and the version its own state bumps). Two frames with equal
// signatures paint the same picture, so a still scene (a pause menu, a level
// waiting for its first swipe) need not be painted again.
class FrameSignature {
public:
    static FrameSignature Of(Scene& scene, PixelSize output);

    bool operator==(const FrameSignature& other) const { return words_ == other.words_; }

private:
    void Add(uint64_t value) { words_.push_back(value); }
    void Add(int64_t value) { words_.push_back(static_cast<uint64_t>(value)); }
    void Add(float value);
    void Add(bool value) { words_.push_back(value ? 1 : 0); }
    void Add(const void* pointer) { words_.push_back(reinterpret_cast<uintptr_t>(pointer)); }
    void Add(std::string_view text);
    void Add(Vector3 value);
    void Add(Color value);
    void Add(const Rect& value);
    void AddCameras(Scene& scene, PixelSize output);
    void AddSprite(const DrawItem& item);
    void AddInterfaces(const Scene& scene, PixelSize output);

    std::vector<uint64_t> words_;
};

}  // namespace engine::sdl
