#include "engine/backends/sdl/WorldPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/backends/sdl/ScreenMapping.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::sdl {

namespace {

// Pixels painted around the viewport, so a camera that follows someone can
// move a while before the cached floor must be painted again.
constexpr int kCacheMargin = 256;
constexpr int64_t kIdleFramesBeforeFree = 120;

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void WorldPainter::Paint(Scene& scene, const Camera& camera, Vector2 screenSize) {
    const ScreenMapping mapping(static_cast<int>(screenSize.y));
    const SDL_Rect viewport = mapping.ToSdl(camera.PixelRect(screenSize));
    painted_ = 0;
    usedCache_ = false;
    if (viewport.w <= 0 || viewport.h <= 0) {
        return;
    }
    SDL_RenderSetClipRect(renderer_, &viewport);
    const Rect world = camera.WorldRect(screenSize);
    const RenderList& list = scene.System<RenderList>();
    list.Collect(items_, RenderList::View{world.Min(), world.Max()});
    Projection projection;
    projection.pixelsPerUnit = camera.PixelsPerUnit(screenSize);
    projection.origin = camera.WorldToScreenPoint(Vector3{0.0f, 0.0f, 0.0f}, screenSize);
    projection.targetHeight = screenSize.y;

    const LayerSignature signature = SignatureOf(camera, list, projection.pixelsPerUnit, viewport);
    if (cacheEnabled_ && !signature.layers.empty()) {
        auto& slot = caches_[camera.InstanceId()];
        if (!slot) {
            slot = std::make_unique<CameraCache>();
        }
        CameraCache& cache = *slot;
        cache.layers.lastUsed = frame_;
        // A zoom changes the scale every frame: paint directly until it settles.
        const bool settled = cache.lastPixelsPerUnit == projection.pixelsPerUnit;
        cache.lastPixelsPerUnit = projection.pixelsPerUnit;
        usedCache_ = cache.layers.Serves(signature, world) ||
                     (settled && Rebuild(cache, signature, list, world, viewport));
        if (usedCache_) {
            cache.layers.Blit(renderer_, world, viewport.x, viewport.y);
        }
    }
    if (!usedCache_) {
        ClearViewport(viewport, camera.BackgroundColor());
    }
    for (const DrawItem& item : items_) {
        if (!usedCache_ || !IsBackground(item)) {
            PaintItem(item, projection);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

LayerSignature WorldPainter::SignatureOf(const Camera& camera, const RenderList& list,
                                         float pixelsPerUnit, const SDL_Rect& viewport) {
    // Only layers under every sprite can be painted ahead: a figure never
    // goes below them.
    backgroundBelow_ = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
    for (const SpriteRenderer* sprite : list.SpriteRenderers()) {
        if (sprite->IsActiveAndEnabled() && sprite->GetSprite()) {
            backgroundBelow_ =
                std::min(backgroundBelow_, SortKey{sprite->SortingLayer(), sprite->SortingOrder()});
        }
    }
    LayerSignature signature;
    signature.camera = camera.InstanceId();
    signature.pixelsPerUnit = pixelsPerUnit;
    signature.viewportWidth = viewport.w;
    signature.viewportHeight = viewport.h;
    signature.background = camera.BackgroundColor();
    for (const TilemapRenderer* layer : list.TilemapRenderers()) {
        const Tilemap* tilemap = layer->GetTilemap();
        if (tilemap == nullptr || !layer->IsActiveAndEnabled() ||
            SortKey{layer->SortingLayer(), layer->SortingOrder()} >= backgroundBelow_) {
            continue;
        }
        signature.layers.push_back({layer->InstanceId(), tilemap->Version(),
                                    layer->GetTransform().Position(), layer->GetColor()});
    }
    return signature;
}

bool WorldPainter::IsBackground(const DrawItem& item) const {
    return item.tilemapRenderer != nullptr &&
           SortKey{item.key.sortingLayer, item.key.sortingOrder} < backgroundBelow_;
}

bool WorldPainter::Rebuild(CameraCache& cache, const LayerSignature& signature,
                           const RenderList& list, const Rect& view, const SDL_Rect& viewport) {
    SDL_Texture* target = cache.layers.Begin(renderer_, signature, view, kCacheMargin);
    if (target == nullptr || SDL_SetRenderTarget(renderer_, target) != 0) {
        return false;
    }
    const Rect& area = cache.layers.World();
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color background = signature.background;
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g),
                           Channel(background.b), 255);
    SDL_RenderClear(renderer_);
    Projection projection;
    projection.pixelsPerUnit = signature.pixelsPerUnit;
    projection.origin = {-area.x * signature.pixelsPerUnit, -area.y * signature.pixelsPerUnit};
    projection.targetHeight = static_cast<float>(signature.viewportHeight + 2 * kCacheMargin);
    std::vector<DrawItem> items;
    list.Collect(items, RenderList::View{area.Min(), area.Max()});
    const uint64_t incompleteBefore = textures_.IncompleteCount();
    for (const DrawItem& item : items) {
        if (IsBackground(item)) {
            PaintItem(item, projection);
        }
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, &viewport);
    if (textures_.IncompleteCount() != incompleteBefore) {
        // Shown this once, but painted again as soon as every tile is at hand.
        cache.layers.Invalidate();
    }
    return true;
}

void WorldPainter::ClearViewport(const SDL_Rect& viewport, Color background) const {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g),
                           Channel(background.b), 255);
    SDL_RenderFillRect(renderer_, &viewport);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void WorldPainter::EndFrame() {
    ++frame_;
    std::erase_if(caches_, [this](const auto& entry) {
        return frame_ - entry.second->layers.lastUsed > kIdleFramesBeforeFree;
    });
}

void WorldPainter::PaintItem(const DrawItem& item, const Projection& projection) {
    if (item.sprite == nullptr || item.sprite->image.empty() || item.color.a <= 0.0f) {
        return;
    }
    const Sprite& sprite = *item.sprite;
    Vector2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    if (item.spriteRenderer != nullptr) {
        const Transform& transform = item.spriteRenderer->GetTransform();
        scale = transform.LossyScale().XY();
        rotation = transform.Rotation();
    }
    const bool flipX = item.flipX != (scale.x < 0.0f);
    const bool flipY = item.flipY != (scale.y < 0.0f);
    const Vector2 size{sprite.WorldSize().x * std::fabs(scale.x),
                       sprite.WorldSize().y * std::fabs(scale.y)};
    // A mirrored picture turns about its pivot.
    const Vector2 pivot{flipX ? 1.0f - sprite.pivot.x : sprite.pivot.x,
                        flipY ? 1.0f - sprite.pivot.y : sprite.pivot.y};
    const float ppu = projection.pixelsPerUnit;
    const float left = projection.origin.x + (item.position.x - pivot.x * size.x) * ppu;
    const float bottom = projection.origin.y + (item.position.y - pivot.y * size.y) * ppu;
    const float width = size.x * ppu;
    const float height = size.y * ppu;
    const int wantedWidth = static_cast<int>(std::lround(width));
    const int wantedHeight = static_cast<int>(std::lround(height));
    if (wantedWidth <= 0 || wantedHeight <= 0) {
        return;
    }
    const Raster* raster = textures_.Get(sprite.image, wantedWidth, wantedHeight);
    if (raster == nullptr) {
        return;
    }
    // Drawn at the raster's own size whenever it fits: the unscaled copy is the fast one.
    const bool exact = raster->width == wantedWidth && std::abs(raster->height - wantedHeight) <= 1;
    SDL_Rect dest;
    dest.w = exact ? raster->width : wantedWidth;
    dest.h = exact ? raster->height : wantedHeight;
    dest.x = static_cast<int>(std::lround(left));
    dest.y = static_cast<int>(std::lround(projection.targetHeight - bottom)) - dest.h;

    SDL_SetTextureColorMod(raster->texture, Channel(item.color.r), Channel(item.color.g),
                           Channel(item.color.b));
    SDL_SetTextureAlphaMod(raster->texture, Channel(item.color.a));
    if (!flipX && !flipY && rotation == 0.0f) {
        SDL_RenderCopy(renderer_, raster->texture, nullptr, &dest);
    } else {
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        const SDL_Point centre{static_cast<int>(std::lround(pivot.x * dest.w)),
                               static_cast<int>(std::lround((1.0f - pivot.y) * dest.h))};
        // World rotation turns anticlockwise; SDL turns clockwise.
        SDL_RenderCopyEx(renderer_, raster->texture, nullptr, &dest, -rotation, &centre,
                         static_cast<SDL_RendererFlip>(flip));
    }
    ++painted_;
}

}  // namespace engine::sdl
