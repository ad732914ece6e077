#include "engine/backends/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

// A raster not drawn for this many frames is freed (a zoom leaves a trail of
// sizes behind it).
constexpr int64_t kIdleFramesBeforeFree = 90;
constexpr int kLargestRaster = 4096;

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
    SDL_SetSurfaceBlendMode(bitmap, SDL_BLENDMODE_NONE);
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
        width = source.naturalWidth;
    }
    width = std::clamp(width, 1, kLargestRaster);
    if (!Contains(source.wantedThisFrame, width)) {
        source.wantedThisFrame.push_back(width);
    }
    auto found = source.rasters.find(width);
    if (found == source.rasters.end()) {
        Entry* closest = Closest(source, width);
        if (closest != nullptr && !Contains(source.wantedLastFrame, width)) {
            closest->lastUsed = frame_;
            return &closest->raster;
        }
        Raster raster = Rasterise(source, width);
        if (raster.texture == nullptr) {
            if (closest != nullptr) {
                return &closest->raster;
            }
            Fail(source, path, SDL_GetError());
            return nullptr;
        }
        found = source.rasters.emplace(width, Entry{raster, frame_}).first;
    }
    found->second.lastUsed = frame_;
    return &found->second.raster;
}

std::pair<int, int> TextureCache::NaturalSize(const std::string& path) {
    const Source& source = SourceFor(path);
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
    SDL_Surface* probe = nullptr;
    if (source.vector) {
        std::ifstream file(full, std::ios::binary);
        source.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        SDL_RWops* stream =
            SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
        probe = stream != nullptr ? IMG_LoadSizedSVG_RW(stream, 0, 0) : nullptr;
        if (stream != nullptr) {
            SDL_RWclose(stream);
        }
    } else {
        SDL_Surface* loaded = IMG_Load(full.string().c_str());
        if (loaded != nullptr) {
            probe = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    if (probe == nullptr) {
        Fail(source, path, IMG_GetError());
        return;
    }
    source.naturalWidth = probe->w;
    source.naturalHeight = probe->h;
    if (source.vector) {
        SDL_FreeSurface(probe);
    } else {
        source.bitmap = probe;
    }
}

Raster TextureCache::Rasterise(Source& source, int width) {
    SDL_Surface* surface = nullptr;
    if (source.vector) {
        SDL_RWops* stream =
            SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
        surface = stream != nullptr ? IMG_LoadSizedSVG_RW(stream, width, 0) : nullptr;
        if (stream != nullptr) {
            SDL_RWclose(stream);
        }
    } else if (source.bitmap != nullptr) {
        surface = width == source.bitmap->w ? source.bitmap : Scaled(source.bitmap, width);
    }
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
