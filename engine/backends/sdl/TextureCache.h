#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backends/sdl/AheadWorkers.h"
#include "engine/backends/sdl/PixelRect.h"
#include "engine/render/PackedPixels.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

// One raster of an image file, ready to draw.
struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // The smallest rectangle holding every pixel that is not fully
    // transparent, when known (nothing: the whole raster). Copying only it
    // changes the same pixels, and a figure's raster is mostly empty margin.
    std::optional<PixelRect> content;
};

// How one paint call asks for its pictures. Each call passes its own, so no
// mode outlives the call that wanted it.
struct RasterMode {
    // A picture that has to be rasterised is only noted (and drawn as the
    // closest raster at hand, or not at all); ResolvePending then rasterises
    // the noted pictures together on several threads. A frame that meets
    // many new pictures (the first one of a level) is painted twice instead
    // of waiting for each picture in turn.
    bool deferred = false;
    // Every picture drawn at a new size is noted for its exact raster at
    // once, and ResolvePending makes them all (a screenshot).
    bool sharp = false;
    // Scenery painted ahead into a cache, outside the view: its pictures
    // wait behind the ones on screen.
    bool offScreen = false;
    // A picture the scene may show soon (at a zoom one of its cameras uses):
    // its exact raster is only noted, made behind everything else within the
    // budget, and nothing stands in for it.
    bool ahead = false;
    // A picture a cut back to a view left may show: kept as it is, drawn
    // (a texture) or packed; nothing is made, unpacked or drawn from it.
    bool keep = false;
};

// How well a look-up could serve the size asked for.
enum class RasterFit {
    Exact,       // the raster of that size
    StandIn,     // another size, to be drawn scaled (or noted for later)
    Missing,     // nothing to draw yet
    Unreadable,  // nothing to draw ever: the file is missing or broken (logged once)
};

// What a look-up gave: the raster to draw (nullptr when missing) and how well it fits.
struct RasterLookup {
    const Raster* raster = nullptr;
    RasterFit fit = RasterFit::Unreadable;
};

// What a paint drew other than asked: pictures drawn from stand-ins and
// pictures left out, so a painter can tell whether its picture is complete.
struct PaintTally {
    size_t standIns = 0;
    size_t missing = 0;
    // The output pixels of the missing pictures whose place is known (an
    // interface picture's rectangle): once they are made, only those need
    // painting again.
    std::vector<PixelRect> missingAreas;

    // An unreadable file is not counted: no later frame would make it good.
    void Add(const RasterLookup& lookup) {
        standIns += lookup.fit == RasterFit::StandIn ? 1 : 0;
        missing += lookup.fit == RasterFit::Missing ? 1 : 0;
    }
    // The same, with where the picture would have been drawn.
    void Add(const RasterLookup& lookup, const PixelRect& area) {
        Add(lookup);
        if (lookup.fit == RasterFit::Missing) {
            missingAreas.push_back(area);
        }
    }
    void Add(const PaintTally& other) {
        standIns += other.standIns;
        missing += other.missing;
        missingAreas.insert(missingAreas.end(), other.missingAreas.begin(),
                            other.missingAreas.end());
    }
    bool Complete() const { return standIns == 0 && missing == 0; }
    // Whether every missing picture's place is known.
    bool MissingPlaced() const { return missingAreas.size() == missing; }
};

// What ResolvePending did.
struct Resolved {
    // The frame has to be painted again: a picture that drew as nothing (or,
    // when sharp, any picture) has its raster now.
    bool repaint = false;
    // Pictures the budget left for later frames.
    size_t backlog = 0;
};

// Image files as textures of one renderer, rasterised at the size they are
// drawn at: vector files (SVG) are rendered at that size, bitmaps are scaled
// once. A raster drawn at its own size is copied several times faster by the
// software renderer than a scaled one, and a vector stays sharp at any zoom.
// While the wanted size changes every frame (a zoom, a resize) the closest
// raster at hand is drawn scaled; the exact one is made once the size has
// held still for a frame, and only as many of those per frame as the raster
// budget allows (a zoom of the whole shop would otherwise stall one frame).
// A raster made ahead, or not drawn for a while but still wanted ahead, is
// kept packed (runs of equal pixels, about a tenth of its bytes) and becomes
// a texture again when a frame draws it: a showroom keeps every variant of
// its figures at hand without holding all of them as textures. Other
// pictures not drawn for a while stay packed within a byte budget (least
// recently used out first), so an interface shown again is not rasterised.
// A file that cannot be read is logged once by name and draws as nothing.
// Rasters can be made in the byte order of the output, so that drawing them
// blends pixels without reordering their channels.
class TextureCache {
public:
    // Rasters are made in `pixelFormat`, one with transparency; by default
    // (and for SDL_PIXELFORMAT_UNKNOWN) vectors keep the rasteriser's format
    // and bitmaps are ARGB8888.
    explicit TextureCache(SDL_Renderer* renderer);
    TextureCache(SDL_Renderer* renderer, uint32_t pixelFormat);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Relative paths are read from this folder.
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& Root() const { return root_; }

    // A raster of `path` for drawing `width` x `height` pixels: height 0 keeps
    // the picture's own shape, width 0 uses its own size. A picture stretched
    // to another shape is rendered to fit and then stretched once, not
    // rendered at the larger scale.
    RasterLookup Find(const std::string& path, int width, int height, RasterMode mode);
    // Find at once (not deferred); nullptr when the file is missing or unreadable.
    const Raster* Get(const std::string& path, int width, int height = 0) {
        return Find(path, width, height, {}).raster;
    }
    // The picture's own size in pixels (as written in the file), {0, 0} if unreadable.
    std::pair<int, int> NaturalSize(const std::string& path);
    // The one colour of a picture that is that colour all over (a dimming
    // overlay), which any size of it shows exactly: it can be painted as a
    // filled rectangle, with no raster. Red, green, blue and alpha; nothing
    // for any other picture.
    std::optional<std::array<uint8_t, 4>> FlatColour(const std::string& path);
    // The colours, top to bottom, of a small picture whose every row is one
    // colour (a cinematic bar): a raster of it `height` rows high gives row
    // y the colour at y * count / height. Empty for any other picture.
    const std::vector<std::array<uint8_t, 4>>& BandColours(const std::string& path);

    // How much of one ResolvePending may go to pictures that already have a
    // stand-in: new rasters are started until `milliseconds` have passed, but
    // always at least `atLeast` of them in a frame (on screen), so a zoom
    // gets sharp in a few frames however busy the machine is. Pictures with
    // nothing to draw on screen are always rasterised at once (off-screen
    // scenery waits like a stand-in), except in a frame that may be held back (a new
    // scene's first: nothing of it is on screen yet), which starts them only
    // until `heldMilliseconds` have passed. Beyond those it guarantees, no
    // raster is started once the rasters' own times, summed over the threads,
    // reach `workMilliseconds` in the frame (on a busy machine the threads'
    // time adds up faster than the clock's). Before a scene's first frame, when no frame
    // waits, its pictures are made on every core for `firstMilliseconds` at
    // most (the window shows a plain frame meanwhile).
    struct Budget {
        double milliseconds = 3.0;
        size_t atLeast = 4;
        double heldMilliseconds = 6.0;
        double workMilliseconds = 12.0;
        double firstMilliseconds = 250.0;
        // Without ahead workers, a picture wanted ahead that alone costs
        // more than the work budget (a wall at a large window's close-up
        // zoom) is made by a frame that makes nothing else, if it costs at
        // most this: left out for good, it would be made by the frame that
        // first shows it, with every other picture of that view.
        double loneMilliseconds = 24.0;
    };
    void SetBudget(Budget budget) { budget_ = budget; }
    // From now on pictures wanted ahead are rasterised by `workers` while
    // frames go on: a frame never waits for one (nor makes one alone), it
    // takes in those that are done as it begins, and a picture on screen
    // whose exact raster is still being made ahead is drawn from the size at
    // hand meanwhile. Without workers a frame makes them within its budget.
    void SetAheadWorkers(std::unique_ptr<AheadWorkers> workers);
    // Holds the ahead workers back while a frame is made (see AheadWorkers::Hold).
    void HoldAheadWork(bool held) {
        if (aheadWorkers_ != nullptr) {
            aheadWorkers_->Hold(held);
        }
    }
    const Budget& GetBudget() const { return budget_; }

    bool HasPending() const { return !pending_.empty(); }
    // Rasterises what deferred look-ups noted (within the budget unless
    // sharp). What the budget left out is noted again by the next frame that
    // draws it. A held-back frame (Bounded) and the making of a scene before
    // its first frame (EveryShownPicture: every picture it draws, on every
    // core the machine has) make no picture ahead: a frame that could be
    // shown is not held back for pictures nobody sees yet.
    enum class Wait { ForEveryMissingPicture, Bounded, EveryShownPicture };
    Resolved ResolvePending(bool sharp, Wait wait = Wait::ForEveryMissingPicture);
    // Whether the last ResolvePending left pictures for later frames (pictures
    // noted ahead do not count: no frame shows them yet).
    bool HasBacklog() const { return backlog_ > 0; }

    // A frame's budget starts again (however many times the frame resolves,
    // once per area it paints, it has one), and the pictures the ahead
    // workers finished are kept. Call as each frame starts to paint, shown
    // or held back; EndFrame starts the budget again too.
    void BeginFrame();
    // A frame held back (painted out of sight, not presented) still counts
    // for telling a size that holds from a zoom, so that a new scene's
    // stand-ins are replaced before it is shown; nothing is freed.
    void EndHeldFrame();
    // Frees rasters that were not drawn for a while. Call once per frame.
    void EndFrame();
    // How many bytes of packed pixels are kept of pictures neither drawn nor
    // wanted ahead for a while; beyond it the least recently used go.
    void SetSpareBytes(size_t bytes) { spareBytes_ = bytes; }
    // How long a deferred frame unpacks packed pictures (one at least) before
    // it draws the others from rasters of other sizes. A stand-in is no
    // saving in itself: drawn scaled, it costs the software renderer more
    // than unpacking the picture (about twice, a wall at 1080p), and the
    // picture is unpacked a frame later all the same. The budget only keeps
    // a cut that finds a whole view packed from unpacking it in one frame.
    void SetUnpackMilliseconds(double milliseconds) { unpackMilliseconds_ = milliseconds; }
    void Clear();
    size_t RasterCount() const;

    // What the kept rasters hold: as textures (4 bytes a pixel) and packed.
    struct Memory {
        size_t textures = 0;
        size_t textureBytes = 0;
        size_t packed = 0;
        size_t packedBytes = 0;
    };
    Memory MemoryInUse() const;

private:
    using Size = std::pair<int, int>;  // height 0: the picture's own shape
    struct Entry {
        Raster raster;  // no texture while only packed
        PackedPixels packed;
        uint32_t format = 0;    // the pixel format of the packed pixels
        int64_t lastUsed = 0;   // drawn or wanted ahead
        int64_t lastDrawn = 0;  // drawn
        bool wantedAhead = false;
    };
    // A rasterised picture before it is stored: a surface to draw at once,
    // its packed pixels, or both.
    struct Made {
        SDL_Surface* surface = nullptr;
        PackedPixels packed;
        uint32_t format = 0;
        bool ahead = false;
        // The surface's texture when it was made while other rasters went
        // on (the surface is then gone).
        std::optional<Raster> texture;
        // The surface's pixels that show (Raster::content), found by the
        // thread that made them rather than by the one making textures.
        std::optional<PixelRect> content;
    };
    struct Source {
        bool vector = false;
        bool failed = false;
        std::vector<unsigned char> bytes;  // the SVG text, kept to rasterise again
        SDL_Surface* bitmap = nullptr;     // the decoded bitmap, kept to scale again
        int naturalWidth = 0;
        int naturalHeight = 0;
        // A vector whose every row is one colour, top to bottom (a dimming
        // overlay, a cinematic bar): any size of it is packed straight from
        // these, made without the rasteriser. Empty for any other picture.
        std::vector<std::array<uint8_t, 4>> bands;
        uint32_t bandsFormat = 0;  // the rasteriser's own, for a raster of no set format
        std::map<Size, Entry> rasters;
        std::vector<Size> wantedThisFrame;
        std::vector<Size> wantedLastFrame;
        // What its last raster cost, to foresee the next one's (0: none made yet).
        double millisecondsPerMegapixel = 0.0;
    };
    // Packed pixels that stay only while the spare bytes allow.
    struct Spare {
        Source* source;
        Size size;
        int64_t lastUsed;
        size_t bytes;
    };
    struct Request {
        std::string path;
        Size size;
        bool missing = false;  // nothing stands in for it
        bool onScreen = true;
        int uses = 1;        // draws this frame: a floor tile is worth more than a sign
        bool ahead = false;  // not drawn yet: made only when the budget allows
    };

    Source& SourceFor(const std::string& path);
    void Open(Source& source, const std::string& path);
    void MeasureVector(Source& source, const std::string& path);
    // Tells a small vector file of one colour at its own size.
    void ProbeBands(Source& source, const std::string& path);
    // Safe to call from several threads at once (it only reads the source).
    // The raster comes out in `format` (a vector's own rasteriser writes another).
    static SDL_Surface* RasteriseSurface(const Source& source, Size size, uint32_t format);
    // Rasterises and packs; a picture made only ahead keeps no surface.
    static Made MakeRaster(const Source& source, Size size, uint32_t format, bool ahead);
    // The texture of a surface whose pixels that show are `content`.
    Raster MakeTexture(Source& source, SDL_Surface* surface, std::optional<PixelRect> content);
    Entry* Store(const std::string& path, Source& source, Size size, Made made);
    // Marks the entry drawn, making its texture again from its packed pixels
    // if need be; false if it has none to draw.
    bool Drawn(Source& source, Entry& entry);
    // A texture of the entry's packed pixels (none if it cannot be made).
    Raster Unpacked(Source& source, const Entry& entry);
    // The raster of the nearest size (only those with a texture if `textured`).
    Entry* Closest(Source& source, Size size, bool textured = false);
    // A stand-in with a texture when `exact` would have to be unpacked and
    // this frame's unpacking is spent; nullptr when it is to be unpacked.
    Entry* InsteadOfUnpacking(Source& source, Entry& exact, RasterMode mode);
    void Note(const std::string& path, Size size, bool missing, bool onScreen, bool ahead = false);
    RasterLookup Ahead(const std::string& path, Source& source, Size size);
    RasterLookup Keep(Source& source, Size size);
    // The pictures ResolvePending makes now, most wanted first (the rest waits).
    std::vector<Request> TakeRequests();
    // How one ResolvePending spends its time: the first `guaranteed` requests
    // are made whatever they cost, the others while the clock's and the
    // threads' budgets last; none from `considered` on.
    struct RasterPlan {
        size_t guaranteed = 0;
        size_t considered = 0;
        double milliseconds = 0.0;
        double workMilliseconds = 0.0;
        double loneMilliseconds = 0.0;  // see Budget::loneMilliseconds
        size_t threads = 1;
        // Every picture considered is wanted: the dearest start first, so
        // that none of them is left to finish alone after the others.
        bool dearestFirst = false;
    };
    // One request's outcome: what was made (nothing when not tried or
    // failed), whether it was tried, and its own time.
    struct Outcome {
        Made made;
        bool tried = false;
        double milliseconds = 0.0;
    };
    // Of the requests: not noted ahead, those on screen, those missing there.
    struct Counts {
        size_t shown = 0;
        size_t onScreen = 0;
        size_t missing = 0;
    };
    RasterPlan PlanFor(bool sharp, Wait wait, const Counts& counts, size_t requests) const;
    std::vector<Outcome> Rasterise(const std::vector<Request>& requests, const RasterPlan& plan);
    // The made surface's texture, made now (the surface is then gone).
    void TextureNow(const std::string& path, Made& made);
    // What a request's raster will cost, from what its picture's (or, for a
    // picture not yet made, any picture's) last raster cost per pixel.
    double EstimatedMilliseconds(const Request& request) const;
    void LearnCost(Source& source, Size size, double milliseconds);
    // A picture wanted ahead goes to the workers, unless it is on its way.
    void SubmitAhead(const Request& request);
    bool OnItsWay(const std::string& path, Size size) const;
    // Keeps what the workers finished, unless a frame made it meanwhile.
    void CollectAhead();
    // Frees what nobody will store.
    static void Discard(const Source& source, Made& made);
    // Blocks until no worker reads any source (their pictures are kept later).
    void WaitForWorkers();
    void Trim(std::vector<Spare>& spares, size_t bytes);
    void Fail(Source& source, const std::string& path, const std::string& why);
    static void Release(Source& source);

    // A picture the workers make: written by one of them until `done`,
    // read by the frame after.
    struct AheadJob {
        std::string path;
        Size size;
        Made made;
        double milliseconds = 0.0;
        std::atomic<bool> done{false};
    };

    SDL_Renderer* renderer_;
    std::filesystem::path root_;
    std::unordered_map<std::string, Source> sources_;
    std::vector<Request> pending_;
    Budget budget_;
    uint32_t pixelFormat_;
    size_t backlog_ = 0;
    bool unpackInPlace_ = false;  // textures are plain pixels that can be written
    size_t spareBytes_;
    double unpackMilliseconds_ = 12.0;
    size_t unpacked_ = 0;  // pictures unpacked this frame, and in how long
    double unpackedMilliseconds_ = 0.0;
    int64_t frame_ = 0;
    // The cost per pixel of the rasters made so far, for pictures not made yet.
    double millisecondsPerMegapixel_ = 0.0;
    // What the frame's resolves made so far: their time, and how many of
    // them were not missing on screen (they count towards `atLeast`).
    double frameMilliseconds_ = 0.0;
    size_t frameExtras_ = 0;
    // Declared last, so that the workers stop before anything they read goes.
    std::vector<std::shared_ptr<AheadJob>> aheadJobs_;
    std::unique_ptr<AheadWorkers> aheadWorkers_;
};

}  // namespace engine::sdl
