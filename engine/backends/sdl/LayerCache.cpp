#include "engine/backends/sdl/LayerCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::sdl {

LayerCache::~LayerCache() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    if (spare_ != nullptr) {
        SDL_DestroyTexture(spare_);
    }
}

bool LayerCache::Serves(const LayerSignature& signature, const Rect& view) const {
    return valid_ && signature == signature_ && Covers(view);
}

bool LayerCache::ServesScaled(const LayerSignature& signature, const Rect& view) const {
    LayerSignature atOurZoom = signature;
    atOurZoom.pixelsPerUnit = signature_.pixelsPerUnit;
    return valid_ && atOurZoom == signature_ && Covers(view);
}

namespace {

bool Within(const Rect& view, const Rect& world) {
    return view.x >= world.x && view.y >= world.y && view.XMax() <= world.XMax() &&
           view.YMax() <= world.YMax();
}

}  // namespace

bool LayerCache::Covers(const Rect& view) const {
    return Within(view, world_);
}

bool LayerCache::Parked::Serves(const LayerSignature& wanted, const Rect& view) const {
    return wanted == signature && Within(view, world);
}

Rect LayerCache::AreaAround(const LayerSignature& signature, const Rect& view, int margin) {
    const float marginWorld = static_cast<float>(margin) / signature.pixelsPerUnit;
    const int width = signature.viewportWidth + 2 * margin;
    const int height = signature.viewportHeight + 2 * margin;
    return {view.x - marginWorld, view.y - marginWorld, width / signature.pixelsPerUnit,
            height / signature.pixelsPerUnit};
}

void LayerCache::Parked::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

int64_t LayerCache::Parked::Bytes() const {
    return int64_t{width} * int64_t{height} * 4;
}

std::optional<LayerCache::Parked> LayerCache::Park() {
    if (!valid_ || partial_ || texture_ == nullptr) {
        return std::nullopt;
    }
    Parked parked{
        signature_, world_,  anchor_,
        movedX_,    movedY_, width_,
        height_,    format_, std::unique_ptr<SDL_Texture, Parked::TextureDeleter>(texture_)};
    // The spare texture, of the same size, becomes the next picture's.
    texture_ = spare_;
    spare_ = nullptr;
    valid_ = false;
    return parked;
}

void LayerCache::Unpark(Parked parked) {
    if (texture_ != nullptr) {
        // Kept as the spare when it fits, so that the next move makes none.
        if (spare_ == nullptr && width_ == parked.width && height_ == parked.height &&
            format_ == parked.format) {
            spare_ = texture_;
        } else {
            SDL_DestroyTexture(texture_);
        }
    }
    if (spare_ != nullptr &&
        (width_ != parked.width || height_ != parked.height || format_ != parked.format)) {
        SDL_DestroyTexture(spare_);
        spare_ = nullptr;
    }
    texture_ = parked.texture.release();
    width_ = parked.width;
    height_ = parked.height;
    format_ = parked.format;
    signature_ = std::move(parked.signature);
    world_ = parked.world;
    anchor_ = parked.anchor;
    movedX_ = parked.movedX;
    movedY_ = parked.movedY;
    partial_ = false;
    valid_ = true;
}

SDL_Texture* LayerCache::Begin(SDL_Renderer* renderer, const LayerSignature& signature,
                               const Rect& view, int margin, uint32_t format) {
    valid_ = false;
    partial_ = false;
    const int width = signature.viewportWidth + 2 * margin;
    const int height = signature.viewportHeight + 2 * margin;
    if (texture_ == nullptr || width != width_ || height != height_ || format != format_) {
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        if (spare_ != nullptr) {
            SDL_DestroyTexture(spare_);
            spare_ = nullptr;
        }
        texture_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
        width_ = width;
        height_ = height;
        format_ = format;
        if (texture_ == nullptr) {
            return nullptr;
        }
    }
    world_ = AreaAround(signature, view, margin);
    anchor_ = world_.Min();
    movedX_ = 0;
    movedY_ = 0;
    signature_ = signature;
    valid_ = true;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return texture_;
}

std::optional<LayerCache::Shift> LayerCache::ShiftTo(const LayerSignature& signature,
                                                     const Rect& view, int margin) const {
    if (!valid_ || partial_ || !(signature == signature_) || texture_ == nullptr) {
        return std::nullopt;
    }
    const float ppu = signature_.pixelsPerUnit;
    const Rect wanted = AreaAround(signature, view, margin);
    const Shift shift{static_cast<int>(std::lround((wanted.x - anchor_.x) * ppu)) - movedX_,
                      static_cast<int>(std::lround((wanted.y - anchor_.y) * ppu)) - movedY_};
    const PixelRect kept = KeptBy(shift);
    if (kept.w <= 0 || kept.h <= 0) {
        return std::nullopt;
    }
    return shift;
}

Rect LayerCache::WorldAfter(const Shift& shift) const {
    const float ppu = signature_.pixelsPerUnit;
    return {anchor_.x + static_cast<float>(movedX_ + shift.x) / ppu,
            anchor_.y + static_cast<float>(movedY_ + shift.y) / ppu, world_.width, world_.height};
}

Vector2 LayerCache::OriginOf(const Rect& area, float pixelsPerUnit) {
    return {-area.x * pixelsPerUnit, -area.y * pixelsPerUnit};
}

Vector2 LayerCache::OriginAfter(const Shift& shift) const {
    // From the anchor in whole pixels, so the strips' tiles land exactly
    // where they would on the picture before the move.
    const Vector2 anchored = OriginOf({anchor_.x, anchor_.y, 0.0f, 0.0f}, signature_.pixelsPerUnit);
    return {anchored.x - static_cast<float>(movedX_ + shift.x),
            anchored.y - static_cast<float>(movedY_ + shift.y)};
}

// A texture pixel (column c, row r) of the shifted picture shows what
// (c + shift.x, r - shift.y) showed before.
PixelRect LayerCache::KeptBy(const Shift& shift) const {
    const int left = std::max(0, -shift.x);
    const int right = std::min(width_, width_ - shift.x);
    const int top = std::max(0, shift.y);
    const int bottom = std::min(height_, height_ + shift.y);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::vector<PixelRect> LayerCache::ExposedBy(const Shift& shift) const {
    const PixelRect kept = KeptBy(shift);
    std::vector<PixelRect> strips;
    const auto add = [&](PixelRect strip) {
        if (strip.w > 0 && strip.h > 0) {
            strips.push_back(strip);
        }
    };
    // Whole columns left and right of what is kept, then the rows above and
    // below it between them.
    add({0, 0, kept.x, height_});
    add({kept.x + kept.w, 0, width_ - kept.x - kept.w, height_});
    add({kept.x, 0, kept.w, kept.y});
    add({kept.x, kept.y + kept.h, kept.w, height_ - kept.y - kept.h});
    return strips;
}

SDL_Texture* LayerCache::Move(SDL_Renderer* renderer, const Shift& shift) {
    if (spare_ == nullptr) {
        spare_ = SDL_CreateTexture(renderer, format_, SDL_TEXTUREACCESS_TARGET, width_, height_);
    }
    if (spare_ == nullptr || SDL_SetRenderTarget(renderer, spare_) != 0) {
        valid_ = false;
        return nullptr;
    }
    const PixelRect kept = KeptBy(shift);
    const SDL_Rect to{kept.x, kept.y, kept.w, kept.h};
    const SDL_Rect from{kept.x + shift.x, kept.y - shift.y, kept.w, kept.h};
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture_, &from, &to);
    std::swap(texture_, spare_);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    world_ = WorldAfter(shift);
    movedX_ += shift.x;
    movedY_ += shift.y;
    return texture_;
}

void LayerCache::Blit(SDL_Renderer* renderer, const Rect& view, int viewportX,
                      int viewportY) const {
    const float ppu = signature_.pixelsPerUnit;
    // Measured from the anchor, on the grid the picture was painted on.
    const float anchorTop = anchor_.y + world_.height;
    const SDL_Rect from{static_cast<int>(std::lround((view.x - anchor_.x) * ppu)) - movedX_,
                        static_cast<int>(std::lround((anchorTop - view.YMax()) * ppu)) + movedY_,
                        signature_.viewportWidth, signature_.viewportHeight};
    const SDL_Rect to{viewportX, viewportY, signature_.viewportWidth, signature_.viewportHeight};
    SDL_RenderCopy(renderer, texture_, &from, &to);
}

void LayerCache::BlitScaled(SDL_Renderer* renderer, const Rect& view,
                            const SDL_Rect& viewport) const {
    const float ppu = signature_.pixelsPerUnit;
    const SDL_FRect from{(view.x - world_.x) * ppu, (world_.YMax() - view.YMax()) * ppu,
                         view.width * ppu, view.height * ppu};
    const SDL_Rect source{
        static_cast<int>(std::lround(from.x)), static_cast<int>(std::lround(from.y)),
        static_cast<int>(std::lround(from.w)), static_cast<int>(std::lround(from.h))};
    SDL_RenderCopy(renderer, texture_, &source, &viewport);
}

}  // namespace engine::sdl
