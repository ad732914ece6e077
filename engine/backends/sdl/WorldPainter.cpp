#include "engine/backends/sdl/WorldPainter.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/backends/sdl/ScreenMapping.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/render/AheadPictures.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::sdl {

namespace {

// Pixels painted around the viewport, so a camera that follows someone can
// move a while before the cached scenery must be painted again.
constexpr int kCacheMargin = 192;
constexpr int64_t kIdleFramesBeforeFree = 120;
// Pictures made ahead are asked for again this often, well within the
// texture cache's time before it frees an unused raster.
constexpr int64_t kFramesBetweenAheadNotes = 8;
// What keeping a camera's close-ups at hand may add to a frame.
constexpr std::chrono::microseconds kCloseUpsTime{1000};
// A texture not drawn for half a second gives way to its packed pixels: the
// figures of a view a camera left are kept every few frames, which is soon
// enough, instead of walking all of them every frame.
constexpr int64_t kFramesBetweenKeepingViewsLeft = 8;
// Everywhere a camera may go.
constexpr float kWholeWorld = 1.0e6f;

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

bool IsTile(const DrawItem& item) {
    return item.tilemapRenderer != nullptr;
}

template <class B>
SDL_Rect ToSdl(const B& box) {
    return {box.x, box.y, box.w, box.h};
}

// Those of `views` that a virtual camera holds now or has planned.
std::vector<float> HeldOrPlanned(const std::vector<VirtualCamera*>& cameras,
                                 const std::vector<float>& views) {
    std::vector<float> kept;
    for (const float view : views) {
        const bool used = std::any_of(cameras.begin(), cameras.end(), [&](const auto* camera) {
            const std::vector<float>& planned = camera->PlannedFieldsOfView();
            return camera->FieldOfView() == view ||
                   std::find(planned.begin(), planned.end(), view) != planned.end();
        });
        if (used) {
            kept.push_back(view);
        }
    }
    return kept;
}

// Whether a camera holds one of the views now.
bool Held(const std::vector<VirtualCamera*>& cameras, const std::vector<float>& views) {
    return std::any_of(cameras.begin(), cameras.end(), [&](const auto* camera) {
        return std::find(views.begin(), views.end(), camera->FieldOfView()) != views.end();
    });
}

}  // namespace

PaintTally WorldPainter::Paint(Scene& scene, const Camera& camera, Vector2 screenSize,
                               RasterMode mode) {
    const ScreenMapping mapping(static_cast<int>(screenSize.y));
    const SDL_Rect viewport = mapping.ToSdl(camera.PixelRect(screenSize));
    painted_ = 0;
    usedCache_ = false;
    missedCache_ = false;
    PaintTally tally;
    if (viewport.w <= 0 || viewport.h <= 0) {
        return tally;
    }
    if (!clip_.Apply(renderer_, &viewport)) {
        // Outside the part of the frame being repainted; its scenery stays in use.
        if (auto found = caches_.find(camera.InstanceId()); found != caches_.end()) {
            found->second->layers.lastUsed = frame_;
        }
        return tally;
    }
    const Rect world = camera.WorldRect(screenSize);
    const RenderList& list = scene.System<RenderList>();
    const Projection projection = ProjectionOf(camera, screenSize);
    KeepWithin(SeenBy(camera, list, world, projection), viewport);

    usedCache_ = cacheEnabled_ && UseCache(scene, camera, list, world, viewport, projection, mode);
    missedCache_ = missedCache_ && !usedCache_;
    // What the view shows (every tile on screen is placed either way).
    if (usedCache_) {
        PaintOverCache(projection, viewport, mode, tally);
    } else {
        ClearViewport(viewport, camera.BackgroundColor());
        for (const DrawItem& item : items_) {
            PaintItem(item, projection, mode, tally);
        }
    }
    if (auto found = caches_.find(camera.InstanceId()); found != caches_.end()) {
        found->second->paintedWhole = tally.Complete();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    return tally;
}

// Copies the camera's cached scenery into the viewport, painting it first if
// it is missing or out of date. False when the scenery must be painted directly.
bool WorldPainter::UseCache(const Scene& scene, const Camera& camera, const RenderList& list,
                            const Rect& view, const SDL_Rect& viewport,
                            const Projection& projection, RasterMode mode) {
    const float pixelsPerUnit = projection.pixelsPerUnit;
    const Vector2 origin = ViewportOrigin(projection, viewport);
    const LayerSignature signature = SignatureOf(camera, list, pixelsPerUnit, viewport);
    if (signature.layers.empty()) {
        return false;
    }
    missedCache_ = true;  // until it serves
    auto& slot = caches_[camera.InstanceId()];
    if (!slot) {
        slot = CacheOfAGoneCamera(scene, camera.InstanceId());
    }
    CameraCache& cache = *slot;
    cache.layers.lastUsed = frame_;
    cache.revisits = camera.RevisitsViews();
    if (!cache.revisits) {
        cache.parked.Clear();
    }
    // A zoom changes the scale every frame: no new picture until it settles,
    // and until the view has been painted without stand-ins (they would be
    // scaled over a far larger area than the view). This also leaves the
    // first frame of a scene, busy with new pictures, to paint only what it
    // shows. A sharp frame takes no stand-ins at all.
    const bool sharp = mode.sharp;
    const bool settled =
        cache.pixelsPerUnitLastFrame == pixelsPerUnit && (sharp || cache.paintedWhole);
    cache.pixelsPerUnitThisFrame = pixelsPerUnit;
    // A picture painted with stand-ins serves until the textures have
    // caught up with their backlog (painting it again every frame would
    // cost as much as not caching at all).
    const bool current = (cache.layers.Serves(signature, origin) &&
                          !(cache.layers.Partial() && (sharp || !textures_.HasBacklog()))) ||
                         Unpark(cache, signature, origin);
    if (current) {
        // The picture held serves: one under way for another view is not needed.
        cache.layers.StopParts();
    }
    if (current || (settled && Rebuild(cache, signature, list, origin, viewport, mode)) ||
        (!sharp && cache.layers.Serves(signature, origin))) {
        cache.layers.Blit(renderer_, origin, viewport.x, viewport.y);
        return true;
    }
    // Just zoomed: the scenery of the old zoom, scaled, is one copy instead
    // of every floor tile scaled on its own.
    // Not while the new zoom's own picture is under way: the view is then
    // painted as it is, not as a scaled stand-in.
    if (!sharp && !cache.layers.PaintsInParts(signature, origin) &&
        cache.layers.ServesScaled(signature, view)) {
        cache.layers.BlitScaled(renderer_, view, viewport);
        cache.scaledThisFrame = true;
        return true;
    }
    return false;
}

// A new scene's camera takes over the cache of one the scene no longer has
// (the old scene's, of the same size as a rule): its textures are painted
// over instead of freed and made anew, megabytes the system would hand out
// again page by page in the new scene's first frames.
std::unique_ptr<WorldPainter::CameraCache> WorldPainter::CacheOfAGoneCamera(const Scene& scene,
                                                                            int64_t camera) {
    const std::vector<Camera*> cameras = Camera::SceneCameras(scene);
    const auto gone = std::find_if(caches_.begin(), caches_.end(), [&](const auto& entry) {
        return entry.first != camera && entry.second &&
               std::none_of(cameras.begin(), cameras.end(),
                            [&](const Camera* kept) { return kept->InstanceId() == entry.first; });
    });
    if (gone == caches_.end()) {
        return std::make_unique<CameraCache>();
    }
    std::unique_ptr<CameraCache> cache = std::move(gone->second);
    caches_.erase(gone);
    cache->layers.Invalidate();
    cache->pixelsPerUnitThisFrame = 0.0f;
    cache->pixelsPerUnitLastFrame = 0.0f;
    cache->paintedWhole = false;
    return cache;
}

LayerSignature WorldPainter::SignatureOf(const Camera& camera, const RenderList& list,
                                         float pixelsPerUnit, const SDL_Rect& viewport) {
    LayerSignature signature;
    signature.camera = camera.InstanceId();
    signature.pixelsPerUnit = pixelsPerUnit;
    signature.viewportWidth = viewport.w;
    signature.viewportHeight = viewport.h;
    signature.background = camera.BackgroundColor();
    for (const TilemapRenderer* layer : list.TilemapRenderers()) {
        const Tilemap* tilemap = layer->GetTilemap();
        if (tilemap != nullptr && layer->IsActiveAndEnabled()) {
            signature.layers.push_back({layer->InstanceId(), tilemap->Version(),
                                        layer->GetTransform().Position(), layer->GetColor()});
        }
    }
    return signature;
}

bool WorldPainter::Unpark(CameraCache& cache, const LayerSignature& signature, Vector2 origin) {
    std::optional<LayerCache::Parked> parked = cache.parked.Take(signature, origin);
    if (!parked) {
        return false;
    }
    ParkBefore(cache, signature);
    cache.layers.Unpark(std::move(*parked));
    return true;
}

// Only a picture of the same tiles can serve again: a view left (another
// zoom, another place), not a floor that changed.
void WorldPainter::ParkBefore(CameraCache& cache, const LayerSignature& signature) {
    if (!cache.revisits || !(cache.layers.Signature().layers == signature.layers)) {
        return;
    }
    if (std::optional<LayerCache::Parked> parked = cache.layers.Park()) {
        cache.parked.Put(std::move(*parked));
    }
}

bool WorldPainter::Rebuild(CameraCache& cache, const LayerSignature& signature,
                           const RenderList& list, Vector2 origin, const SDL_Rect& viewport,
                           RasterMode mode) {
    if (const std::optional<LayerCache::Shift> shift =
            cache.layers.ShiftTo(signature, origin, kCacheMargin)) {
        return Move(cache, signature, *shift, list, viewport, mode);
    }
    // A picture under way in parts goes on from where it stands while the
    // view lies in it.
    const bool goingOn = cache.layers.PaintsInParts(signature, origin);
    const auto margin = static_cast<float>(kCacheMargin);
    const Vector2 textureOrigin =
        goingOn ? cache.layers.PartsOrigin() : Vector2{origin.x + margin, origin.y + margin};
    const Rect area = LayerCache::AreaAround(
        signature, {textureOrigin.x - margin, textureOrigin.y - margin}, kCacheMargin);
    Projection projection;
    projection.pixelsPerUnit = signature.pixelsPerUnit;
    projection.origin = textureOrigin;
    projection.targetHeight = static_cast<float>(signature.viewportHeight + 2 * kCacheMargin);
    std::vector<DrawItem> items;
    list.Collect(items, RenderList::View{area.Min(), area.Max()});
    // Tiles on screen are asked for again by the sprites' pass; these wait.
    RasterMode ahead = mode;
    ahead.offScreen = true;
    // Every tile is placed first: while one is still to be made (a new
    // scene's first frames), the cache waits for it instead of being painted
    // with a hole now and all over again next frame.
    PaintTally tally;
    std::vector<Placement> tiles;
    for (const DrawItem& item : items) {
        if (IsTile(item)) {
            if (const std::optional<Placement> placement = Place(item, projection, ahead, tally)) {
                tiles.push_back(*placement);
            }
        }
    }
    if (tally.missing > 0) {
        return false;
    }
    const int64_t pixels = int64_t{signature.viewportWidth + 2 * kCacheMargin} *
                           int64_t{signature.viewportHeight + 2 * kCacheMargin};
    if (pixels > wholeUpTo_) {
        return PaintPart(cache, signature, origin, goingOn, tiles, tally, viewport);
    }
    ParkBefore(cache, signature);
    // Back to where the frame is painted, which need not be the output (a
    // rehearsed frame).
    SDL_Texture* const frameTarget = SDL_GetRenderTarget(renderer_);
    SDL_Texture* target =
        cache.layers.Begin(renderer_, signature, origin, kCacheMargin, sceneryFormat_);
    if (target == nullptr || SDL_SetRenderTarget(renderer_, target) != 0) {
        return false;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color background = signature.background;
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g),
                           Channel(background.b), 255);
    SDL_RenderClear(renderer_);
    for (const Placement& tile : tiles) {
        Draw(tile);
    }
    SDL_SetRenderTarget(renderer_, frameTarget);
    clip_.Apply(renderer_, &viewport);
    if (tally.standIns > 0) {
        cache.layers.MarkPartial();
    }
    return true;
}

// A picture larger than a frame should paint at once (a large window's)
// is painted a band of rows a frame, each band cleared and then every tile
// reaching into it drawn clipped to it, as a whole paint would; meanwhile
// the frames paint the view tile by tile.
bool WorldPainter::PaintPart(CameraCache& cache, const LayerSignature& signature, Vector2 origin,
                             bool goingOn, const std::vector<Placement>& tiles,
                             const PaintTally& tally, const SDL_Rect& viewport) {
    if (cache.partThisFrame) {
        return false;
    }
    SDL_Texture* const frameTarget = SDL_GetRenderTarget(renderer_);
    SDL_Texture* const target = goingOn ? cache.layers.PartsTarget()
                                        : cache.layers.BeginParts(renderer_, signature, origin,
                                                                  kCacheMargin, sceneryFormat_);
    if (target == nullptr || SDL_SetRenderTarget(renderer_, target) != 0) {
        return false;
    }
    const int width = signature.viewportWidth + 2 * kCacheMargin;
    const int rows = static_cast<int>(std::max<int64_t>(1, partPixels_ / width));
    const PixelRect band = cache.layers.NextPart(rows);
    const SDL_Rect rect{band.x, band.y, band.w, band.h};
    SDL_RenderSetClipRect(renderer_, &rect);
    const Color background = signature.background;
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g),
                           Channel(background.b), 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Placement& tile : tiles) {
        const SDL_Rect bounds = ToSdl(tile.bounds);
        if (SDL_HasIntersection(&bounds, &rect)) {
            Draw(tile);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, frameTarget);
    clip_.Apply(renderer_, &viewport);
    cache.partThisFrame = true;
    const bool last = band.y + band.h >= signature.viewportHeight + 2 * kCacheMargin;
    if (last) {
        // The picture it replaces may be one to come back to.
        ParkBefore(cache, signature);
    }
    return cache.layers.PartPainted(band.h, tally.standIns > 0);
}

// A panning camera's picture moves with it: what both areas show is copied,
// and only the strips coming into the picture are painted, each cleared and
// then every tile reaching into it drawn clipped to it (tiles overlap their
// neighbours, so a strip's pixels come out as a whole paint's would). The
// same rules as for a whole paint hold: no strip while a tile is missing.
bool WorldPainter::Move(CameraCache& cache, const LayerSignature& signature,
                        const LayerCache::Shift& shift, const RenderList& list,
                        const SDL_Rect& viewport, RasterMode mode) {
    const float ppu = signature.pixelsPerUnit;
    const Rect area = cache.layers.WorldAfter(shift);
    const int height = signature.viewportHeight + 2 * kCacheMargin;
    Projection projection;
    projection.pixelsPerUnit = ppu;
    projection.origin = cache.layers.OriginAfter(shift);
    projection.targetHeight = static_cast<float>(height);
    RasterMode ahead = mode;
    ahead.offScreen = true;
    PaintTally tally;
    struct Strip {
        SDL_Rect rect;
        std::vector<Placement> tiles;
    };
    std::vector<Strip> strips;
    std::vector<DrawItem> items;
    for (const PixelRect& exposed : cache.layers.ExposedBy(shift)) {
        Strip& strip = strips.emplace_back();
        strip.rect = {exposed.x, exposed.y, exposed.w, exposed.h};
        // A pixel wider on every side than the strip: which tiles reach
        // into it is decided by their placed rectangles.
        const float pad = 2.0f;
        const Vector2 min{
            area.x + (static_cast<float>(exposed.x) - pad) / ppu,
            area.y + (static_cast<float>(height - exposed.y - exposed.h) - pad) / ppu};
        const Vector2 max{area.x + (static_cast<float>(exposed.x + exposed.w) + pad) / ppu,
                          area.y + (static_cast<float>(height - exposed.y) + pad) / ppu};
        list.Collect(items, RenderList::View{min, max});
        for (const DrawItem& item : items) {
            if (!IsTile(item)) {
                continue;
            }
            if (const std::optional<Placement> placement = Place(item, projection, ahead, tally)) {
                const SDL_Rect bounds = ToSdl(placement->bounds);
                if (SDL_HasIntersection(&bounds, &strip.rect)) {
                    strip.tiles.push_back(*placement);
                }
            }
        }
    }
    if (tally.missing > 0) {
        return false;
    }
    SDL_Texture* const frameTarget = SDL_GetRenderTarget(renderer_);
    const bool moved = cache.layers.Move(renderer_, shift) != nullptr;
    if (moved) {
        const Color background = signature.background;
        SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g),
                               Channel(background.b), 255);
        for (const Strip& strip : strips) {
            SDL_RenderSetClipRect(renderer_, &strip.rect);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &strip.rect);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            for (const Placement& tile : strip.tiles) {
                Draw(tile);
            }
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_SetRenderTarget(renderer_, frameTarget);
    clip_.Apply(renderer_, &viewport);
    if (tally.standIns > 0) {
        cache.layers.MarkPartial();
    }
    return moved;
}

// Over the cached scenery, each sprite in depth order, and after it again
// the tiles in front of it, clipped to its rectangle. (Where such a tile has
// soft edges over the sprite's transparent pixels they are blended twice:
// too little to see, and confined to the sprite's rectangle.)
void WorldPainter::PaintOverCache(const Projection& projection, const SDL_Rect& viewport,
                                  RasterMode mode, PaintTally& tally) {
    placements_.clear();
    for (const DrawItem& item : items_) {
        placements_.push_back(IsTile(item) ? Place(item, projection, mode, tally) : std::nullopt);
    }
    for (size_t i = 0; i < items_.size(); ++i) {
        if (IsTile(items_[i])) {
            continue;
        }
        const std::optional<Placement> sprite = Place(items_[i], projection, mode, tally);
        if (!sprite) {
            continue;
        }
        Draw(*sprite);
        const SDL_Rect bounds = ToSdl(sprite->bounds);
        SDL_Rect region;
        if (!SDL_IntersectRect(&bounds, &viewport, &region)) {
            continue;
        }
        bool clipped = false;
        for (size_t j = i + 1; j < items_.size(); ++j) {
            if (!placements_[j]) {
                continue;
            }
            const SDL_Rect tile = ToSdl(placements_[j]->bounds);
            if (!SDL_HasIntersection(&tile, &region)) {
                continue;
            }
            if (!clipped) {
                if (!clip_.Apply(renderer_, &region)) {
                    break;
                }
                clipped = true;
            }
            Draw(*placements_[j]);
        }
        if (clipped) {
            clip_.Apply(renderer_, &viewport);
        }
    }
}

const WorldPainter::Seen& WorldPainter::SeenBy(const Camera& camera, const RenderList& list,
                                               const Rect& world, const Projection& projection) {
    for (const Seen& seen : seen_) {
        if (seen.camera == camera.InstanceId()) {
            return seen;
        }
    }
    Seen& seen = seen_.emplace_back();
    seen.camera = camera.InstanceId();
    list.Collect(seen.items, RenderList::View{world.Min(), world.Max()});
    seen.covers.reserve(seen.items.size());
    for (const DrawItem& item : seen.items) {
        seen.covers.push_back(Footprint(item, projection));
    }
    return seen;
}

// A frame painted in places paints only what reaches into the place at
// hand (everything else would be clipped away): a pass over a small area
// costs next to nothing.
void WorldPainter::KeepWithin(const Seen& seen, const SDL_Rect& viewport) {
    items_.clear();
    const std::optional<PixelRect>& region = clip_.Region();
    if (!region) {
        items_ = seen.items;
        return;
    }
    const SDL_Rect wanted = ToSdl(*region);
    SDL_Rect area;
    if (!SDL_IntersectRect(&wanted, &viewport, &area)) {
        return;
    }
    for (size_t i = 0; i < seen.items.size(); ++i) {
        const std::optional<PixelRect>& covers = seen.covers[i];
        if (!covers) {
            continue;
        }
        const SDL_Rect rect = ToSdl(*covers);
        if (SDL_HasIntersection(&rect, &area)) {
            items_.push_back(seen.items[i]);
        }
    }
}

void WorldPainter::ClearViewport(const SDL_Rect& viewport, Color background) const {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g),
                           Channel(background.b), 255);
    SDL_RenderFillRect(renderer_, &viewport);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void WorldPainter::NoteAhead(Scene& scene, const std::vector<Camera*>& cameras,
                             Vector2 screenSize) {
    // Counted in calls, not painted frames: still frames call too, and a
    // plan made while the picture stands still is seen within a few.
    ++aheadCalls_;
    if (aheadDone_ && aheadCall_ >= 0 && aheadCalls_ - aheadCall_ < kFramesBetweenAheadNotes) {
        return;
    }
    aheadCall_ = aheadCalls_;
    aheadDone_ = true;
    const std::vector<VirtualCamera*> virtualCameras = scene.FindComponents<VirtualCamera>(true);
    // The zooms (pixels per world unit) of the given fields of view, or of
    // every field of view the virtual cameras hold or plan.
    const auto zoomsOf = [&](const std::vector<float>* fieldsOfView) {
        zooms_.clear();
        for (const VirtualCamera* virtualCamera : virtualCameras) {
            std::vector<float> views;
            if (fieldsOfView != nullptr) {
                views = *fieldsOfView;
            } else {
                views = virtualCamera->PlannedFieldsOfView();
                views.push_back(virtualCamera->FieldOfView());
            }
            for (const float view : views) {
                const float height =
                    Camera::VisibleHeightFor(view, virtualCamera->CameraDistance());
                for (const Camera* camera : cameras) {
                    const float pixels = camera->PixelRect(screenSize).height;
                    if (height > 0.0f && pixels > 0.0f &&
                        std::find(zooms_.begin(), zooms_.end(), pixels / height) == zooms_.end()) {
                        zooms_.push_back(pixels / height);
                    }
                }
            }
        }
    };
    RasterMode ahead;
    ahead.deferred = true;
    ahead.ahead = true;
    const auto note = [&] {
        for (const float zoom : zooms_) {
            Projection projection;
            projection.pixelsPerUnit = zoom;
            for (const DrawItem& item : everything_) {
                if (const std::optional<Footing> footing = FootingOf(item, projection)) {
                    const RasterLookup lookup =
                        textures_.Find(item.sprite->image, footing->width, footing->height, ahead);
                    aheadDone_ = aheadDone_ && lookup.fit != RasterFit::Missing;
                }
            }
        }
    };
    zoomsOf(nullptr);
    if (zooms_.empty()) {
        return;
    }
    scene.System<RenderList>().Collect(
        everything_, RenderList::View{{-kWholeWorld, -kWholeWorld}, {kWholeWorld, kWholeWorld}});
    note();
    for (const AheadPictures* pictures : scene.FindComponents<AheadPictures>()) {
        // A set named for views the cameras neither hold nor plan (a
        // showroom's close-up while the tour rides on) waits until one
        // does: following its hidden figures' every step at a view nobody
        // is going to cut to would rasterise all the time.
        const std::vector<float> views = HeldOrPlanned(virtualCameras, pictures->fieldsOfView);
        if (!pictures->fieldsOfView.empty() && views.empty()) {
            continue;
        }
        everything_.clear();
        pictures->Collect(everything_, Held(virtualCameras, views));
        zoomsOf(views.empty() ? nullptr : &views);
        note();
    }
}

// Unpacking is spread over frames: the pass stops after its time, and the
// next frame, finding the first pictures unpacked, goes further.
void WorldPainter::KeepCloseUpsAtHand(Scene& scene, const std::vector<Camera*>& cameras,
                                      Vector2 screenSize) {
    const RenderList& list = scene.System<RenderList>();
    const auto until = std::chrono::steady_clock::now() + kCloseUpsTime;
    const bool keepViewsLeft = keepViewsLeftCalls_++ % kFramesBetweenKeepingViewsLeft == 0;
    bool inTime = true;
    for (Camera* camera : cameras) {
        const float fieldOfView = camera->FieldOfView();
        for (const float closeUp : camera->CloseUpsAhead()) {
            if (!inTime) {
                break;
            }
            if (closeUp == fieldOfView) {
                continue;
            }
            // The camera as it would stand after the cut, for the moment.
            camera->SetFieldOfView(closeUp);
            const Rect world = camera->WorldRect(screenSize);
            const Projection projection = ProjectionOf(*camera, screenSize);
            camera->SetFieldOfView(fieldOfView);
            inTime = KeepAtHand(list, world, projection, until, true);
        }
        // The cut back to a view left (the tour, from a prize's close-up)
        // finds its figures as it left them, not packed away meanwhile:
        // none that it did not have is made or unpacked for it. Only marking
        // them kept, this pass has no time limit: cut short, it would start
        // again from the first figure each time and never reach the last
        // ones on a slow machine, nor run at all while the close-ups took
        // the frame's share.
        const auto cache = caches_.find(camera->InstanceId());
        if (!keepViewsLeft || cache == caches_.end() || !cache->second->revisits) {
            continue;
        }
        for (const LayerCache::Parked& parked : cache->second->parked.Pictures()) {
            Projection projection;
            projection.pixelsPerUnit = parked.signature.pixelsPerUnit;
            KeepAtHand(list, parked.world, projection, std::chrono::steady_clock::time_point::max(),
                       false);
        }
    }
}

bool WorldPainter::KeepAtHand(const RenderList& list, const Rect& world,
                              const Projection& projection,
                              std::chrono::steady_clock::time_point until, bool make) {
    list.Collect(items_, RenderList::View{world.Min(), world.Max()});
    for (const DrawItem& item : items_) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        if (!make) {
            PaintTally kept;
            Place(item, projection, {.keep = true}, kept);
            continue;
        }
        // A picture not made yet is only noted ahead (made behind the
        // frames); one made is unpacked and kept as drawn.
        PaintTally made;
        Place(item, projection, {.ahead = true}, made);
        if (made.missing == 0) {
            PaintTally kept;
            Place(item, projection, {.deferred = true, .offScreen = true}, kept);
        }
    }
    return true;
}

void WorldPainter::EndHeldFrame() {
    for (auto& [camera, cache] : caches_) {
        cache->pixelsPerUnitLastFrame = cache->pixelsPerUnitThisFrame;
        cache->partThisFrame = false;
        cache->scaledThisFrame = false;
    }
}

bool WorldPainter::ShowedScaledScenery() const {
    return std::any_of(caches_.begin(), caches_.end(), [](const auto& entry) {
        return entry.second && entry.second->scaledThisFrame;
    });
}

bool WorldPainter::PaintsSceneryInParts() const {
    return std::any_of(caches_.begin(), caches_.end(), [](const auto& entry) {
        return entry.second && entry.second->layers.PaintingInParts();
    });
}

void WorldPainter::EndFrame() {
    ++frame_;
    mirrored_.EndFrame();
    EndHeldFrame();
    std::erase_if(caches_, [this](const auto& entry) {
        return frame_ - entry.second->layers.lastUsed > kIdleFramesBeforeFree;
    });
}

void WorldPainter::PaintItem(const DrawItem& item, const Projection& projection, RasterMode mode,
                             PaintTally& tally) {
    if (const std::optional<Placement> placement = Place(item, projection, mode, tally)) {
        Draw(*placement);
    }
}

std::optional<WorldPainter::Footing> WorldPainter::FootingOf(const DrawItem& item,
                                                             const Projection& projection) {
    if (item.sprite == nullptr || item.sprite->image.empty() || item.color.a <= 0.0f) {
        return std::nullopt;
    }
    const Sprite& sprite = *item.sprite;
    Vector2 scale{1.0f, 1.0f};
    Footing footing;
    if (item.spriteRenderer != nullptr) {
        const Transform& transform = item.spriteRenderer->GetTransform();
        scale = transform.LossyScale().XY();
        footing.rotation = transform.Rotation();
    }
    footing.flipX = item.flipX != (scale.x < 0.0f);
    footing.flipY = item.flipY != (scale.y < 0.0f);
    const Vector2 size{sprite.WorldSize().x * std::fabs(scale.x),
                       sprite.WorldSize().y * std::fabs(scale.y)};
    // A mirrored picture turns about its pivot.
    footing.pivot = {footing.flipX ? 1.0f - sprite.pivot.x : sprite.pivot.x,
                     footing.flipY ? 1.0f - sprite.pivot.y : sprite.pivot.y};
    const float ppu = projection.pixelsPerUnit;
    footing.left = projection.origin.x + (item.position.x - footing.pivot.x * size.x) * ppu;
    footing.bottom = projection.origin.y + (item.position.y - footing.pivot.y * size.y) * ppu;
    footing.width = static_cast<int>(std::lround(size.x * ppu));
    footing.height = static_cast<int>(std::lround(size.y * ppu));
    if (footing.width <= 0 || footing.height <= 0) {
        return std::nullopt;
    }
    return footing;
}

WorldPainter::Box WorldPainter::BoundsOf(const Footing& footing, const Projection& projection,
                                         int width, int height) {
    Box dest;
    dest.w = width;
    dest.h = height;
    dest.x = static_cast<int>(std::lround(footing.left));
    dest.y = static_cast<int>(std::lround(projection.targetHeight - footing.bottom)) - dest.h;
    if (footing.rotation == 0.0f) {
        return dest;
    }
    // Turned about its pivot, it stays within this square.
    const int centreX = static_cast<int>(std::lround(footing.pivot.x * dest.w));
    const int centreY = static_cast<int>(std::lround((1.0f - footing.pivot.y) * dest.h));
    const int reach = static_cast<int>(std::ceil(std::hypot(dest.w, dest.h)));
    return {dest.x + centreX - reach, dest.y + centreY - reach, 2 * reach, 2 * reach};
}

WorldPainter::Projection WorldPainter::ProjectionOf(const Camera& camera, Vector2 screenSize) {
    Projection projection;
    projection.pixelsPerUnit = camera.PixelsPerUnit(screenSize);
    // On whole pixels: a camera that pans moves every picture by the same
    // whole number of pixels, scenery and sprites alike, so what the output
    // shows can be moved along instead of painted again.
    const Vector2 origin = camera.WorldToScreenPoint(Vector3{0.0f, 0.0f, 0.0f}, screenSize);
    projection.origin = {std::round(origin.x), std::round(origin.y)};
    projection.targetHeight = screenSize.y;
    return projection;
}

Vector2 WorldPainter::ViewportOrigin(const Projection& projection, const SDL_Rect& viewport) {
    const auto bottom = static_cast<float>(viewport.y + viewport.h);
    return {projection.origin.x - static_cast<float>(viewport.x),
            projection.origin.y - (projection.targetHeight - bottom)};
}

std::optional<PixelRect> WorldPainter::Footprint(const DrawItem& item,
                                                 const Projection& projection) {
    const std::optional<Footing> footing = FootingOf(item, projection);
    if (!footing) {
        return std::nullopt;
    }
    // The raster may be a pixel taller than wanted.
    const Box box = BoundsOf(*footing, projection, footing->width, footing->height + 1);
    return PixelRect{box.x - 1, box.y - 2, box.w + 2, box.h + 3};
}

std::optional<WorldPainter::Placement> WorldPainter::Place(const DrawItem& item,
                                                           const Projection& projection,
                                                           RasterMode mode, PaintTally& tally) {
    const std::optional<Footing> footing = FootingOf(item, projection);
    if (!footing) {
        return std::nullopt;
    }
    Placement placement;
    placement.color = item.color;
    placement.rotation = footing->rotation;
    placement.flipX = footing->flipX;
    placement.flipY = footing->flipY;
    const int wantedWidth = footing->width;
    const int wantedHeight = footing->height;
    const RasterLookup lookup = textures_.Find(item.sprite->image, wantedWidth, wantedHeight, mode);
    tally.Add(lookup);
    placement.raster = lookup.raster;
    placement.image = &item.sprite->image;
    if (placement.raster == nullptr) {
        return std::nullopt;
    }
    // Drawn at the raster's own size whenever it fits: the unscaled copy is the fast one.
    const Raster& raster = *placement.raster;
    const bool exact = raster.width == wantedWidth && std::abs(raster.height - wantedHeight) <= 1;
    Box& dest = placement.dest;
    dest.w = exact ? raster.width : wantedWidth;
    dest.h = exact ? raster.height : wantedHeight;
    dest.x = static_cast<int>(std::lround(footing->left));
    dest.y = static_cast<int>(std::lround(projection.targetHeight - footing->bottom)) - dest.h;
    placement.centreX = static_cast<int>(std::lround(footing->pivot.x * dest.w));
    placement.centreY = static_cast<int>(std::lround((1.0f - footing->pivot.y) * dest.h));
    placement.bounds = BoundsOf(*footing, projection, dest.w, dest.h);
    if (exact && placement.rotation == 0.0f && raster.content) {
        // Only the pixels that show are copied, and only they are covered
        // again by the scenery in front.
        PixelRect part = *raster.content;
        if (placement.flipX) {
            part.x = raster.width - part.x - part.w;
        }
        if (placement.flipY) {
            part.y = raster.height - part.y - part.h;
        }
        placement.part = Box{part.x, part.y, part.w, part.h};
        placement.bounds = {dest.x + part.x, dest.y + part.y, part.w, part.h};
    }
    return placement;
}

void WorldPainter::Draw(const Placement& placement) {
    SDL_Texture* texture = placement.raster->texture;
    bool flipX = placement.flipX;
    bool flipY = placement.flipY;
    if ((flipX || flipY) && placement.image != nullptr) {
        if (SDL_Texture* mirrored =
                mirrored_.Find(*placement.image, *placement.raster, flipX, flipY)) {
            texture = mirrored;
            flipX = false;
            flipY = false;
        }
    }
    const Color color = placement.color;
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    const SDL_Rect dest = ToSdl(placement.dest);
    if (!flipX && !flipY && placement.rotation == 0.0f && placement.part) {
        const SDL_Rect from = ToSdl(*placement.part);
        const SDL_Rect to{dest.x + from.x, dest.y + from.y, from.w, from.h};
        if (from.w > 0 && from.h > 0) {
            SDL_RenderCopy(renderer_, texture, &from, &to);
        }
    } else if (!flipX && !flipY && placement.rotation == 0.0f) {
        SDL_RenderCopy(renderer_, texture, nullptr, &dest);
    } else {
        const SDL_Point centre{placement.centreX, placement.centreY};
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        // World rotation turns anticlockwise; SDL turns clockwise.
        SDL_RenderCopyEx(renderer_, texture, nullptr, &dest, -placement.rotation, &centre,
                         static_cast<SDL_RendererFlip>(flip));
    }
    ++painted_;
}

}  // namespace engine::sdl
