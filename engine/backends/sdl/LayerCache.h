#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backends/sdl/PixelRect.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// What a camera's cached background shows: the camera's zoom and viewport
// size, its background colour and, for every tilemap layer drawn below all
// sprites (the floor), which tiles it holds, where and in what tint.
struct LayerSignature {
    struct Layer {
        int64_t renderer = 0;  // instance id
        uint64_t tilesVersion = 0;
        Vector3 position;
        Color color;
        bool operator==(const Layer&) const = default;
    };

    int64_t camera = 0;  // instance id
    float pixelsPerUnit = 0.0f;
    int viewportWidth = 0;
    int viewportHeight = 0;
    Color background;
    std::vector<Layer> layers;

    bool operator==(const LayerSignature&) const = default;
};

// A camera's background (its colour and the tilemap layers under every
// sprite) painted once into a texture a little larger than the viewport.
// While the camera neither zooms nor leaves the painted area and the layers
// do not change, a frame copies the visible part of it (one opaque copy)
// instead of clearing and painting every floor tile again. When the camera
// pans out of the painted area, the picture moves along with it: the part
// both areas show is copied over and only the strips that come into it are
// painted.
class LayerCache {
public:
    LayerCache() = default;
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // Views are given by where world (0, 0) lands, in whole pixels, from the
    // viewport's lower left corner (y up): the camera's projection. Whole
    // pixels keep the picture on the grid the frame's sprites are placed on,
    // so a copy of it lands exactly where painting the tiles would.

    // The cached picture covers the viewport at `origin` for this signature.
    bool Serves(const LayerSignature& signature, Vector2 origin) const;
    // The same, but painted at another zoom: it can stand in, scaled, while
    // the pictures of the new zoom are being made (`view`: the camera's world
    // rectangle).
    bool ServesScaled(const LayerSignature& signature, const Rect& view) const;
    // The world rectangle a picture around the viewport at `origin` shows,
    // `margin` pixels wider on every side.
    static Rect AreaAround(const LayerSignature& signature, Vector2 origin, int margin);
    // Makes (or reuses) the texture, in `format`, for a new picture around
    // the viewport at `origin` and returns it as the render target to paint
    // into; nullptr if impossible.
    SDL_Texture* Begin(SDL_Renderer* renderer, const LayerSignature& signature, Vector2 origin,
                       int margin, uint32_t format);
    // Where world (0, 0) lands on the texture, y up from its bottom edge.
    Vector2 Origin() const { return origin_; }
    // How far (whole pixels, texture rows down) a picture that moves to the
    // area around the viewport at `origin` shifts; nullopt when it cannot
    // move there (another signature, no valid or only a partial picture,
    // nothing in common) and must be painted whole.
    struct Shift {
        int x = 0;  // the area moves this many pixels right
        int y = 0;  // and this many up
    };
    std::optional<Shift> ShiftTo(const LayerSignature& signature, Vector2 origin, int margin) const;
    // The world rectangle the picture shows once shifted.
    Rect WorldAfter(const Shift& shift) const;
    // Where world (0, 0) lands on the texture once shifted, y up from its
    // bottom edge.
    Vector2 OriginAfter(const Shift& shift) const;
    // The texture rectangles (y down) that the shift brings in and that are
    // still to be painted.
    std::vector<PixelRect> ExposedBy(const Shift& shift) const;
    // Copies what stays in view of the picture to its shifted place (in the
    // second texture, which then becomes the picture) and returns the texture
    // to paint the exposed strips into; nullptr if impossible (the picture
    // is then forgotten).
    SDL_Texture* Move(SDL_Renderer* renderer, const Shift& shift);
    // Forgets the picture, and any picture being painted in parts.
    void Invalidate() {
        valid_ = false;
        painting_ = false;
    }

    // A new picture painted a band of rows at a time, over several frames,
    // into a texture of its own: the picture held meanwhile serves as before
    // (scaled, while a zoom goes on), and the new one takes its place once
    // its last band is painted. Makes (or reuses) that texture for the
    // picture around the viewport at `origin`; nullptr if impossible.
    SDL_Texture* BeginParts(SDL_Renderer* renderer, const LayerSignature& signature, Vector2 origin,
                            int margin, uint32_t format);
    // Whether a picture of `signature` is being painted in parts and the
    // viewport at `origin` lies inside it (so it can go on).
    bool PaintsInParts(const LayerSignature& signature, Vector2 origin) const;
    bool PaintingInParts() const { return painting_; }
    // Gives up the picture being painted in parts (its texture is kept for the next).
    void StopParts() { painting_ = false; }
    // The next band, at most `rows` high (texture pixels, y down).
    PixelRect NextPart(int rows) const;
    // The texture the bands are painted into.
    SDL_Texture* PartsTarget() const { return parts_; }
    // Where world (0, 0) lands on the parts' texture, y up from its bottom edge.
    Vector2 PartsOrigin() const { return partsOrigin_; }
    // The band NextPart gave is painted (`standIns`: some of its tiles were
    // drawn from rasters of another size). After the last one the new
    // picture is the one held; returns whether it is.
    bool PartPainted(int rows, bool standIns);

    // A whole picture put aside with where it stands: taken up again, it
    // serves (and moves) exactly as it did.
    struct Parked {
        struct TextureDeleter {
            void operator()(SDL_Texture* texture) const;
        };
        LayerSignature signature;
        Rect world;
        Vector2 origin;  // whole pixels
        int width = 0;
        int height = 0;
        uint32_t format = 0;
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;

        // As LayerCache::Serves.
        bool Serves(const LayerSignature& wanted, Vector2 at) const;
        int64_t Bytes() const;
    };
    // Hands over the picture (nothing when there is no whole one); the
    // cache then holds none.
    std::optional<Parked> Park();
    // Takes up a parked picture instead of the one held.
    void Unpark(Parked parked);
    // The picture was painted while some tiles were missing or stood in for
    // by rasters of another size: it serves, but should be painted again
    // once they are at hand.
    void MarkPartial() { partial_ = true; }
    bool Partial() const { return partial_; }

    // What the picture shows, if it is valid.
    const LayerSignature& Signature() const { return signature_; }
    // The world rectangle the texture shows.
    const Rect& World() const { return world_; }
    // Copies the part under the viewport at `origin` into the viewport rectangle.
    void Blit(SDL_Renderer* renderer, Vector2 origin, int viewportX, int viewportY) const;
    // Scales the part under `view` into the viewport (see ServesScaled).
    void BlitScaled(SDL_Renderer* renderer, const Rect& view, const SDL_Rect& viewport) const;

    int64_t lastUsed = 0;

private:
    // The viewport's lower left corner on the texture (pixels, y up), if it
    // lies wholly inside.
    std::optional<PixelRect> ViewportOn(Vector2 origin) const;
    static Rect AreaOf(Vector2 textureOrigin, int width, int height, float pixelsPerUnit);
    // The part of the shifted picture the old one shows too (texture pixels).
    PixelRect KeptBy(const Shift& shift) const;

    SDL_Texture* texture_ = nullptr;
    SDL_Texture* spare_ = nullptr;  // the next picture, while moving
    SDL_Texture* parts_ = nullptr;  // a new picture, while painted in parts
    int width_ = 0;
    int height_ = 0;
    uint32_t format_ = 0;
    Rect world_;
    Vector2 origin_;  // whole pixels
    LayerSignature signature_;
    bool valid_ = false;
    bool partial_ = false;
    // The picture being painted in parts: what it shows and how far it is.
    bool painting_ = false;
    bool partsStandIns_ = false;
    int rowsPainted_ = 0;
    int partsWidth_ = 0;
    int partsHeight_ = 0;
    uint32_t partsFormat_ = 0;
    LayerSignature partsSignature_;
    Vector2 partsOrigin_;
};

}  // namespace engine::sdl
