#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace engine::sdl {

struct Rgba8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

// A picture read back from a renderer: rows top to bottom, RGBA bytes.
class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(Size(width, height)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    Rgba8 At(int x, int y) const;
    std::vector<Rgba8>& Pixels() { return pixels_; }
    const std::vector<Rgba8>& Pixels() const { return pixels_; }

    // Everything the renderer shows now; empty on failure.
    static Image ReadFrom(SDL_Renderer* renderer);
    // Writes a PNG file in full or not at all: the picture goes to a
    // temporary file beside it that is renamed over the target once it is on
    // disk, so a full disk never leaves a truncated picture. Missing folders
    // are made. Returns the reason when it fails, empty on success.
    std::string WritePng(const std::filesystem::path& path) const;
    // WritePng, with the reason logged; false on failure.
    bool SavePng(const std::string& path) const;
    // The picture as the bytes of a PNG file; empty (and why in `error`) on failure.
    std::vector<uint8_t> EncodePng(std::string& error) const;

private:
    static size_t Size(int width, int height) {
        return width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height)
                                       : 0;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace engine::sdl
