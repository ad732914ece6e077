#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/FrameClip.h"
#include "engine/backends/sdl/PixelRect.h"
#include "engine/backends/sdl/SlicedPictureCache.h"
#include "engine/backends/sdl/TintedPictureCache.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Image;
class Scene;
class Text;
struct Sprite;
struct UiDrawItem;
}  // namespace engine

namespace engine::sdl {

class ScreenMapping;
class TextRenderer;
class TextureCache;
struct RasterMode;
struct PaintTally;
struct Raster;

// Draws a scene's interfaces over the world: images (whole, nine-sliced, or
// filled by their fill amount), plain rectangles and text, in the draw
// list's order, with the colours it gives (canvas-group alpha included) and
// clipped by masks.
class UiPainter {
public:
    // Everything painted stays inside `clip`.
    UiPainter(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts,
              const FrameClip& clip)
        : renderer_(renderer),
          textures_(textures),
          texts_(texts),
          clip_(clip),
          sliced_(renderer),
          tinted_(renderer) {}

    void SetContentFolder(std::string folder) { contentFolder_ = std::move(folder); }
    // Paints every interface of the scene; returns what was drawn from
    // stand-ins or left out.
    PaintTally Paint(const Scene& scene, Vector2 screenSize, RasterMode mode);
    size_t LastPaintedCount() const { return painted_; }
    // Asks for the pictures of the interfaces marked to be at hand before
    // they show (AheadInterface), at the sizes they would be drawn at; they
    // are made behind the frames, and nothing is painted. Once a frame; the
    // first call looks, and then one call in a few.
    void NoteAhead(const Scene& scene, Vector2 screenSize);
    // Lets the caches drop what was not drawn lately. Once per presented frame.
    void EndFrame() {
        sliced_.EndFrame();
        tinted_.EndFrame();
    }
    size_t SlicedPictureCount() const { return sliced_.Count(); }
    // The output pixels (SDL's, y down) an interface graphic may cover; nothing
    // when it is not drawn. (A text is laid out for this, once, as painting would.)
    std::optional<PixelRect> Footprint(const UiDrawItem& item, Vector2 screenSize);

private:
    // Whether the frame is painted in a region `item` does not reach.
    bool OutsideRegion(const UiDrawItem& item, Vector2 screenSize);
    void NoteImageAhead(const Image& image, const Sprite& sprite, const UiDrawItem& item,
                        const ScreenMapping& mapping, Vector2 screenSize);
    void KeepHiddenImage(const Image& image, const Sprite& sprite, const UiDrawItem& item,
                         const ScreenMapping& mapping, Vector2 screenSize);
    struct PlacedText {
        const Raster* raster;
        PixelRect dest;
    };
    std::optional<PlacedText> PlaceText(const Text& text, const UiDrawItem& item,
                                        const ScreenMapping& mapping, Vector2 screenSize);
    void PaintImage(const Image& image, const UiDrawItem& item, const ScreenMapping& mapping,
                    Vector2 screenSize, RasterMode mode, PaintTally& tally);
    bool PaintFlat(const Sprite& sprite, const UiDrawItem& item, const SDL_Rect& dest);
    bool PaintBands(const Sprite& sprite, const UiDrawItem& item, const SDL_Rect& dest);
    void PaintSliced(const Image& image, const Raster& raster, const SDL_Rect& dest, float scale,
                     Color color);
    void PaintSlices(const Raster& raster, const SliceLayout& layout, const SDL_Rect& dest);
    void PaintFilled(const Image& image, const Raster* raster, const SDL_Rect& dest, Color color);
    void PaintRadial(const Image& image, const Raster* raster, const SDL_Rect& dest, Color color);
    void PaintText(const Text& text, const UiDrawItem& item, const ScreenMapping& mapping,
                   Vector2 screenSize);
    const std::string& FontPath(const std::string& file);
    void Tint(SDL_Texture* texture, Color color) const;
    // Copies the raster tinted, from a copy with the tint in its pixels once
    // the tint holds.
    void CopyTinted(const Raster& raster, const std::string& name, Color color,
                    const SDL_Rect& dest);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextRenderer& texts_;
    const FrameClip& clip_;
    SlicedPictureCache sliced_;
    TintedPictureCache tinted_;
    std::string contentFolder_;
    std::unordered_map<std::string, std::string> fontPaths_;
    size_t painted_ = 0;
    int64_t aheadCalls_ = 0;
};

}  // namespace engine::sdl
