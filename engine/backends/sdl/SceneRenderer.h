#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backends/sdl/FrameClip.h"
#include "engine/backends/sdl/FrameSignature.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/backends/sdl/TextRenderer.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/backends/sdl/UiPainter.h"
#include "engine/backends/sdl/WorldPainter.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {
class Scene;
}

namespace engine::sdl {

// Paints a whole frame of a scene into an SDL renderer: the screen is cleared
// to black, every enabled camera (rising depth) paints its viewport (its
// background colour, then the world in isometric depth order), and the
// interfaces go on top. Pictures are read from the content folder.
class SceneRenderer {
public:
    // `outputFormat` is the pixel format of what the renderer draws into (the
    // window's or the offscreen picture's): caches and rasters are made to
    // match it, so that copying them converts no pixels.
    // `keepsPixels`: the output holds its picture from one frame to the next
    // (a software window, an offscreen picture), so a frame that changed in
    // places may be painted only there; otherwise every painted frame is whole.
    // `outputPixels` gives the pixels the renderer paints into when they can
    // be moved in place (a software window's surface, an offscreen picture):
    // a frame whose camera only panned then moves what it shows along and
    // paints only what that leaves to paint.
    SceneRenderer(SDL_Renderer* renderer, const std::filesystem::path& contentFolder,
                  uint32_t outputFormat, bool keepsPixels = false,
                  std::function<SDL_Surface*()> outputPixels = {});

    // Paints the frame; output is the renderer's size in pixels. A picture
    // whose drawn size just changed (a zoom) is drawn scaled from a raster at
    // hand, and made sharp over the next frames within the textures' budget.
    // Returns what the frame drew from stand-ins or left out.
    PaintTally Render(Scene& scene, PixelSize output);
    // Paints the frame with every picture rasterised at its drawn size first,
    // however long that takes (a screenshot).
    PaintTally RenderSharp(Scene& scene, PixelSize output);
    // Paints the frame unless it would show the picture the output holds
    // already: the last frame painted here was complete (no stand-ins, no
    // pictures waiting) and nothing it shows has changed. When only some
    // pictures changed and the output keeps its pixels, only the areas they
    // left and reach are painted. True when it painted.
    bool RenderChanged(Scene& scene, PixelSize output);
    // Before a new scene's first frame, while no frame waits: makes the
    // pictures it shows on every core, within the textures' first budget, so
    // that its first frame can be shown at once. Its frames are held back as
    // usual for what is still missing.
    void Prepare(Scene& scene, PixelSize output);
    // The scene on screen is about to be replaced (a load is under way,
    // behind the loading screen): it makes no pictures for later zooms.
    void SetSceneLeaving(bool leaving) { sceneLeaving_ = leaving; }
    // Whether the last RenderChanged held a new scene's frame back (nothing
    // reached the output): the next frame need not wait for its time.
    bool LastFrameHeldBack() const { return heldBack_; }
    // The areas the last painted frame changed (SDL pixels), or nothing when it
    // painted the whole output.
    const std::optional<std::vector<PixelRect>>& LastChangedAreas() const { return lastAreas_; }
    // Whether the last painted frame moved the output's picture along with a
    // panning camera before painting the areas that left.
    bool LastFrameScrolled() const { return scrolled_; }
    // The output no longer holds the last frame (the window was uncovered or
    // resized, or a screenshot wants a fresh picture).
    void ForgetLastFrame() { shown_.reset(); }
    // Whether the last RenderChanged found the interface other than the frame
    // before (painted or not): a scene whose menus are busy is in use.
    bool LastFrameChangedInterface() const { return interfaceChanged_; }
    // Paints an empty frame (no scene yet).
    void Clear();
    // Lets the caches drop what was not drawn lately. Once per presented frame.
    void EndFrame();

    // Pictures for later zooms are made on threads of their own while frames
    // go on, instead of within each frame's budget (a window: a frame's time
    // is what its player sees; headless frames stay the same from run to run).
    void RasteriseAheadInBackground();

    TextureCache& Textures() { return textures_; }
    TextRenderer& Texts() { return texts_; }
    // Pictures painted in the last frame, world and interface.
    size_t LastWorldCount() const { return worldCount_; }
    size_t LastUiCount() const { return ui_.LastPaintedCount(); }
    // Whether the last camera painted took its floor from its layer cache.
    bool LastCameraUsedLayerCache() const { return world_.LastPaintUsedCache(); }
    void SetLayerCacheEnabled(bool enabled) { world_.SetLayerCacheEnabled(enabled); }
    // See WorldPainter::SetSceneryPartPixels.
    void SetSceneryPartPixels(int64_t pixels) { world_.SetSceneryPartPixels(pixels); }

private:
    PaintTally Paint(Scene& scene, PixelSize output, RasterMode mode);
    // Paints the next band of a scenery picture under way, nothing else.
    void GoOnWithScenery(Scene& scene, PixelSize output);
    // Asks for the pictures of the zooms to come and makes (or, with ahead
    // workers, hands over) what the budget allows, painting nothing.
    void MakeAhead(Scene& scene, PixelSize output);
    // Paints the frame's area (the whole output unless limited) black.
    void ClearArea();
    // Paints again only where the pictures missing from `first` go.
    PaintTally Repaint(Scene& scene, PixelSize output, RasterMode mode, PaintTally first);
    // Whether one camera's viewport holds the frame's whole area.
    bool OneCameraCovers(Scene& scene, PixelSize output) const;
    PaintTally PaintResolved(Scene& scene, PixelSize output, bool sharp,
                             TextureCache::Wait wait = TextureCache::Wait::ForEveryMissingPicture);
    // Paints a held-back frame out of sight: it makes pictures within the
    // budget of a new scene's first frames.
    PaintTally Rehearse(Scene& scene, PixelSize output,
                        TextureCache::Wait wait = TextureCache::Wait::Bounded);
    // Rehearses a new scene's frame; true when it is held back (not whole
    // yet, or this frame made some of it).
    bool HoldBack(Scene& scene, PixelSize output);
    PaintTally PaintAreas(Scene& scene, PixelSize output, const std::vector<PixelRect>& areas);
    // Moves the output's picture along with a pan; false when it cannot.
    bool Scroll(const FrameSignature::Scrolled& scrolled);

    SDL_Renderer* renderer_;
    bool keepsPixels_;
    std::function<SDL_Surface*()> outputPixels_;
    FrameClip clip_;
    TextureCache textures_;
    TextRenderer texts_;
    WorldPainter world_;
    UiPainter ui_;
    size_t worldCount_ = 0;
    std::optional<FrameSignature> shown_;     // what the output holds, if known
    std::optional<FrameSignature> lastSeen_;  // the last frame's, painted or not
    bool interfaceChanged_ = false;
    bool scrolled_ = false;
    std::optional<std::vector<PixelRect>> lastAreas_;
    // The generation of the scene whose first frame the output shows (0: none
    // yet; an address could be reused by the next scene), and how many of a
    // new scene's frames were held back so far.
    uint64_t sceneShown_ = 0;
    int heldFrames_ = 0;
    bool newSceneReady_ = false;  // the last rehearsal found every picture at hand
    bool heldBack_ = false;
    bool sceneLeaving_ = false;
    bool sceneryMissed_ = false;  // the last Paint drew some scenery without its cache
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    std::unique_ptr<SDL_Texture, TextureDeleter> rehearsal_;  // what rehearsals paint into
};

}  // namespace engine::sdl
