#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/FrameClip.h"
#include "engine/backends/sdl/LayerCache.h"
#include "engine/backends/sdl/MirroredPictureCache.h"
#include "engine/backends/sdl/ParkedScenery.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawItem.h"

struct SDL_Renderer;

namespace engine {
class Camera;
class RenderList;
class Scene;
}  // namespace engine

namespace engine::sdl {

class TextureCache;
struct Raster;
struct RasterMode;
struct PaintTally;

// Draws what one camera sees of a scene's world: the camera's viewport in its
// background colour, then the scene's tiles and sprites in the render list's
// isometric depth order, clipped to the viewport.
//
// The scenery (background and every tile) is painted once per camera into a
// cache (see LayerCache) while it does not change; a frame then copies it,
// paints each sprite in depth order over it and paints again, clipped to that
// sprite's rectangle, the tiles in front of it. Only the few pixels around
// figures are painted twice, instead of the whole shop every frame.
class WorldPainter {
public:
    // The scenery cache is made in `sceneryFormat` (the output's own, so that
    // copying it to the screen converts nothing). Everything painted on the
    // output stays inside `clip`.
    WorldPainter(SDL_Renderer* renderer, TextureCache& textures, uint32_t sceneryFormat,
                 const FrameClip& clip)
        : renderer_(renderer),
          textures_(textures),
          sceneryFormat_(sceneryFormat),
          clip_(clip),
          mirrored_(renderer) {}

    struct Projection {
        Vector2 origin;  // position of world (0, 0) on the target, y up
        float pixelsPerUnit = 1.0f;
        float targetHeight = 0.0f;
    };
    static Projection ProjectionOf(const Camera& camera, Vector2 screenSize);
    // The output pixels (SDL's, y down) a sprite may cover, whatever raster it
    // is drawn from; nothing when it is not drawn at all.
    static std::optional<PixelRect> Footprint(const DrawItem& item, const Projection& projection);

    // Paints the camera's view; returns what of it was drawn from stand-ins
    // or left out (the scenery ahead of the view does not count).
    PaintTally Paint(Scene& scene, const Camera& camera, Vector2 screenSize, RasterMode mode);
    // Notes for rasterising ahead every picture of the scene at each zoom its
    // virtual cameras hold (a cut from the intro's camera to the player's
    // then finds the pictures sharp at hand, instead of scaling stand-ins of
    // the whole shop and stalling while they are made); keeps them while the
    // scene may still cut to them. The pictures under an AheadPictures object,
    // hidden ones too, are noted at the zooms it names. Call before painting
    // a frame.
    void NoteAhead(Scene& scene, Vector2 screenSize);
    // Keeps at hand the pictures each camera's view would show at its
    // close-ups ahead, and those of the views a camera that revisits views
    // left (placed, not painted: they are made, unpacked and kept as drawn).
    // Call after painting a frame.
    void KeepCloseUpsAtHand(Scene& scene, Vector2 screenSize);
    // Drops the caches of cameras that were not painted lately.
    void EndFrame();
    // A held-back frame (painted out of sight, not presented) counts as a
    // frame for telling a zoom from a held view: a new scene's scenery cache
    // can then be painted before its first frame is shown.
    void EndHeldFrame();
    // Whether the last Paint drew a camera's scenery tile by tile because its
    // cache was not ready (made new, or a zoom not yet settled).
    bool LastPaintMissedCache() const { return missedCache_; }
    void SetLayerCacheEnabled(bool enabled) { cacheEnabled_ = enabled; }
    // A camera's scenery picture of more pixels than this is painted a band
    // of at most this many a frame, over several frames. By default one of
    // up to a megapixel is painted at once, a larger one (a window's of
    // 1280x720 or more) a quarter of a megapixel a frame.
    void SetSceneryPartPixels(int64_t pixels) {
        wholeUpTo_ = std::max<int64_t>(1, pixels);
        partPixels_ = wholeUpTo_;
    }
    // Whether the last frame drew a camera's scenery from another zoom's
    // picture, scaled: the next frame has to paint the view again, still or
    // not, or it would keep the stand-in.
    bool ShowedScaledScenery() const;
    // Whether a camera's scenery picture is being painted in parts. The
    // frames meanwhile paint the view tile by tile, exactly as the picture
    // will show it: a still frame need not be painted again, only go on
    // with the picture.
    bool PaintsSceneryInParts() const;
    // Pictures painted by the last Paint (for tests and the benchmark).
    size_t LastPaintedCount() const { return painted_; }
    bool LastPaintUsedCache() const { return usedCache_; }

private:
    // Where a sprite's picture goes before its raster is known.
    struct Footing {
        Vector2 pivot;  // mirrored when the picture is
        float left = 0.0f;
        float bottom = 0.0f;
        int width = 0;  // the wanted size in pixels
        int height = 0;
        float rotation = 0.0f;
        bool flipX = false;
        bool flipY = false;
    };
    // A rectangle of target pixels (y down), as SDL measures them.
    struct Box {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };
    // Where and how one picture lands on the target.
    struct Placement {
        const Raster* raster = nullptr;
        const std::string* image = nullptr;  // the raster's file
        Box dest;
        Box bounds;               // what it may cover (its turned rectangle for a turned sprite)
        std::optional<Box> part;  // of the drawn picture, the pixels that show
        int centreX = 0;          // the pivot, from the rectangle's corner
        int centreY = 0;
        float rotation = 0.0f;
        bool flipX = false;
        bool flipY = false;
        Color color;
    };
    // Scenery kept for a camera that revisits views: one picture (the view
    // left last) at 1280x720 and at 1920x1080. Going back and forth between
    // two views (the tour and a close-up) always finds the other one kept.
    static constexpr int64_t kParkedSceneryBytes = int64_t{14} << 20;
    // A frame paints a megapixel of floor in about 9 milliseconds here, a
    // quarter of it in about 2 (a 1280x720 window's picture is 1664x1104).
    static constexpr int64_t kWholeSceneryPixels = int64_t{1} << 20;
    static constexpr int64_t kSceneryPartPixels = int64_t{1} << 18;
    struct CameraCache {
        LayerCache layers;
        ParkedScenery parked{kParkedSceneryBytes};  // of a camera that revisits views
        bool revisits = false;
        float pixelsPerUnitThisFrame = 0.0f;
        float pixelsPerUnitLastFrame = 0.0f;
        bool paintedWhole = false;     // the last paint drew no stand-ins
        bool partThisFrame = false;    // a band of a picture in parts was painted
        bool scaledThisFrame = false;  // another zoom's picture stood in, scaled
    };

    bool UseCache(const Scene& scene, const Camera& camera, const RenderList& list,
                  const Rect& view, const SDL_Rect& viewport, const Projection& projection,
                  RasterMode mode);
    std::unique_ptr<CameraCache> CacheOfAGoneCamera(const Scene& scene, int64_t camera);
    // Where world (0, 0) lands from the viewport's lower left corner (y up).
    static Vector2 ViewportOrigin(const Projection& projection, const SDL_Rect& viewport);
    static LayerSignature SignatureOf(const Camera& camera, const RenderList& list,
                                      float pixelsPerUnit, const SDL_Rect& viewport);
    // Keeps the pictures of the items in `world` at hand (see
    // KeepCloseUpsAtHand), making and unpacking what is missing if `make`;
    // false when the time ran out first.
    bool KeepAtHand(const RenderList& list, const Rect& world, const Projection& projection,
                    std::chrono::steady_clock::time_point until, bool make);
    // Takes up a parked picture of the view, parking the one held.
    bool Unpark(CameraCache& cache, const LayerSignature& signature, Vector2 origin);
    // Parks the picture held before one of other tiles replaces it.
    void ParkBefore(CameraCache& cache, const LayerSignature& signature);
    bool Rebuild(CameraCache& cache, const LayerSignature& signature, const RenderList& list,
                 Vector2 origin, const SDL_Rect& viewport, RasterMode mode);
    bool PaintPart(CameraCache& cache, const LayerSignature& signature, Vector2 origin,
                   bool goingOn, const std::vector<Placement>& tiles, const PaintTally& tally,
                   const SDL_Rect& viewport);
    bool Move(CameraCache& cache, const LayerSignature& signature, const LayerCache::Shift& shift,
              const RenderList& list, const SDL_Rect& viewport, RasterMode mode);
    void PaintOverCache(const Projection& projection, const SDL_Rect& viewport, RasterMode mode,
                        PaintTally& tally);
    // Leaves out of the collected items those outside the frame's region.
    void KeepWithin(const Projection& projection, const SDL_Rect& viewport);
    void ClearViewport(const SDL_Rect& viewport, Color background) const;
    static std::optional<Footing> FootingOf(const DrawItem& item, const Projection& projection);
    // What a picture of this size at the footing may cover (its turned square when turned).
    static Box BoundsOf(const Footing& footing, const Projection& projection, int width,
                        int height);
    std::optional<Placement> Place(const DrawItem& item, const Projection& projection,
                                   RasterMode mode, PaintTally& tally);
    void Draw(const Placement& placement);
    void PaintItem(const DrawItem& item, const Projection& projection, RasterMode mode,
                   PaintTally& tally);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    uint32_t sceneryFormat_;
    const FrameClip& clip_;
    MirroredPictureCache mirrored_;
    std::vector<DrawItem> items_;
    std::vector<std::optional<Placement>> placements_;
    std::unordered_map<int64_t, std::unique_ptr<CameraCache>> caches_;
    bool cacheEnabled_ = true;
    int64_t wholeUpTo_ = kWholeSceneryPixels;
    int64_t partPixels_ = kSceneryPartPixels;
    bool usedCache_ = false;
    bool missedCache_ = false;
    size_t painted_ = 0;
    int64_t frame_ = 0;
    int64_t keepViewsLeftCalls_ = 0;  // KeepCloseUpsAtHand calls so far
    std::vector<DrawItem> everything_;
    std::vector<float> zooms_;
    bool aheadDone_ = false;  // every picture noted ahead was at hand
    int64_t aheadCalls_ = 0;  // NoteAhead calls so far, and the one that last noted
    int64_t aheadCall_ = -1;
};

}  // namespace engine::sdl
