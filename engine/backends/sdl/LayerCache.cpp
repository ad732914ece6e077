/*
 * Holds a layer's picture in a texture larger than the viewport by a margin, so that small pans
 * need only a copy. A picture is painted at once after Begin, or in bands through BeginParts,
 * NextPart and PartPainted while the old one goes on serving. For a larger pan, ShiftTo finds the
 * offset, Move copies what is still right into the spare texture, and the strips from ExposedBy
 * remain to be painted. Origins say where the world's zero point lies in pixels from the left and
 * bottom edges, while texture rectangles count rows from the top.
 */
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
    if (parts_ != nullptr) {
        SDL_DestroyTexture(parts_);
    }
}

bool LayerCache::Serves(const LayerSignature& signature, Vector2 origin) const {
    return valid_ && signature == signature_ && ViewportOn(origin).has_value();
}

bool LayerCache::ServesScaled(const LayerSignature& signature, const Rect& view) const {
    // Takes over the held zoom before comparing, so that a difference in zoom alone does not
    // count. The view must then lie wholly inside the painted world area, as a scaled copy has
    // nothing to show beyond it.
    LayerSignature atOurZoom = signature;
    atOurZoom.pixelsPerUnit = signature_.pixelsPerUnit;
    return valid_ && atOurZoom == signature_ && view.x >= world_.x && view.y >= world_.y &&
           view.XMax() <= world_.XMax() && view.YMax() <= world_.YMax();
}

std::optional<PixelRect> LayerCache::ViewportOn(Vector2 origin) const {
    // The difference of the two origins is the viewport's corner on the texture. With an 800 x 600
    // viewport and a margin of 64 the texture is 928 x 728, and an unmoved view gives 64 and 64.
    // Once origin.x has dropped by 70, left is 134 and 134 + 800 passes 928, so the picture no
    // longer serves.
    const int left = static_cast<int>(std::lround(origin_.x - origin.x));
    const int bottom = static_cast<int>(std::lround(origin_.y - origin.y));
    const int width = signature_.viewportWidth;
    const int height = signature_.viewportHeight;
    if (left < 0 || bottom < 0 || left + width > width_ || bottom + height > height_) {
        return std::nullopt;
    }
    // Turns the distance from the bottom into a row from the top: 728 - 64 - 600 = 64.
    return PixelRect{left, height_ - bottom - height, width, height};
}

Rect LayerCache::AreaOf(Vector2 textureOrigin, int width, int height, float pixelsPerUnit) {
    // The texture's left and bottom edges lie at minus the origin in pixels; dividing by the zoom
    // gives world units. An origin of 200 at 100 pixels a unit puts the left edge at -2.
    return {-textureOrigin.x / pixelsPerUnit, -textureOrigin.y / pixelsPerUnit,
            static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
}

Rect LayerCache::AreaAround(const LayerSignature& signature, Vector2 origin, int margin) {
    const auto shifted = static_cast<float>(margin);
    return AreaOf({origin.x + shifted, origin.y + shifted}, signature.viewportWidth + 2 * margin,
                  signature.viewportHeight + 2 * margin, signature.pixelsPerUnit);
}

bool LayerCache::Parked::Serves(const LayerSignature& wanted, Vector2 at) const {
    if (!(wanted == signature)) {
        return false;
    }
    // As ViewportOn: the viewport lands inside the picture.
    const int left = static_cast<int>(std::lround(origin.x - at.x));
    const int bottom = static_cast<int>(std::lround(origin.y - at.y));
    return left >= 0 && bottom >= 0 && left + signature.viewportWidth <= width &&
           bottom + signature.viewportHeight <= height;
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
    Parked parked{signature_,
                  world_,
                  origin_,
                  width_,
                  height_,
                  format_,
                  std::unique_ptr<SDL_Texture, Parked::TextureDeleter>(texture_)};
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
    // The spare must always match the held texture, because Move swaps the two without comparing
    // sizes or formats. One that does not fit the arriving picture is dropped here.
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
    origin_ = parked.origin;
    partial_ = false;
    valid_ = true;
}

SDL_Texture* LayerCache::Begin(SDL_Renderer* renderer, const LayerSignature& signature,
                               Vector2 origin, int margin, uint32_t format) {
    // Cleared first, so that the early return on a failed texture leaves nothing to serve.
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
    const auto shifted = static_cast<float>(margin);
    // Rounded to whole pixels so that later copies line up with the texture's pixels; the margin
    // moves the zero point right and up by as much as the texture grew on those sides.
    origin_ = {std::round(origin.x) + shifted, std::round(origin.y) + shifted};
    world_ = AreaOf(origin_, width_, height_, signature.pixelsPerUnit);
    signature_ = signature;
    // Set before anything is drawn, so the caller must paint the whole returned texture before the
    // cache is used.
    valid_ = true;
    // Without blending, a copy replaces what lies below, alpha included.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return texture_;
}

SDL_Texture* LayerCache::BeginParts(SDL_Renderer* renderer, const LayerSignature& signature,
                                    Vector2 origin, int margin, uint32_t format) {
    // Only the picture in progress is given up here; the finished one stays valid until the last
    // band is painted.
    painting_ = false;
    const int width = signature.viewportWidth + 2 * margin;
    const int height = signature.viewportHeight + 2 * margin;
    if (parts_ != nullptr &&
        (width != partsWidth_ || height != partsHeight_ || format != partsFormat_)) {
        SDL_DestroyTexture(parts_);
        parts_ = nullptr;
    }
    if (parts_ == nullptr) {
        parts_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
        if (parts_ == nullptr) {
            return nullptr;
        }
        partsWidth_ = width;
        partsHeight_ = height;
        partsFormat_ = format;
    }
    SDL_SetTextureBlendMode(parts_, SDL_BLENDMODE_NONE);
    const auto shifted = static_cast<float>(margin);
    partsOrigin_ = {std::round(origin.x) + shifted, std::round(origin.y) + shifted};
    partsSignature_ = signature;
    rowsPainted_ = 0;
    partsStandIns_ = false;
    painting_ = true;
    return parts_;
}

bool LayerCache::PaintsInParts(const LayerSignature& signature, Vector2 origin) const {
    if (!painting_ || !(signature == partsSignature_)) {
        return false;
    }
    // As ViewportOn, on the picture being painted.
    const int left = static_cast<int>(std::lround(partsOrigin_.x - origin.x));
    const int bottom = static_cast<int>(std::lround(partsOrigin_.y - origin.y));
    return left >= 0 && bottom >= 0 && left + signature.viewportWidth <= partsWidth_ &&
           bottom + signature.viewportHeight <= partsHeight_;
}

PixelRect LayerCache::NextPart(int rows) const {
    // At least one row is asked for, so painting cannot stall on a count of zero. A height of 728
    // in bands of 300 gives 300, 300 and 128 rows, and then an empty part.
    return {0, rowsPainted_, partsWidth_,
            std::clamp(partsHeight_ - rowsPainted_, 0, std::max(1, rows))};
}

bool LayerCache::PartPainted(int rows, bool standIns) {
    rowsPainted_ += std::max(1, rows);
    partsStandIns_ = partsStandIns_ || standIns;
    if (rowsPainted_ < partsHeight_) {
        return false;
    }
    // The picture held until now becomes the spare one when it has the new
    // one's size and format (as a rule), so that the next move makes none.
    const bool alike = width_ == partsWidth_ && height_ == partsHeight_ && format_ == partsFormat_;
    if (spare_ != nullptr && !alike) {
        SDL_DestroyTexture(spare_);
        spare_ = nullptr;
    }
    if (texture_ != nullptr && spare_ == nullptr && alike) {
        spare_ = texture_;
    } else if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    texture_ = parts_;
    parts_ = nullptr;
    width_ = partsWidth_;
    height_ = partsHeight_;
    format_ = partsFormat_;
    origin_ = partsOrigin_;
    world_ = AreaOf(origin_, width_, height_, partsSignature_.pixelsPerUnit);
    signature_ = partsSignature_;
    valid_ = true;
    partial_ = partsStandIns_;
    painting_ = false;
    return true;
}

std::optional<LayerCache::Shift> LayerCache::ShiftTo(const LayerSignature& signature,
                                                     Vector2 origin, int margin) const {
    if (!valid_ || partial_ || !(signature == signature_) || texture_ == nullptr) {
        return std::nullopt;
    }
    const auto shifted = static_cast<float>(margin);
    // The shift that brings the margin back to even on all sides. With a held origin.x of 164, a
    // margin of 100 and a new origin.x of 40, it is 164 - 140 = 24. A shift that leaves no overlap
    // is refused, since nothing could be reused.
    const Shift shift{static_cast<int>(std::lround(origin_.x - (origin.x + shifted))),
                      static_cast<int>(std::lround(origin_.y - (origin.y + shifted)))};
    const PixelRect kept = KeptBy(shift);
    if (kept.w <= 0 || kept.h <= 0) {
        return std::nullopt;
    }
    return shift;
}

Rect LayerCache::WorldAfter(const Shift& shift) const {
    return AreaOf(OriginAfter(shift), width_, height_, signature_.pixelsPerUnit);
}

Vector2 LayerCache::OriginAfter(const Shift& shift) const {
    return {origin_.x - static_cast<float>(shift.x), origin_.y - static_cast<float>(shift.y)};
}

// A texture pixel (column c, row r) of the shifted picture shows what
// (c + shift.x, r - shift.y) showed before.
PixelRect LayerCache::KeptBy(const Shift& shift) const {
    // With shift.x = 24 the columns from 0 to width - 24 are kept and 24 on the right are exposed;
    // with shift.y = 10 the top 10 rows are exposed.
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
    // On success the spare stays the render target, so the caller can paint the exposed strips
    // straight away. On failure the picture is given up, and a new one must be begun.
    if (spare_ == nullptr || SDL_SetRenderTarget(renderer, spare_) != 0) {
        valid_ = false;
        return nullptr;
    }
    const PixelRect kept = KeptBy(shift);
    const SDL_Rect to{kept.x, kept.y, kept.w, kept.h};
    // Source and target are different textures, because SDL cannot copy a texture onto itself
    // while it is the render target.
    const SDL_Rect from{kept.x + shift.x, kept.y - shift.y, kept.w, kept.h};
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture_, &from, &to);
    std::swap(texture_, spare_);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    // Worked out before origin_ changes, because WorldAfter starts from the old origin.
    world_ = WorldAfter(shift);
    origin_ = OriginAfter(shift);
    return texture_;
}

void LayerCache::Blit(SDL_Renderer* renderer, Vector2 origin, int viewportX, int viewportY) const {
    // Draws nothing when the viewport does not fit the picture; signature and validity are for the
    // caller to check through Serves.
    const std::optional<PixelRect> part = ViewportOn(origin);
    if (!part) {
        return;
    }
    const SDL_Rect from{part->x, part->y, part->w, part->h};
    const SDL_Rect to{viewportX, viewportY, part->w, part->h};
    SDL_RenderCopy(renderer, texture_, &from, &to);
}

void LayerCache::BlitScaled(SDL_Renderer* renderer, const Rect& view,
                            const SDL_Rect& viewport) const {
    // The held picture's own zoom, not the one wanted now: the source is measured in its pixels,
    // and SDL stretches it to the viewport. The top row comes from the distance between the upper
    // edges, as world y grows upwards.
    const float ppu = signature_.pixelsPerUnit;
    const SDL_FRect from{(view.x - world_.x) * ppu, (world_.YMax() - view.YMax()) * ppu,
                         view.width * ppu, view.height * ppu};
    const SDL_Rect source{
        static_cast<int>(std::lround(from.x)), static_cast<int>(std::lround(from.y)),
        static_cast<int>(std::lround(from.w)), static_cast<int>(std::lround(from.h))};
    SDL_RenderCopy(renderer, texture_, &source, &viewport);
}

}  // namespace engine::sdl
