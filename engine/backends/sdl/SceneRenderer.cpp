#include "engine/backends/sdl/SceneRenderer.h"

#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/backends/sdl/PixelRects.h"
#include "engine/backends/sdl/ScreenMapping.h"
#include "engine/backends/sdl/ScrollPixels.h"
#include "engine/backends/sdl/ThreadedAheadWorkers.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"

namespace engine::sdl {

namespace {

// Threads that make pictures ahead beside the frames' own raster threads: a
// few, since the machine runs the game too.
constexpr size_t kAheadThreads = 2;
// A new scene is shown after this many frames at the latest, whole or not.
constexpr int kMostHeldFrames = 12;
// Pictures made in a frame after it was painted are painted again each in
// its own place up to this many; more, in the one rectangle around them all.
constexpr size_t kMostRepaintAreas = 4;
// Rehearsals before a scene's first frame, at most.
constexpr int kPreparePasses = 2;

// The output's format if the renderer can paint into a texture of it (the
// scenery cache is opaque), else one every renderer can.
uint32_t SceneryFormat(SDL_Renderer* renderer, uint32_t output) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (info.texture_formats[i] == output) {
                return output;
            }
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

// Pictures with transparency in the byte order of an opaque output (a
// window), so that blending them needs no reordering of channels. Into a
// picture with transparency of its own (a screenshot) they keep the bytes
// the rasteriser writes, and screenshots stay what they have always been.
uint32_t RasterFormat(uint32_t output) {
    switch (output) {
        case SDL_PIXELFORMAT_RGB888:
            return SDL_PIXELFORMAT_ARGB8888;
        case SDL_PIXELFORMAT_BGR888:
            return SDL_PIXELFORMAT_ABGR8888;
        default:
            return SDL_PIXELFORMAT_UNKNOWN;
    }
}

Vector2 ScreenOf(PixelSize output) {
    return {static_cast<float>(output.width), static_cast<float>(output.height)};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const std::filesystem::path& contentFolder,
                             uint32_t outputFormat, bool keepsPixels,
                             std::function<SDL_Surface*()> outputPixels)
    : renderer_(renderer),
      keepsPixels_(keepsPixels),
      outputPixels_(std::move(outputPixels)),
      textures_(renderer, RasterFormat(outputFormat)),
      texts_(renderer),
      world_(renderer, textures_, SceneryFormat(renderer, outputFormat), clip_),
      ui_(renderer, textures_, texts_, clip_) {
    textures_.SetRoot(contentFolder);
    ui_.SetContentFolder(contentFolder.string());
}

void SceneRenderer::RasteriseAheadInBackground() {
    textures_.SetAheadWorkers(std::make_unique<ThreadedAheadWorkers>(kAheadThreads));
}

void SceneRenderer::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SceneRenderer::Clear() {
    scrolled_ = false;
    heldBack_ = false;
    shown_.reset();
    lastAreas_.reset();
    ClearArea();
}

void SceneRenderer::ClearArea() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (const std::optional<PixelRect>& region = clip_.Region()) {
        const SDL_Rect area = ToSdl(*region);
        SDL_RenderSetClipRect(renderer_, &area);
        SDL_RenderFillRect(renderer_, &area);  // clearing would ignore the clip
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SceneRenderer::RenderChanged(Scene& scene, PixelSize output) {
    heldBack_ = false;
    textures_.BeginFrame();
    FrameSignature signature = FrameSignature::Of(scene, output, ui_);
    interfaceChanged_ = !lastSeen_ || !lastSeen_->SameInterface(signature);
    lastSeen_ = signature;
    if (shown_ && *shown_ == signature) {
        // A still frame (an intro's title, a pause) paints nothing: the time
        // goes to pictures of the zooms to come, which a frame that paints
        // can spare little of.
        if (scene.Generation() == sceneShown_ && !sceneLeaving_) {
            if (world_.PaintsSceneryInParts()) {
                GoOnWithScenery(scene, output);
            } else {
                MakeAhead(scene, output);
            }
        }
        return false;
    }
    lastAreas_.reset();
    scrolled_ = false;
    std::optional<FrameSignature::Scrolled> scrolled;
    if (keepsPixels_ && shown_) {
        lastAreas_ = FrameSignature::ChangedAreas(*shown_, signature);
        if (!lastAreas_ && outputPixels_) {
            scrolled = FrameSignature::ScrolledAreas(*shown_, signature);
        }
    }
    // A new scene's first frames only rehearse: they make its pictures
    // within a budget and are painted where nobody sees them, and the old
    // picture stays a few frames longer instead of one frame stalling for
    // every picture of the shop. The frame after the one that found the
    // scene whole (every picture at hand at its size, nothing left for
    // later, the scenery cached) is the first shown (at once when nothing
    // had to be made), so making the last pictures and painting the whole
    // scene are not the same frame's work; nor are the stand-ins'
    // replacements, the scenery cache and their repaints the first shown
    // frames'. Painting the cache and then copying it is a frame's work.
    const bool isNew = scene.Generation() != sceneShown_;
    if (isNew && !newSceneReady_ && heldFrames_ < kMostHeldFrames && HoldBack(scene, output)) {
        return false;
    }
    if (isNew) {
        sceneShown_ = scene.Generation();
        heldFrames_ = 0;
        newSceneReady_ = false;
    } else if (!sceneLeaving_) {
        // Pictures for later zooms wait until the scene is on screen: a new
        // scene's first frames have enough to make and paint. A scene about
        // to be replaced has no later zooms.
        world_.NoteAhead(scene, ScreenOf(output));
        ui_.NoteAhead(scene, ScreenOf(output));
    }
    PaintTally tally;
    if (lastAreas_) {
        tally = PaintAreas(scene, output, *lastAreas_);
    } else if (scrolled && Scroll(*scrolled)) {
        scrolled_ = true;
        tally = PaintAreas(scene, output, scrolled->areas);
        // The whole viewport shows something else now.
        lastAreas_.emplace(1, scrolled->viewport);
        const SDL_Rect viewport = ToSdl(scrolled->viewport);
        for (const PixelRect& area : scrolled->areas) {
            const SDL_Rect rect = ToSdl(area);
            SDL_Rect inside;
            if (!SDL_IntersectRect(&rect, &viewport, &inside) || !(FromSdl(inside) == area)) {
                lastAreas_->push_back(area);
            }
        }
    } else {
        tally = PaintResolved(scene, output, false);
    }
    // Only after a frame that found everything at hand: a menu's first
    // frame has its own pictures to make.
    if (!isNew && tally.Complete() && !textures_.HasBacklog()) {
        world_.KeepCloseUpsAtHand(scene, ScreenOf(output));
    }
    // Stand-ins are replaced over the next frames: those are new pictures
    // (and the next frame is painted whole). So is another zoom's scenery
    // scaled: a still view would keep it otherwise.
    if (tally.Complete() && !textures_.HasBacklog() && !world_.ShowedScaledScenery()) {
        shown_ = std::move(signature);
    } else {
        shown_.reset();
    }
    return true;
}

bool SceneRenderer::HoldBack(Scene& scene, PixelSize output) {
    const size_t rastersBefore = textures_.RasterCount();
    const PaintTally tally = Rehearse(scene, output);
    const bool whole = tally.Complete() && !textures_.HasBacklog() && !sceneryMissed_;
    if (whole && textures_.RasterCount() == rastersBefore) {
        return false;
    }
    newSceneReady_ = whole;
    heldBack_ = true;
    ++heldFrames_;
    world_.EndHeldFrame();
    textures_.EndHeldFrame();
    shown_.reset();
    lastAreas_.reset();
    return true;
}

// What is on screen is what the scenery picture will show: a rehearsal of
// the frame paints its next band, and nothing else is painted.
void SceneRenderer::GoOnWithScenery(Scene& scene, PixelSize output) {
    Rehearse(scene, output);
    world_.EndHeldFrame();
}

void SceneRenderer::MakeAhead(Scene& scene, PixelSize output) {
    world_.NoteAhead(scene, ScreenOf(output));
    ui_.NoteAhead(scene, ScreenOf(output));
    if (textures_.HasPending()) {
        textures_.ResolvePending(false);
    }
}

void SceneRenderer::Prepare(Scene& scene, PixelSize output) {
    if (scene.Generation() == sceneShown_ || newSceneReady_) {
        return;
    }
    // A second pass finds what only the first one's pictures revealed.
    for (int pass = 0; pass < kPreparePasses; ++pass) {
        if (Rehearse(scene, output, TextureCache::Wait::EveryShownPicture).Complete()) {
            newSceneReady_ = true;
            return;
        }
    }
}

bool SceneRenderer::OneCameraCovers(Scene& scene, PixelSize output) const {
    const SDL_Rect area =
        clip_.Region() ? ToSdl(*clip_.Region()) : SDL_Rect{0, 0, output.width, output.height};
    const Vector2 screen{static_cast<float>(output.width), static_cast<float>(output.height)};
    const ScreenMapping mapping(output.height);
    for (const Camera* camera : Camera::SceneCameras(scene)) {
        const SDL_Rect viewport = mapping.ToSdl(camera->PixelRect(screen));
        SDL_Rect covered;
        if (SDL_IntersectRect(&viewport, &area, &covered) && covered.x == area.x &&
            covered.y == area.y && covered.w == area.w && covered.h == area.h) {
            return true;
        }
    }
    return false;
}

// Painted into a picture of one pixel, the frame's copies cost next to
// nothing; what counts is what the painters ask of the caches.
PaintTally SceneRenderer::Rehearse(Scene& scene, PixelSize output, TextureCache::Wait wait) {
    if (!rehearsal_) {
        rehearsal_.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1));
    }
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    const bool aside = rehearsal_ && SDL_SetRenderTarget(renderer_, rehearsal_.get()) == 0;
    const PaintTally tally = PaintResolved(scene, output, false, wait);
    if (aside) {
        SDL_SetRenderTarget(renderer_, target);
    }
    return tally;
}

// The whole scene is painted once per area, clipped to it: each area then
// holds exactly what a whole frame would, and the rest keeps the last frame.
PaintTally SceneRenderer::PaintAreas(Scene& scene, PixelSize output,
                                     const std::vector<PixelRect>& areas) {
    PaintTally tally;
    for (const PixelRect& area : areas) {
        clip_.Limit(area);
        tally.Add(PaintResolved(scene, output, false));
    }
    clip_.Limit(std::nullopt);
    return tally;
}

bool SceneRenderer::Scroll(const FrameSignature::Scrolled& scrolled) {
    // What is queued lands first; a target other than the output (never
    // expected here) has no pixels of ours to move.
    SDL_RenderFlush(renderer_);
    if (SDL_GetRenderTarget(renderer_) != nullptr) {
        return false;
    }
    return ScrollPixels(outputPixels_(), scrolled.viewport, scrolled.dx, scrolled.dy);
}

// Painted outside RenderChanged, the output no longer holds what it knows of.
PaintTally SceneRenderer::Render(Scene& scene, PixelSize output) {
    scrolled_ = false;
    textures_.BeginFrame();
    shown_.reset();
    lastAreas_.reset();
    world_.NoteAhead(scene, ScreenOf(output));
    ui_.NoteAhead(scene, ScreenOf(output));
    const PaintTally tally = PaintResolved(scene, output, false);
    if (tally.Complete() && !textures_.HasBacklog()) {
        world_.KeepCloseUpsAtHand(scene, ScreenOf(output));
    }
    return tally;
}

PaintTally SceneRenderer::RenderSharp(Scene& scene, PixelSize output) {
    scrolled_ = false;
    textures_.BeginFrame();
    shown_.reset();
    lastAreas_.reset();
    return PaintResolved(scene, output, true);
}

// New pictures are noted in a first pass and rasterised together; the frame
// is then painted again if something had been left out.
PaintTally SceneRenderer::PaintResolved(Scene& scene, PixelSize output, bool sharp,
                                        TextureCache::Wait wait) {
    const RasterMode mode{.deferred = true, .sharp = sharp};
    PaintTally first = Paint(scene, output, mode);
    if (!textures_.ResolvePending(sharp, wait).repaint) {
        return first;
    }
    // A menu opening finds a few of its pictures new: once they are made,
    // only their places are painted again, not the whole shop behind them.
    if (!sharp && !first.missingAreas.empty() && first.MissingPlaced()) {
        return Repaint(scene, output, mode, std::move(first));
    }
    return Paint(scene, output, mode);
}

PaintTally SceneRenderer::Repaint(Scene& scene, PixelSize output, RasterMode mode,
                                  PaintTally first) {
    std::vector<SDL_Rect> areas;
    for (const PixelRect& area : first.missingAreas) {
        areas.push_back(ToSdl(area));
    }
    // Each area costs a pass over the scene: many become the one around them.
    if (areas.size() > kMostRepaintAreas) {
        SDL_Rect around = areas.front();
        for (const SDL_Rect& area : areas) {
            SDL_UnionRect(&around, &area, &around);
        }
        areas.assign(1, around);
    }
    const std::optional<PixelRect> region = clip_.Region();
    const SDL_Rect whole = region ? ToSdl(*region) : SDL_Rect{0, 0, output.width, output.height};
    std::optional<PaintTally> tally;
    for (const SDL_Rect& area : areas) {
        SDL_Rect inside;
        if (!SDL_IntersectRect(&area, &whole, &inside)) {
            continue;
        }
        clip_.Limit(FromSdl(inside));
        tally = Paint(scene, output, mode);
    }
    clip_.Limit(region);
    if (tally) {
        return std::move(*tally);
    }
    // Made, they lie outside the part of the frame being painted (an
    // interface picture is looked up by every pass): nothing is missing here.
    if (region) {
        first.missing = 0;
        first.missingAreas.clear();
        return first;
    }
    // Nothing painted again: the frame stays incomplete and the next is painted whole.
    return first;
}

PaintTally SceneRenderer::Paint(Scene& scene, PixelSize output, RasterMode mode) {
    const Vector2 screen{static_cast<float>(output.width), static_cast<float>(output.height)};
    // A camera paints all of its viewport (its scenery or its background):
    // clearing what one covers first would only fill it twice.
    if (!OneCameraCovers(scene, output)) {
        ClearArea();
    }
    worldCount_ = 0;
    sceneryMissed_ = false;
    PaintTally tally;
    for (const Camera* camera : Camera::SceneCameras(scene)) {
        tally.Add(world_.Paint(scene, *camera, screen, mode));
        worldCount_ += world_.LastPaintedCount();
        sceneryMissed_ = sceneryMissed_ || world_.LastPaintMissedCache();
    }
    tally.Add(ui_.Paint(scene, screen, mode));
    return tally;
}

void SceneRenderer::EndFrame() {
    world_.EndFrame();
    ui_.EndFrame();
    textures_.EndFrame();
    texts_.EndFrame();
}

}  // namespace engine::sdl
