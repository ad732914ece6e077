/*
 * Copies a renderer's output into memory and turns it into PNG bytes or a PNG file. SavePng calls
 * WritePng, which calls EncodePng, and a failure travels back up that chain as a text that is
 * empty on success. Encoding happens wholly in memory through a small SDL stream over a byte
 * vector, so the target file is not touched until the complete PNG exists.
 */
#include "engine/backends/sdl/Image.h"

#include <SDL.h>

#include "engine/backends/sdl/ImageLibrary.h"
#include "engine/backends/sdl/MediaLibraries.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFileWriter.h"

namespace engine::sdl {

// Rows lie one after another without padding: in a picture 4 wide, (1, 2) is entry 2 * 4 + 1 = 9.
// A point outside gives the zero colour, fully transparent black.
Rgba8 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Image Image::ReadFrom(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        return {};
    }
    Image image(width, height);
    if (image.Empty()) {
        return {};
    }
    // The whole output, not the viewport the last camera left behind.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetViewport(renderer, nullptr);
    // RGBA32 means the byte order R, G, B, A on every platform, which is the layout of Rgba8; the
    // pitch is 4 bytes a pixel.
    const int result = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                            image.pixels_.data(), width * 4);
    // Put back before the result is looked at, so a failed read leaves the caller's viewport
    // intact too.
    SDL_RenderSetViewport(renderer, &viewport);
    if (result != 0) {
        Log::Error(std::string("Could not read the frame: ") + SDL_GetError());
        return {};
    }
    return image;
}

namespace {

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* VectorStream(std::vector<uint8_t>& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    // Points at the vector itself, not its data, so it may reallocate while growing. The vector
    // must outlive the stream.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& out = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const uint8_t*>(data);
        out.insert(out.end(), from, from + size * count);
        // SDL expects the number of objects written here, not of bytes.
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

std::vector<uint8_t> Image::EncodePng(std::string& error) const {
    std::vector<uint8_t> bytes;
    if (Empty()) {
        error = "there is no picture";
        return bytes;
    }
    const ImageLibrary* pictures = MediaLibraries::Image();
    if (pictures == nullptr) {
        error = MediaLibraries::Failure();
        return bytes;
    }
    // The surface borrows pixels_ without copying them, and freeing it leaves them alone. The cast
    // is needed because SDL takes a non-const pointer, though saving only reads.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels_.data()), width_, height_, 32,
                                           width_ * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* stream = surface != nullptr ? VectorStream(bytes) : nullptr;
    if (stream == nullptr) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return {};
    }
    // The 1 hands the stream over: the library closes it, which runs the close callback that frees
    // it.
    const int result = pictures->SavePngRw(surface, stream, 1);
    SDL_FreeSurface(surface);
    if (result != 0 || bytes.empty()) {
        error = SDL_GetError();
        return {};
    }
    return bytes;
}

std::string Image::WritePng(const std::filesystem::path& path) const {
    std::error_code status;
    // The rename would replace a device or a folder's entry, not write into it.
    if (std::filesystem::exists(path, status) && !std::filesystem::is_regular_file(path, status)) {
        return "it is not a file";
    }
    std::string error;
    const std::vector<uint8_t> bytes = EncodePng(error);
    if (bytes.empty()) {
        return error;
    }
    AtomicFileWriter writer(path);
    // Commit runs only after a complete Write, and either one leaves its reason in `status`.
    if (!writer.Write(bytes, status) || !writer.Commit(status)) {
        return status.message();
    }
    return {};
}

bool Image::SavePng(const std::string& path) const {
    const std::string error = WritePng(path);
    if (!error.empty()) {
        Log::Error("Could not save " + path + ": " + error);
    }
    return error.empty();
}

}  // namespace engine::sdl
