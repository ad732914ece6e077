#include "engine/backends/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

// A raster not drawn for this many frames is freed (a zoom leaves a trail of
// sizes behind it).
constexpr int64_t kIdleFramesBeforeFree = 90;
constexpr int kLargestRaster = 4096;
// Threads that rasterise a frame's new pictures together (the machine is
// shared with the rest of the game, so not every core).
constexpr size_t kRasterThreads = 4;

bool IsVectorFile(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".svg";
}

bool Contains(const std::vector<int>& widths, int width) {
    return std::find(widths.begin(), widths.end(), width) != widths.end();
}

SDL_Surface* Scaled(SDL_Surface* bitmap, int width) {
    const int height = std::max(
        1, static_cast<int>(std::lround(static_cast<double>(bitmap->h) * width / bitmap->w)));
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, bitmap->format->format);
    if (scaled == nullptr) {
        return nullptr;
    }
    if (SDL_SoftStretchLinear(bitmap, nullptr, scaled, nullptr) != 0 &&
        SDL_BlitScaled(bitmap, nullptr, scaled, nullptr) != 0) {
        SDL_FreeSurface(scaled);
        return nullptr;
    }
    return scaled;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
    Clear();
}

const Raster* TextureCache::Get(const std::string& path, int width) {
    Source& source = SourceFor(path);
    if (source.failed) {
        return nullptr;
    }
    if (width <= 0) {
        MeasureVector(source, path);
        width = source.naturalWidth;
        if (source.failed) {
            return nullptr;
        }
    }
    width = std::clamp(width, 1, kLargestRaster);
    if (!Contains(source.wantedThisFrame, width)) {
        source.wantedThisFrame.push_back(width);
    }
    if (auto found = source.rasters.find(width); found != source.rasters.end()) {
        found->second.lastUsed = frame_;
        return &found->second.raster;
    }
    Entry* closest = Closest(source, width);
    const bool makeExact = closest == nullptr || Contains(source.wantedLastFrame, width);
    if (makeExact && deferring_) {
        if (std::none_of(pending_.begin(), pending_.end(), [&](const Request& request) {
                return request.width == width && request.path == path;
            })) {
            pending_.push_back({path, width});
        }
    } else if (makeExact) {
        if (Entry* made = Store(path, source, width, RasteriseSurface(source, width))) {
            return &made->raster;
        }
    }
    ++incomplete_;
    if (closest == nullptr) {
        return nullptr;
    }
    closest->lastUsed = frame_;
    return &closest->raster;
}

bool TextureCache::ResolvePending() {
    std::vector<Request> requests;
    requests.swap(pending_);
    if (requests.empty()) {
        return false;
    }
    std::vector<SDL_Surface*> surfaces(requests.size(), nullptr);
    std::vector<const Source*> sources;
    for (const Request& request : requests) {
        sources.push_back(&sources_.at(request.path));
    }
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < requests.size(); i = next++) {
            surfaces[i] = RasteriseSurface(*sources[i], requests[i].width);
        }
    };
    const size_t helpers = std::min<size_t>(requests.size() - 1, kRasterThreads - 1);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < helpers; ++i) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
    bool added = false;
    for (size_t i = 0; i < requests.size(); ++i) {
        Source& source = sources_.at(requests[i].path);
        added = Store(requests[i].path, source, requests[i].width, surfaces[i]) != nullptr || added;
    }
    return added;
}

TextureCache::Entry* TextureCache::Store(const std::string& path, Source& source, int width,
                                         SDL_Surface* surface) {
    const Raster raster = MakeTexture(source, surface);
    if (raster.texture == nullptr) {
        if (source.rasters.empty()) {
            Fail(source, path, SDL_GetError());
        }
        return nullptr;
    }
    return &(source.rasters[width] = Entry{raster, frame_});
}

std::pair<int, int> TextureCache::NaturalSize(const std::string& path) {
    Source& source = SourceFor(path);
    MeasureVector(source, path);
    return {source.naturalWidth, source.naturalHeight};
}

TextureCache::Source& TextureCache::SourceFor(const std::string& path) {
    auto found = sources_.find(path);
    if (found != sources_.end()) {
        return found->second;
    }
    Source& source = sources_[path];
    Open(source, path);
    return source;
}

void TextureCache::Open(Source& source, const std::string& path) {
    const std::filesystem::path full = root_.empty() ? std::filesystem::path(path) : root_ / path;
    source.vector = IsVectorFile(path);
    if (!std::filesystem::is_regular_file(full)) {
        Fail(source, path, "file not found");
        return;
    }
    if (source.vector) {
        // Rasterised only at the sizes it is drawn at; its own size is read on demand.
        std::ifstream file(full, std::ios::binary);
        source.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        return;
    }
    SDL_Surface* loaded = IMG_Load(full.string().c_str());
    SDL_Surface* bitmap =
        loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (bitmap == nullptr) {
        Fail(source, path, IMG_GetError());
        return;
    }
    // Scaled copies replace pixels, never blend them.
    SDL_SetSurfaceBlendMode(bitmap, SDL_BLENDMODE_NONE);
    source.bitmap = bitmap;
    source.naturalWidth = bitmap->w;
    source.naturalHeight = bitmap->h;
}

void TextureCache::MeasureVector(Source& source, const std::string& path) {
    if (!source.vector || source.failed || source.naturalWidth > 0) {
        return;
    }
    SDL_Surface* probe = RasteriseSurface(source, 0);
    if (probe == nullptr) {
        Fail(source, path, IMG_GetError());
        return;
    }
    source.naturalWidth = probe->w;
    source.naturalHeight = probe->h;
    SDL_FreeSurface(probe);
}

SDL_Surface* TextureCache::RasteriseSurface(const Source& source, int width) {
    if (source.vector) {
        SDL_RWops* stream =
            SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
        SDL_Surface* surface =
            stream != nullptr ? IMG_LoadSizedSVG_RW(stream, std::max(width, 0), 0) : nullptr;
        if (stream != nullptr) {
            SDL_RWclose(stream);
        }
        return surface;
    }
    if (source.bitmap == nullptr) {
        return nullptr;
    }
    return width == source.bitmap->w ? source.bitmap : Scaled(source.bitmap, width);
}

Raster TextureCache::MakeTexture(Source& source, SDL_Surface* surface) {
    if (surface == nullptr) {
        return {};
    }
    Raster raster;
    raster.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    raster.width = surface->w;
    raster.height = surface->h;
    if (surface != source.bitmap) {
        SDL_FreeSurface(surface);
    }
    if (raster.texture != nullptr) {
        SDL_SetTextureBlendMode(raster.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(raster.texture, SDL_ScaleModeLinear);
    }
    return raster;
}

TextureCache::Entry* TextureCache::Closest(Source& source, int width) {
    Entry* best = nullptr;
    int bestDistance = 0;
    for (auto& [rasterWidth, entry] : source.rasters) {
        const int distance = std::abs(rasterWidth - width);
        if (best == nullptr || distance < bestDistance) {
            best = &entry;
            bestDistance = distance;
        }
    }
    return best;
}

void TextureCache::Fail(Source& source, const std::string& path, const std::string& why) {
    if (!source.failed) {
        Log::Warning("Image not loaded: " + path + " (" + why + ")");
    }
    source.failed = true;
    Release(source);
}

void TextureCache::Release(Source& source) {
    for (auto& [width, entry] : source.rasters) {
        SDL_DestroyTexture(entry.raster.texture);
    }
    source.rasters.clear();
    source.bytes.clear();
    if (source.bitmap != nullptr) {
        SDL_FreeSurface(source.bitmap);
        source.bitmap = nullptr;
    }
}

void TextureCache::EndFrame() {
    ++frame_;
    for (auto& [path, source] : sources_) {
        source.wantedLastFrame.swap(source.wantedThisFrame);
        source.wantedThisFrame.clear();
        for (auto it = source.rasters.begin(); it != source.rasters.end();) {
            if (frame_ - it->second.lastUsed > kIdleFramesBeforeFree) {
                SDL_DestroyTexture(it->second.raster.texture);
                it = source.rasters.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void TextureCache::Clear() {
    for (auto& [path, source] : sources_) {
        Release(source);
    }
    sources_.clear();
}

size_t TextureCache::RasterCount() const {
    size_t count = 0;
    for (const auto& [path, source] : sources_) {
        count += source.rasters.size();
    }
    return count;
}

}  // namespace engine::sdl
