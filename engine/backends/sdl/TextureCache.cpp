#include "engine/backends/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <numeric>
#include <string_view>
#include <thread>
#include <tuple>

#include "engine/backends/sdl/ImageLibrary.h"
#include "engine/backends/sdl/MediaLibraries.h"
#include "engine/backends/sdl/SvgText.h"
#include "engine/core/Log.h"
#include "engine/storage/FileLimits.h"

namespace engine::sdl {

namespace {

// A raster neither drawn nor wanted ahead for this many frames is freed (a
// zoom leaves a trail of sizes behind it); one only wanted ahead keeps its
// packed pixels and gives up its texture.
constexpr int64_t kIdleFramesBeforeFree = 30;
// Packed pixels of other pictures are kept while they fit in this many bytes
// (an interface shown again, a zoom back): unpacking is far cheaper than
// rasterising.
constexpr size_t kSpareBytes = size_t{6} << 20;
// Packed pixels of a picture wanted ahead are kept much longer: a figure's
// other walk, a prize set the menus show again, come back within a tour of
// the shop, and packed they cost a tenth of a texture.
constexpr int64_t kIdleFramesBeforeForgettingAhead = 2400;
constexpr int kLargestRaster = 4096;
// Threads that rasterise a frame's new pictures together (the machine is
// shared with the rest of the game, so not every core).
#ifdef PLENKOR_WEB
// A page without cross-origin isolation has no threads: the main thread
// rasterises alone.
constexpr size_t kRasterThreads = 0;
size_t MostRasterThreads() {
    return 0;
}
#else
constexpr size_t kRasterThreads = 4;
// Before a scene's first frame nothing else runs: every core may help.
size_t MostRasterThreads() {
    static const size_t threads =
        std::clamp<size_t>(std::thread::hardware_concurrency(), kRasterThreads, 16);
    return threads;
}
#endif
// What a raster costs until one has been made (a vector shop picture here).
constexpr double kFirstMillisecondsPerMegapixel = 40.0;

bool IsVectorFile(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".svg";
}

template <class T>
bool Contains(const std::vector<T>& values, const T& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The smallest rectangle of pixels that are not fully transparent, for
// pictures of four bytes a pixel with transparency (nothing for others).
std::optional<PixelRect> ContentOf(const void* pixels, int pitch, int width, int height,
                                   Uint32 format) {
    int bits = 0;
    Uint32 red = 0;
    Uint32 green = 0;
    Uint32 blue = 0;
    Uint32 alpha = 0;
    if (SDL_PixelFormatEnumToMasks(format, &bits, &red, &green, &blue, &alpha) != SDL_TRUE ||
        bits != 32 || alpha == 0) {
        return std::nullopt;
    }
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) +
                                                          static_cast<ptrdiff_t>(y) * pitch);
        int first = 0;
        while (first < width && (row[first] & alpha) == 0) {
            ++first;
        }
        if (first == width) {
            continue;
        }
        int last = width - 1;
        while ((row[last] & alpha) == 0) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) {
        return PixelRect{};
    }
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// The same for a surface (nothing for one that must be locked to be read).
std::optional<PixelRect> ContentOf(const SDL_Surface* surface) {
    if (SDL_MUSTLOCK(surface)) {
        return std::nullopt;
    }
    return ContentOf(surface->pixels, surface->pitch, surface->w, surface->h,
                     surface->format->format);
}

// The pixels, in `format`, of the rows of a picture `height` rows high
// whose rows take the nearest of `bands`' colours (none if the format is
// not one of 32 bits).
std::vector<uint32_t> BandRows(int height, uint32_t format,
                               const std::vector<std::array<uint8_t, 4>>& bands) {
    std::vector<uint32_t> rows;
    SDL_PixelFormat* pixel = SDL_AllocFormat(format);
    if (pixel == nullptr || pixel->BytesPerPixel != 4) {
        SDL_FreeFormat(pixel);
        return rows;
    }
    const auto count = static_cast<int64_t>(bands.size());
    for (int y = 0; y < height; ++y) {
        const std::array<uint8_t, 4>& rgba =
            bands[static_cast<size_t>(std::min(count - 1, y * count / height))];
        rows.push_back(SDL_MapRGBA(pixel, rgba[0], rgba[1], rgba[2], rgba[3]));
    }
    SDL_FreeFormat(pixel);
    return rows;
}

// A copy of the picture stretched to exactly width x height.
SDL_Surface* Stretched(SDL_Surface* picture, int width, int height) {
    SDL_Surface* stretched =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture->format->format);
    if (stretched == nullptr) {
        return nullptr;
    }
    if (SDL_SoftStretchLinear(picture, nullptr, stretched, nullptr) != 0 &&
        SDL_BlitScaled(picture, nullptr, stretched, nullptr) != 0) {
        SDL_FreeSurface(stretched);
        return nullptr;
    }
    return stretched;
}

SDL_Surface* RenderVector(const std::vector<unsigned char>& bytes, int width, int height) {
    const ImageLibrary* pictures = MediaLibraries::Image();
    if (pictures == nullptr) {
        SDL_SetError("%s", MediaLibraries::Failure().c_str());
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        return nullptr;
    }
    SDL_Surface* surface = pictures->LoadSizedSvgRw(stream, width, height);
    SDL_RWclose(stream);
    return surface;
}

// The surface in `format` (unknown: as it is), freeing the one it was in.
SDL_Surface* InFormat(SDL_Surface* surface, uint32_t format) {
    if (surface == nullptr || format == SDL_PIXELFORMAT_UNKNOWN ||
        surface->format->format == format) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
    SDL_FreeSurface(surface);
    return converted;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : TextureCache(renderer, SDL_PIXELFORMAT_UNKNOWN) {}

TextureCache::TextureCache(SDL_Renderer* renderer, uint32_t pixelFormat)
    : renderer_(renderer), pixelFormat_(pixelFormat), spareBytes_(kSpareBytes) {
    SDL_RendererInfo info;
    unpackInPlace_ = renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                     (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache::~TextureCache() {
    Clear();
}

RasterLookup TextureCache::Find(const std::string& path, int width, int height, RasterMode mode) {
    Source& source = SourceFor(path);
    if (width <= 0 && !source.failed) {
        MeasureVector(source, path);
        width = source.naturalWidth;
        height = 0;
    }
    if (source.failed) {
        return {nullptr, RasterFit::Unreadable};
    }
    const Size size{std::clamp(width, 1, kLargestRaster),
                    height > 0 ? std::min(height, kLargestRaster) : 0};
    if (mode.ahead) {
        return Ahead(path, source, size);
    }
    if (mode.keep) {
        return Keep(source, size);
    }
    if (!Contains(source.wantedThisFrame, size)) {
        source.wantedThisFrame.push_back(size);
    }
    if (auto found = source.rasters.find(size); found != source.rasters.end()) {
        if (Entry* standIn = InsteadOfUnpacking(source, found->second, mode)) {
            return {&standIn->raster, RasterFit::StandIn};
        }
        if (Drawn(source, found->second)) {
            return {&found->second.raster, RasterFit::Exact};
        }
    }
    Entry* closest = Closest(source, size);
    const bool makeExact =
        closest == nullptr || mode.sharp || Contains(source.wantedLastFrame, size);
    if (makeExact && mode.deferred) {
        Note(path, size, closest == nullptr, !mode.offScreen);
    } else if (makeExact) {
        if (Entry* made = Store(path, source, size, MakeRaster(source, size, pixelFormat_, false));
            made != nullptr && Drawn(source, *made)) {
            return {&made->raster, RasterFit::Exact};
        }
    }
    if (closest == nullptr || !Drawn(source, *closest)) {
        return {nullptr, RasterFit::Missing};
    }
    return {&closest->raster, RasterFit::StandIn};
}

void TextureCache::SetAheadWorkers(std::unique_ptr<AheadWorkers> workers) {
    WaitForWorkers();
    CollectAhead();
    aheadWorkers_ = std::move(workers);
}

void TextureCache::SubmitAhead(const Request& request) {
    // A short queue: the next frame may want other pictures more.
    if (aheadJobs_.size() >= 2 * std::max<size_t>(1, aheadWorkers_->Concurrency()) ||
        OnItsWay(request.path, request.size)) {
        return;
    }
    auto job = std::make_shared<AheadJob>();
    job->path = request.path;
    job->size = request.size;
    aheadJobs_.push_back(job);
    // The source lives until the workers are drained (Fail and Clear wait).
    const Source* source = &sources_.at(request.path);
    // Scenery off the screen is drawn (into a cache) as soon as it comes: it
    // keeps its pixels as well, so that the frame taking it in makes a
    // texture of them instead of unpacking it.
    aheadWorkers_->Submit([job, source, format = pixelFormat_, ahead = request.ahead] {
        const auto start = std::chrono::steady_clock::now();
        job->made = MakeRaster(*source, job->size, format, ahead);
        job->milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        job->done.store(true, std::memory_order_release);
    });
}

bool TextureCache::OnItsWay(const std::string& path, Size size) const {
    return std::any_of(aheadJobs_.begin(), aheadJobs_.end(),
                       [&](const auto& job) { return job->size == size && job->path == path; });
}

void TextureCache::CollectAhead() {
    std::erase_if(aheadJobs_, [this](const std::shared_ptr<AheadJob>& job) {
        if (!job->done.load(std::memory_order_acquire)) {
            return false;
        }
        Source& source = sources_.at(job->path);
        const bool made = job->made.surface != nullptr || !job->made.packed.Empty();
        if (source.failed || source.rasters.contains(job->size) || !made) {
            Discard(source, job->made);
            return true;
        }
        LearnCost(source, job->size, job->milliseconds);
        Store(job->path, source, job->size, std::move(job->made));
        return true;
    });
}

void TextureCache::Discard(const Source& source, Made& made) {
    if (made.surface != nullptr && made.surface != source.bitmap) {
        SDL_FreeSurface(made.surface);
    }
    made = Made{};
}

void TextureCache::WaitForWorkers() {
    if (aheadWorkers_ != nullptr) {
        aheadWorkers_->Drain();
    }
}

// A cut to a close-up finds every picture of the shop packed: beyond a few
// milliseconds of unpacking, a frame draws the rest from textures of other
// sizes, and the next frames unpack them.
TextureCache::Entry* TextureCache::InsteadOfUnpacking(Source& source, Entry& exact,
                                                      RasterMode mode) {
    if (exact.raster.texture != nullptr || !mode.deferred || mode.sharp || unpacked_ == 0 ||
        unpackedMilliseconds_ < unpackMilliseconds_) {
        return nullptr;
    }
    Entry* standIn = Closest(source, {exact.raster.width, exact.raster.height}, true);
    if (standIn == nullptr) {
        return nullptr;
    }
    exact.lastUsed = frame_;
    standIn->lastUsed = frame_;
    standIn->lastDrawn = frame_;
    return standIn;
}

// Kept while it is asked for ahead, so that it is there when the zoom comes;
// nothing is drawn from it yet, so it may stay packed.
RasterLookup TextureCache::Ahead(const std::string& path, Source& source, Size size) {
    if (auto found = source.rasters.find(size); found != source.rasters.end()) {
        found->second.lastUsed = frame_;
        found->second.wantedAhead = true;
        return {nullptr, RasterFit::Exact};
    }
    Note(path, size, false, false, true);
    return {nullptr, RasterFit::Missing};
}

RasterLookup TextureCache::Keep(Source& source, Size size) {
    const auto found = source.rasters.find(size);
    if (found == source.rasters.end()) {
        return {nullptr, RasterFit::Missing};
    }
    Entry& entry = found->second;
    entry.lastUsed = frame_;
    if (entry.raster.texture == nullptr) {
        return {nullptr, RasterFit::Exact};
    }
    entry.lastDrawn = frame_;
    return {&entry.raster, RasterFit::Exact};
}

void TextureCache::Note(const std::string& path, Size size, bool missing, bool onScreen,
                        bool ahead) {
    const auto same = [&](const Request& request) {
        return request.size == size && request.path == path;
    };
    if (auto found = std::find_if(pending_.begin(), pending_.end(), same);
        found != pending_.end()) {
        found->missing = found->missing || missing;
        found->onScreen = found->onScreen || onScreen;
        found->ahead = found->ahead && ahead;
        ++found->uses;
        return;
    }
    pending_.push_back({path, size, missing, onScreen, 1, ahead});
}

Resolved TextureCache::ResolvePending(bool sharp, Wait wait) {
    std::vector<Request> requests = TakeRequests();
    backlog_ = 0;
    const bool inBackground =
        aheadWorkers_ != nullptr && !sharp && wait == Wait::ForEveryMissingPicture;
    if (inBackground) {
        // A picture on its way stands in for itself until it comes: waiting
        // for it, or making it twice, is what the workers are there to spare.
        const auto before = requests.size();
        std::erase_if(requests, [&](const Request& request) {
            return !(request.missing && request.onScreen) && OnItsWay(request.path, request.size);
        });
        backlog_ = before - requests.size();
    }
    if (requests.empty()) {
        return {false, backlog_};
    }
    // What the frame shows with a hole: an off-screen tile (scenery painted
    // ahead into a cache) waits behind them like a picture with a stand-in.
    const auto missing = static_cast<size_t>(
        std::count_if(requests.begin(), requests.end(),
                      [](const Request& request) { return request.missing && request.onScreen; }));
    // Pictures noted ahead are sorted last, off-screen ones before them.
    const auto shown = static_cast<size_t>(std::count_if(
        requests.begin(), requests.end(), [](const Request& request) { return !request.ahead; }));
    const auto onScreen = static_cast<size_t>(
        std::count_if(requests.begin(), requests.end(),
                      [](const Request& request) { return !request.ahead && request.onScreen; }));
    RasterPlan plan = PlanFor(sharp, wait, {shown, onScreen, missing}, requests.size());
    if (inBackground) {
        // Scenery off the screen (the margin of a camera's cache) is made
        // by the workers too: the cache waits for its tiles while the frame
        // paints the view itself, instead of the frame making them.
        for (size_t i = onScreen; i < requests.size(); ++i) {
            SubmitAhead(requests[i]);
        }
        plan.considered = std::min(plan.considered, onScreen);
    }
    std::vector<Outcome> made = Rasterise(requests, plan);
    bool repaint = false;
    for (size_t i = 0; i < requests.size(); ++i) {
        if (!made[i].tried) {
            backlog_ += requests[i].ahead ? 0 : 1;
            continue;
        }
        Source& source = sources_.at(requests[i].path);
        // Made on every core of a machine others share, a raster takes far
        // longer than it will in a frame: its time would keep that picture
        // from ever being made ahead within a frame's budget.
        const bool madeOne = made[i].made.surface != nullptr || !made[i].made.packed.Empty();
        if (madeOne && wait != Wait::EveryShownPicture) {
            LearnCost(source, requests[i].size, made[i].milliseconds);
        }
        frameMilliseconds_ += made[i].milliseconds;
        frameExtras_ += requests[i].missing && requests[i].onScreen ? 0 : 1;
        const bool stored =
            Store(requests[i].path, source, requests[i].size, std::move(made[i].made)) != nullptr;
        // A stand-in already filled its place, and nothing of the frame shows
        // an off-screen tile: the sharp raster and the cache can wait a frame.
        repaint = repaint || (stored && ((requests[i].missing && requests[i].onScreen) ||
                                         (sharp && !requests[i].ahead)));
    }
    return {repaint, backlog_};
}

TextureCache::RasterPlan TextureCache::PlanFor(bool sharp, Wait wait, const Counts& counts,
                                               size_t requests) const {
    RasterPlan plan;
    plan.milliseconds = budget_.milliseconds;
    // A frame painted in several areas resolves once per area: what its
    // earlier areas made counts against the frame's budget.
    plan.workMilliseconds = std::max(0.0, budget_.workMilliseconds - frameMilliseconds_);
    const size_t atLeast = budget_.atLeast - std::min(budget_.atLeast, frameExtras_);
    plan.threads = kRasterThreads;
    if (sharp) {
        plan.guaranteed = counts.shown;
        plan.considered = requests;
    } else if (wait == Wait::EveryShownPicture) {
        plan.considered = counts.shown;
        plan.milliseconds = budget_.firstMilliseconds;
        plan.workMilliseconds = std::numeric_limits<double>::infinity();
        plan.threads = MostRasterThreads();
        plan.dearestFirst = true;
    } else if (wait == Wait::Bounded) {
        plan.guaranteed = std::min(counts.onScreen, atLeast);
        plan.considered = counts.shown;
        plan.milliseconds = std::max(budget_.heldMilliseconds, budget_.milliseconds);
    } else {
        // Only what is on screen is guaranteed: scenery off it can wait.
        plan.guaranteed = std::min(counts.onScreen, counts.missing + atLeast);
        plan.considered = requests;
        plan.loneMilliseconds = frameMilliseconds_ > 0.0 ? 0.0 : budget_.loneMilliseconds;
    }
    return plan;
}

std::vector<TextureCache::Request> TextureCache::TakeRequests() {
    std::vector<Request> requests;
    requests.swap(pending_);
    std::stable_sort(requests.begin(), requests.end(), [](const Request& a, const Request& b) {
        return std::tuple(a.ahead, !a.onScreen, !a.missing, -a.uses) <
               std::tuple(b.ahead, !b.onScreen, !b.missing, -b.uses);
    });
    return requests;
}

std::vector<TextureCache::Outcome> TextureCache::Rasterise(const std::vector<Request>& requests,
                                                           const RasterPlan& plan) {
    using Clock = std::chrono::steady_clock;
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double, std::milli>(plan.milliseconds));
    std::vector<const Source*> sources;
    std::vector<double> estimates;
    for (const Request& request : requests) {
        sources.push_back(&sources_.at(request.path));
        estimates.push_back(EstimatedMilliseconds(request));
    }
    // The threads' rasters add up: a frame's share of the machine is the sum
    // of their times, not the wall clock's, so that is capped too. A raster
    // is started only if what it will cost still fits (a large picture can
    // take longer than the whole budget): its estimate is booked as it
    // starts, and what it really cost once it is done. The guaranteed ones
    // are booked before any thread starts, so that another thread cannot take
    // the frame for empty and start a lone raster beside them.
    const auto nanos = [](double milliseconds) {
        return static_cast<int64_t>(milliseconds * 1.0e6);
    };
    const int64_t most = std::isfinite(plan.workMilliseconds)
                             ? nanos(plan.workMilliseconds)
                             : std::numeric_limits<int64_t>::max() / 2;
    int64_t guaranteed = 0;
    for (size_t i = 0; i < std::min(plan.guaranteed, plan.considered); ++i) {
        guaranteed += nanos(estimates[i]);
    }
    std::atomic<int64_t> booked{guaranteed};
    std::vector<size_t> order(requests.size());
    std::iota(order.begin(), order.end(), size_t{0});
    if (plan.dearestFirst && plan.guaranteed == 0) {
        const auto end = order.begin() + static_cast<ptrdiff_t>(plan.considered);
        std::stable_sort(order.begin(), end,
                         [&](size_t a, size_t b) { return estimates[a] > estimates[b]; });
    }
    std::atomic<size_t> next{0};
    std::vector<Outcome> made(requests.size());
    // Rasters done and not yet taken in by this thread, and helpers still at work.
    std::mutex doneMutex;
    std::condition_variable doneChanged;
    std::vector<size_t> done;
    size_t helpersAtWork = 0;
    const auto work = [&] {
        for (size_t k = next++; k < plan.considered; k = next++) {
            const size_t i = order[k];
            const auto start = Clock::now();
            const int64_t estimate = nanos(estimates[i]);
            if (i >= plan.guaranteed) {
                if (start >= deadline) {
                    return;
                }
                // Booked only if it fits: a raster turned away must not, for a
                // moment, take the room of one another thread is weighing.
                const bool mayGoAlone = requests[i].ahead && estimates[i] <= plan.loneMilliseconds;
                int64_t before = booked.load();
                bool fits = true;
                do {
                    fits = before + estimate <= most || (before == 0 && mayGoAlone);
                } while (fits && !booked.compare_exchange_weak(before, before + estimate));
                if (!fits) {
                    continue;  // a smaller picture further on may still fit
                }
            }
            made[i].made =
                MakeRaster(*sources[i], requests[i].size, pixelFormat_, requests[i].ahead);
            made[i].tried = true;
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            made[i].milliseconds = took.count();
            booked += nanos(took.count()) - estimate;
            {
                const std::lock_guard lock(doneMutex);
                done.push_back(i);
            }
            doneChanged.notify_one();
        }
    };
    if (plan.threads == 0) {
        work();
        return made;
    }
    const size_t threads = std::min(plan.considered, plan.threads);
    helpersAtWork = threads;
    // Helpers only: SDL keeps error text per thread and frees it only for
    // threads that say they are done (the main thread would keep it forever).
    std::vector<std::thread> helpers;
    for (size_t i = 0; i < threads; ++i) {
        helpers.emplace_back([&] {
            work();
            SDL_TLSCleanup();
            {
                const std::lock_guard lock(doneMutex);
                --helpersAtWork;
            }
            doneChanged.notify_one();
        });
    }
    // Meanwhile this thread, the only one that may, makes the textures of
    // the rasters done: made after them all, they took a level's first frame
    // nearly as long again as its forty rasters. What this thread calls of SDL meanwhile
    // (a texture from a surface, freeing a surface) shares nothing with the
    // helpers' rasters but SDL's pixel formats, which it guards itself, and
    // its hints, which nobody changes meanwhile.
    std::unique_lock lock(doneMutex);
    for (;;) {
        doneChanged.wait(lock, [&] { return !done.empty() || helpersAtWork == 0; });
        if (done.empty()) {
            break;
        }
        std::vector<size_t> ready;
        ready.swap(done);
        lock.unlock();
        for (const size_t i : ready) {
            TextureNow(requests[i].path, made[i].made);
        }
        lock.lock();
    }
    lock.unlock();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    return made;
}

namespace {

// A raster's pixels, its height foreseen from the picture's shape when it
// keeps it (a square while that is not known yet).
double Megapixels(int width, int height, int naturalWidth, int naturalHeight) {
    const double wanted = height > 0 ? height
                          : naturalWidth > 0
                              ? static_cast<double>(width) * naturalHeight / naturalWidth
                              : width;
    return static_cast<double>(width) * wanted / 1.0e6;
}

}  // namespace

double TextureCache::EstimatedMilliseconds(const Request& request) const {
    const Source& source = sources_.at(request.path);
    const double rate = source.millisecondsPerMegapixel > 0.0 ? source.millisecondsPerMegapixel
                        : millisecondsPerMegapixel_ > 0.0     ? millisecondsPerMegapixel_
                                                              : kFirstMillisecondsPerMegapixel;
    return rate * Megapixels(request.size.first, request.size.second, source.naturalWidth,
                             source.naturalHeight);
}

// Measured the way estimates are made, so that the next estimate of the
// same raster comes out at what it cost.
void TextureCache::LearnCost(Source& source, Size size, double milliseconds) {
    const double megapixels = std::max(
        1.0e-6, Megapixels(size.first, size.second, source.naturalWidth, source.naturalHeight));
    source.millisecondsPerMegapixel = milliseconds / megapixels;
    // A running mean, so that one odd picture does not set every guess.
    millisecondsPerMegapixel_ =
        millisecondsPerMegapixel_ > 0.0
            ? 0.8 * millisecondsPerMegapixel_ + 0.2 * source.millisecondsPerMegapixel
            : source.millisecondsPerMegapixel;
}

TextureCache::Made TextureCache::MakeRaster(const Source& source, Size size, uint32_t format,
                                            bool ahead) {
    Made made;
    made.ahead = ahead;
    if (!source.bands.empty()) {
        // Packed straight from its rows' colours: a bar as wide as the window
        // costs no pixels before a frame draws it (then one fill a run).
        const int height = size.second > 0
                               ? size.second
                               : std::max(1, static_cast<int>(std::lround(
                                                 static_cast<double>(source.naturalHeight) *
                                                 size.first / std::max(1, source.naturalWidth))));
        made.format = format != SDL_PIXELFORMAT_UNKNOWN ? format : source.bandsFormat;
        made.packed = PackedPixels::Rows(size.first, BandRows(height, made.format, source.bands));
        return made;
    }
    made.surface = RasteriseSurface(source, size, format);
    if (made.surface == nullptr) {
        return made;
    }
    SDL_Surface* surface = made.surface;
    made.format = surface->format->format;
    if (surface->format->BytesPerPixel == 4 && SDL_LockSurface(surface) == 0) {
        made.packed = PackedPixels::Pack(surface->pixels, surface->w, surface->h, surface->pitch);
        SDL_UnlockSurface(surface);
    }
    // The source's own bitmap is never freed here; one made only ahead
    // needs no texture before a frame draws it.
    if (ahead && !made.packed.Empty()) {
        if (surface != source.bitmap) {
            SDL_FreeSurface(surface);
        }
        made.surface = nullptr;
    } else {
        made.content = ContentOf(surface);
    }
    return made;
}

TextureCache::Entry* TextureCache::Store(const std::string& path, Source& source, Size size,
                                         Made made) {
    Entry entry;
    entry.lastUsed = frame_;
    entry.lastDrawn = frame_ - kIdleFramesBeforeFree - 1;
    entry.format = made.format;
    entry.wantedAhead = made.ahead;
    if (made.texture) {
        entry.raster = *made.texture;
        entry.lastDrawn = frame_;
    } else if (made.surface != nullptr) {
        entry.raster = MakeTexture(source, made.surface, made.content);
        entry.lastDrawn = frame_;
    } else {
        entry.raster.width = made.packed.Width();
        entry.raster.height = made.packed.Height();
    }
    entry.packed = std::move(made.packed);
    // Made packed for a frame that draws it (a band of one colour a row):
    // unpacked now, by the frame that made it, not by the first to draw it
    // nor within that frame's unpacking budget.
    if (entry.raster.texture == nullptr && !made.ahead && !entry.packed.Empty()) {
        entry.raster = Unpacked(source, entry);
        entry.lastDrawn = frame_;
    }
    if (entry.raster.texture == nullptr && entry.packed.Empty()) {
        if (source.rasters.empty()) {
            Fail(source, path, SDL_GetError());
        }
        return nullptr;
    }
    Entry& stored = source.rasters[size];
    if (stored.raster.texture != nullptr) {
        SDL_DestroyTexture(stored.raster.texture);
    }
    stored = std::move(entry);
    return &stored;
}

bool TextureCache::Drawn(Source& source, Entry& entry) {
    entry.lastUsed = frame_;
    if (entry.raster.texture == nullptr && !entry.packed.Empty()) {
        const auto start = std::chrono::steady_clock::now();
        entry.raster = Unpacked(source, entry);
        ++unpacked_;
        unpackedMilliseconds_ +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    if (entry.raster.texture == nullptr) {
        return false;
    }
    entry.lastDrawn = frame_;
    return true;
}

Raster TextureCache::Unpacked(Source& source, const Entry& entry) {
    const int width = entry.packed.Width();
    const int height = entry.packed.Height();
    // The software renderer's texture is its pixels: unpacked straight into
    // them, a picture costs one write instead of a write and a copy.
    if (unpackInPlace_) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, entry.format, SDL_TEXTUREACCESS_STREAMING, width, height);
        void* pixels = nullptr;
        int pitch = 0;
        if (texture != nullptr && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
            entry.packed.Unpack(pixels, pitch);
            const std::optional<PixelRect> content =
                ContentOf(pixels, pitch, width, height, entry.format);
            SDL_UnlockTexture(texture);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            return {texture, width, height, content};
        }
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, entry.format);
    if (surface == nullptr || SDL_LockSurface(surface) != 0) {
        SDL_FreeSurface(surface);
        return {nullptr, width, height, std::nullopt};
    }
    entry.packed.Unpack(surface->pixels, surface->pitch);
    SDL_UnlockSurface(surface);
    return MakeTexture(source, surface, ContentOf(surface));
}

std::pair<int, int> TextureCache::NaturalSize(const std::string& path) {
    Source& source = SourceFor(path);
    MeasureVector(source, path);
    return {source.naturalWidth, source.naturalHeight};
}

std::optional<std::array<uint8_t, 4>> TextureCache::FlatColour(const std::string& path) {
    const Source& source = SourceFor(path);
    if (source.failed || source.bands.empty() ||
        std::adjacent_find(source.bands.begin(), source.bands.end(), std::not_equal_to<>()) !=
            source.bands.end()) {
        return std::nullopt;
    }
    SDL_PixelFormat* format = SDL_AllocFormat(source.bandsFormat);
    if (format == nullptr) {
        return std::nullopt;
    }
    Uint32 pixel = 0;
    std::memcpy(&pixel, source.bands.front().data(), sizeof(pixel));
    std::array<uint8_t, 4> colour{};
    SDL_GetRGBA(pixel, format, &colour[0], &colour[1], &colour[2], &colour[3]);
    SDL_FreeFormat(format);
    return colour;
}

const std::vector<std::array<uint8_t, 4>>& TextureCache::BandColours(const std::string& path) {
    static const std::vector<std::array<uint8_t, 4>> kNone;
    const Source& source = SourceFor(path);
    return source.failed ? kNone : source.bands;
}

TextureCache::Source& TextureCache::SourceFor(const std::string& path) {
    auto found = sources_.find(path);
    if (found != sources_.end()) {
        return found->second;
    }
    Source& source = sources_[path];
    Open(source, path);
    return source;
}

namespace {

// A bitmap is kept whole in memory: 4096 x 4096 is already 64 MB.
constexpr int kMostBitmapSide = 4096;
// A vector this short, and this small at its own size, is rendered once on
// opening to tell whether each of its rows is a single colour: a dimming
// overlay drawn over the whole window, or a cinematic bar as wide as it,
// would otherwise go through the rasteriser at the window's size (the
// longest raster of a menu's first frame, of a level's intro hand-over).
constexpr size_t kBandsProbeBytes = 1024;
constexpr int kBandsProbePixels = 128 * 128;

// The colour of every row of a 32-bit surface, if each row is one colour.
std::vector<std::array<uint8_t, 4>> RowColours(SDL_Surface* surface) {
    std::vector<std::array<uint8_t, 4>> rows;
    if (surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) {
        return rows;
    }
    const auto* pixels = static_cast<const unsigned char*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + y * surface->pitch);
        const uint32_t first = row[0];
        if (!std::all_of(row, row + surface->w,
                         [first](uint32_t pixel) { return pixel == first; })) {
            rows.clear();
            break;
        }
        std::array<uint8_t, 4> rgba{};
        SDL_GetRGBA(first, surface->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
        rows.push_back(rgba);
    }
    SDL_UnlockSurface(surface);
    return rows;
}

}  // namespace

void TextureCache::Open(Source& source, const std::string& path) {
    const std::filesystem::path full = root_.empty() ? std::filesystem::path(path) : root_ / path;
    source.vector = IsVectorFile(path);
    if (!std::filesystem::is_regular_file(full)) {
        Fail(source, path, "file not found");
        return;
    }
    std::error_code sizeError;
    if (std::filesystem::file_size(full, sizeError) > FileLimits::kImageFileBytes) {
        Fail(source, path,
             "larger than the limit of " + std::to_string(FileLimits::kImageFileBytes) + " bytes");
        return;
    }
    if (source.vector) {
        // Rasterised only at the sizes it is drawn at; its own size is read on demand.
        std::ifstream file(full, std::ios::binary);
        source.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        // The SVG reader is not made for other bytes (it leaks on them).
        const std::string_view text(reinterpret_cast<const char*>(source.bytes.data()),
                                    source.bytes.size());
        if (text.find("<svg") == std::string_view::npos) {
            Fail(source, path, "not an SVG picture");
            return;
        }
        // Rendering each small picture on opening, or any to learn its size,
        // cost a level's first frame some 6 ms: the size is read from the
        // text when it says it, and only pictures of rectangles are tried
        // for rows of one colour.
        if (const auto declared = DeclaredSize(text)) {
            source.naturalWidth = declared->first;
            source.naturalHeight = declared->second;
        }
        if (source.bytes.size() <= kBandsProbeBytes && DrawsOnlyRectangles(text)) {
            ProbeBands(source, path);
        }
        return;
    }
    const ImageLibrary* pictures = MediaLibraries::Image();
    if (pictures == nullptr) {
        Fail(source, path, MediaLibraries::Failure());
        return;
    }
    SDL_Surface* loaded = pictures->Load(full.string().c_str());
    const uint32_t format = pixelFormat_ != SDL_PIXELFORMAT_UNKNOWN
                                ? pixelFormat_
                                : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* bitmap = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, format, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (bitmap == nullptr) {
        Fail(source, path, SDL_GetError());
        return;
    }
    if (bitmap->w > kMostBitmapSide || bitmap->h > kMostBitmapSide) {
        SDL_FreeSurface(bitmap);
        Fail(source, path, "wider or taller than 4096 pixels (the limit)");
        return;
    }
    // Stretched copies replace pixels, never blend them.
    SDL_SetSurfaceBlendMode(bitmap, SDL_BLENDMODE_NONE);
    source.bitmap = bitmap;
    source.naturalWidth = bitmap->w;
    source.naturalHeight = bitmap->h;
}

void TextureCache::MeasureVector(Source& source, const std::string& path) {
    if (!source.vector || source.failed || source.naturalWidth > 0) {
        return;
    }
    SDL_Surface* probe = RenderVector(source.bytes, 0, 0);
    if (probe == nullptr) {
        Fail(source, path, SDL_GetError());
        return;
    }
    source.naturalWidth = probe->w;
    source.naturalHeight = probe->h;
    SDL_FreeSurface(probe);
}

void TextureCache::ProbeBands(Source& source, const std::string& path) {
    SDL_Surface* probe = RenderVector(source.bytes, 0, 0);
    if (probe == nullptr) {
        Fail(source, path, SDL_GetError());
        return;
    }
    source.naturalWidth = probe->w;
    source.naturalHeight = probe->h;
    if (probe->w * probe->h <= kBandsProbePixels) {
        source.bands = RowColours(probe);
        source.bandsFormat = probe->format->format;
    }
    SDL_FreeSurface(probe);
}

SDL_Surface* TextureCache::RasteriseSurface(const Source& source, Size size, uint32_t format) {
    const auto [width, height] = size;
    SDL_Surface* picture = nullptr;
    if (source.vector) {
        // Rendered to fit the size (a vector keeps its shape), stretched after.
        picture = InFormat(RenderVector(source.bytes, width, height), format);
    } else if (source.bitmap != nullptr) {
        const int keptHeight =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(source.bitmap->h) * width /
                                                     std::max(1, source.bitmap->w))));
        const int wantedHeight = height > 0 ? height : keptHeight;
        return width == source.bitmap->w && wantedHeight == source.bitmap->h
                   ? source.bitmap
                   : Stretched(source.bitmap, width, wantedHeight);
    }
    if (picture == nullptr || height <= 0 ||
        (std::abs(picture->w - width) <= 1 && std::abs(picture->h - height) <= 1)) {
        return picture;
    }
    SDL_Surface* stretched = Stretched(picture, width, height);
    SDL_FreeSurface(picture);
    return stretched;
}

void TextureCache::TextureNow(const std::string& path, Made& made) {
    if (made.surface != nullptr) {
        made.texture = MakeTexture(sources_.at(path), made.surface, made.content);
        made.surface = nullptr;
    }
}

Raster TextureCache::MakeTexture(Source& source, SDL_Surface* surface,
                                 std::optional<PixelRect> content) {
    if (surface == nullptr) {
        return {};
    }
    Raster raster;
    raster.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    raster.width = surface->w;
    raster.height = surface->h;
    raster.content = content;
    if (surface != source.bitmap) {
        SDL_FreeSurface(surface);
    }
    if (raster.texture != nullptr) {
        SDL_SetTextureBlendMode(raster.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(raster.texture, SDL_ScaleModeLinear);
    }
    return raster;
}

TextureCache::Entry* TextureCache::Closest(Source& source, Size size, bool textured) {
    Entry* best = nullptr;
    int bestDistance = 0;
    for (auto& [rasterSize, entry] : source.rasters) {
        if (textured && entry.raster.texture == nullptr) {
            continue;
        }
        const int distance = std::abs(rasterSize.first - size.first) +
                             (size.second > 0 ? std::abs(entry.raster.height - size.second) : 0);
        if (best == nullptr || distance < bestDistance) {
            best = &entry;
            bestDistance = distance;
        }
    }
    return best;
}

void TextureCache::Fail(Source& source, const std::string& path, const std::string& why) {
    if (!source.failed) {
        Log::Warning("Image not loaded: " + path + " (" + why + ")");
    }
    source.failed = true;
    WaitForWorkers();  // one may be reading the source
    Release(source);
}

void TextureCache::Release(Source& source) {
    for (auto& [size, entry] : source.rasters) {
        if (entry.raster.texture != nullptr) {
            SDL_DestroyTexture(entry.raster.texture);
        }
    }
    source.rasters.clear();
    source.bytes.clear();
    if (source.bitmap != nullptr) {
        SDL_FreeSurface(source.bitmap);
        source.bitmap = nullptr;
    }
}

void TextureCache::BeginFrame() {
    frameMilliseconds_ = 0.0;
    frameExtras_ = 0;
    CollectAhead();
}

void TextureCache::EndHeldFrame() {
    BeginFrame();
    unpacked_ = 0;
    unpackedMilliseconds_ = 0.0;
    for (auto& [path, source] : sources_) {
        source.wantedLastFrame.swap(source.wantedThisFrame);
        source.wantedThisFrame.clear();
    }
}

void TextureCache::EndFrame() {
    frameMilliseconds_ = 0.0;
    frameExtras_ = 0;
    ++frame_;
    unpacked_ = 0;
    unpackedMilliseconds_ = 0.0;
    std::vector<Spare> spares;
    size_t spareBytes = 0;
    for (auto& [path, source] : sources_) {
        source.wantedLastFrame.swap(source.wantedThisFrame);
        source.wantedThisFrame.clear();
        // A picture still drawn at one size keeps no spare of another: a
        // zoom leaves a trail of sizes behind it.
        const bool inUse =
            std::any_of(source.rasters.begin(), source.rasters.end(), [&](const auto& kept) {
                return frame_ - kept.second.lastUsed <= kIdleFramesBeforeFree;
            });
        for (auto it = source.rasters.begin(); it != source.rasters.end();) {
            Entry& entry = it->second;
            const int64_t idle = frame_ - entry.lastUsed;
            const bool packed = !entry.packed.Empty();
            if (entry.raster.texture != nullptr && packed &&
                frame_ - entry.lastDrawn > kIdleFramesBeforeFree) {
                SDL_DestroyTexture(entry.raster.texture);
                entry.raster.texture = nullptr;
            }
            const bool spare = packed && !entry.wantedAhead && idle > kIdleFramesBeforeFree;
            const bool gone = spare ? inUse
                              : packed
                                  ? entry.wantedAhead && idle > kIdleFramesBeforeForgettingAhead
                                  : idle > kIdleFramesBeforeFree;
            if (gone) {
                if (entry.raster.texture != nullptr) {
                    SDL_DestroyTexture(entry.raster.texture);
                }
                it = source.rasters.erase(it);
                continue;
            }
            if (spare) {
                spares.push_back({&source, it->first, entry.lastUsed, entry.packed.Bytes()});
                spareBytes += entry.packed.Bytes();
            }
            ++it;
        }
    }
    if (spareBytes > spareBytes_) {
        Trim(spares, spareBytes);
    }
}

// The pictures nobody asked for longest go first.
void TextureCache::Trim(std::vector<Spare>& spares, size_t bytes) {
    std::sort(spares.begin(), spares.end(),
              [](const Spare& a, const Spare& b) { return a.lastUsed < b.lastUsed; });
    for (const Spare& spare : spares) {
        if (bytes <= spareBytes_) {
            return;
        }
        spare.source->rasters.erase(spare.size);
        bytes -= spare.bytes;
    }
}

void TextureCache::Clear() {
    WaitForWorkers();
    for (const std::shared_ptr<AheadJob>& job : aheadJobs_) {
        Discard(sources_.at(job->path), job->made);
    }
    aheadJobs_.clear();
    for (auto& [path, source] : sources_) {
        Release(source);
    }
    sources_.clear();
}

TextureCache::Memory TextureCache::MemoryInUse() const {
    Memory memory;
    for (const auto& [path, source] : sources_) {
        for (const auto& [size, entry] : source.rasters) {
            if (entry.raster.texture != nullptr) {
                ++memory.textures;
                memory.textureBytes += static_cast<size_t>(entry.raster.width) *
                                       static_cast<size_t>(entry.raster.height) * 4;
            }
            if (!entry.packed.Empty()) {
                ++memory.packed;
                memory.packedBytes += entry.packed.Bytes();
            }
        }
    }
    return memory;
}

size_t TextureCache::RasterCount() const {
    size_t count = 0;
    for (const auto& [path, source] : sources_) {
        count += source.rasters.size();
    }
    return count;
}

}  // namespace engine::sdl
