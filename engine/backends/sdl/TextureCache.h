#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

// One raster of an image file, ready to draw.
struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Image files as textures of one renderer, rasterised at the size they are
// drawn at: vector files (SVG) are rendered at that size, bitmaps are scaled
// once. A raster drawn at its own size is copied several times faster by the
// software renderer than a scaled one, and a vector stays sharp at any zoom.
// While the wanted size changes every frame (a zoom, a resize) the closest
// raster at hand is drawn scaled; the exact one is made once the size has
// held still for a frame, and only as many of those per frame as the raster
// budget allows (a zoom of the whole shop would otherwise stall one frame).
// A file that cannot be read is logged once by name and draws as nothing.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Relative paths are read from this folder.
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& Root() const { return root_; }

    // A raster of `path` for drawing `width` x `height` pixels: height 0 keeps
    // the picture's own shape, width 0 uses its own size. A picture stretched
    // to another shape is rendered to fit and then stretched once, not
    // rendered at the larger scale. nullptr when the file is missing or unreadable.
    const Raster* Get(const std::string& path, int width, int height = 0);
    // The picture's own size in pixels (as written in the file), {0, 0} if unreadable.
    std::pair<int, int> NaturalSize(const std::string& path);

    // How much of one ResolvePending may go to pictures that already have a
    // stand-in: new rasters are started until `milliseconds` have passed, but
    // always at least `atLeast` of them, so a zoom gets sharp in a few frames
    // however busy the machine is. Pictures with nothing to draw are always
    // rasterised at once.
    struct Budget {
        double milliseconds = 3.0;
        size_t atLeast = 4;
    };
    void SetBudget(Budget budget) { budget_ = budget; }
    const Budget& GetBudget() const { return budget_; }

    // While deferring, a picture that has to be rasterised is only noted (and
    // drawn as the closest raster at hand, or not at all); ResolvePending then
    // rasterises the noted pictures together on several threads. A frame that
    // meets many new pictures (the first one of a level) is painted twice
    // instead of waiting for each picture in turn.
    void SetDeferring(bool defer) { deferring_ = defer; }
    // While sharp, every picture drawn at a new size is noted for its exact
    // raster at once, and ResolvePending makes them all (a screenshot).
    void SetSharp(bool sharp) { sharp_ = sharp; }
    bool Sharp() const { return sharp_; }
    // Pictures noted while this is off come from outside the view (scenery
    // painted ahead into a cache) and wait behind the ones on screen.
    void SetOnScreen(bool onScreen) { onScreen_ = onScreen; }
    bool HasPending() const { return !pending_.empty(); }
    // Rasterises what was noted (within the budget unless sharp); true when
    // the frame has to be painted again: a picture that drew as nothing (or,
    // while sharp, any picture) has its raster now. What the budget left out
    // is noted again by the next frame that draws it.
    bool ResolvePending();
    // Whether the last ResolvePending left pictures for later frames.
    bool HasBacklog() const { return backlog_ > 0; }
    // Counts the pictures that could not be drawn as asked (pending or scaled),
    // so a painter can tell whether what it just painted is complete.
    uint64_t IncompleteCount() const { return incomplete_; }
    // Of those, the ones drawn as nothing (no raster of any size at hand yet).
    uint64_t MissingCount() const { return missing_; }

    // Frees rasters that were not drawn for a while. Call once per frame.
    void EndFrame();
    void Clear();
    size_t RasterCount() const;

private:
    using Size = std::pair<int, int>;  // height 0: the picture's own shape
    struct Entry {
        Raster raster;
        int64_t lastUsed = 0;
    };
    struct Source {
        bool vector = false;
        bool failed = false;
        std::vector<unsigned char> bytes;  // the SVG text, kept to rasterise again
        SDL_Surface* bitmap = nullptr;     // the decoded bitmap, kept to scale again
        int naturalWidth = 0;
        int naturalHeight = 0;
        std::map<Size, Entry> rasters;
        std::vector<Size> wantedThisFrame;
        std::vector<Size> wantedLastFrame;
    };
    struct Request {
        std::string path;
        Size size;
        bool missing = false;  // nothing stands in for it
        bool onScreen = true;
        int uses = 1;  // draws this frame: a floor tile is worth more than a sign
    };

    Source& SourceFor(const std::string& path);
    void Open(Source& source, const std::string& path);
    void MeasureVector(Source& source, const std::string& path);
    // Safe to call from several threads at once (it only reads the source).
    static SDL_Surface* RasteriseSurface(const Source& source, Size size);
    Raster MakeTexture(Source& source, SDL_Surface* surface);
    Entry* Store(const std::string& path, Source& source, Size size, SDL_Surface* surface);
    Entry* Closest(Source& source, Size size);
    void Note(const std::string& path, Size size, bool missing);
    // The pictures ResolvePending makes now, most wanted first (the rest waits).
    std::vector<Request> TakeRequests();
    // Rasterises the first `guaranteed` requests and then more until the
    // budget is spent; `done` tells which were tried.
    void Rasterise(const std::vector<Request>& requests, size_t guaranteed,
                   std::vector<SDL_Surface*>& surfaces, std::vector<char>& done) const;
    void Fail(Source& source, const std::string& path, const std::string& why);
    static void Release(Source& source);

    SDL_Renderer* renderer_;
    std::filesystem::path root_;
    std::unordered_map<std::string, Source> sources_;
    std::vector<Request> pending_;
    Budget budget_;
    bool deferring_ = false;
    bool sharp_ = false;
    bool onScreen_ = true;
    uint64_t incomplete_ = 0;
    uint64_t missing_ = 0;
    size_t backlog_ = 0;
    int64_t frame_ = 0;
};

}  // namespace engine::sdl
