#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/core/Log.h"

namespace sdltest {
namespace {

using engine::sdl::Raster;
using engine::sdl::TextureCache;

class TextureCacheTest : public ::testing::Test {
protected:
    // Room in every frame for what it notes, however slow the machine is
    // today (the costs are learned from the clock): the tests of the budgets
    // set their own.
    TextureCacheTest() : target_(64, 64), cache_(target_.Renderer()) {
        cache_.SetRoot(PLENKOR_TEST_DATA_DIR);
        cache_.SetBudget({.milliseconds = 1000.0, .workMilliseconds = 1000.0});
    }

    engine::sdl::SdlRuntime runtime_{engine::sdl::SdlRuntime::Video::None};
    engine::sdl::OffscreenTarget target_;
    TextureCache cache_;
};

struct SizeCase {
    const char* name;
    int width;
    int height;
    int expectedWidth;
    int expectedHeight;
};

class RasterSizes : public TextureCacheTest, public ::testing::WithParamInterface<SizeCase> {};

// Drawn sizes come out exact, so the renderer copies them unscaled; a square
// picture stretched into a bar is not rendered as a huge square first.
TEST_P(RasterSizes, RasterHasTheSizeItIsDrawnAt) {
    const SizeCase& c = GetParam();
    const Raster* raster = cache_.Get("red.svg", c.width, c.height);
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(raster->width, c.expectedWidth);
    EXPECT_EQ(raster->height, c.expectedHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RasterSizes,
                         ::testing::Values(SizeCase{"OwnSize", 0, 0, 64, 64},
                                           SizeCase{"KeepShape", 150, 0, 150, 150},
                                           SizeCase{"StretchedBar", 300, 20, 300, 20},
                                           SizeCase{"StretchedColumn", 12, 90, 12, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextureCacheTest, WhileTheSizeChangesEveryFrameTheClosestRasterStandsIn) {
    ASSERT_NE(cache_.Get("red.svg", 100), nullptr);
    cache_.EndFrame();
    // A zoom: a new size each frame is drawn from what is there.
    EXPECT_EQ(cache_.Get("red.svg", 104)->width, 100);
    cache_.EndFrame();
    EXPECT_EQ(cache_.Get("red.svg", 108)->width, 100);
    cache_.EndFrame();
    // The size holds: the next frame gets its exact raster.
    EXPECT_EQ(cache_.Get("red.svg", 108)->width, 108);
}

TEST_F(TextureCacheTest, DeferredPicturesAreRasterisedTogether) {
    const engine::sdl::RasterMode deferred{.deferred = true};
    EXPECT_EQ(cache_.Find("red.svg", 40, 0, deferred).raster, nullptr);
    EXPECT_EQ(cache_.Find("green.svg", 50, 0, deferred).raster, nullptr);
    EXPECT_EQ(cache_.Find("blue.svg", 60, 0, deferred).fit, engine::sdl::RasterFit::Missing);
    EXPECT_TRUE(cache_.HasPending());
    // A look-up that is not deferred, between two deferred ones, is made at once.
    EXPECT_EQ(cache_.Find("white.svg", 30, 0, {}).fit, engine::sdl::RasterFit::Exact);
    EXPECT_TRUE(cache_.ResolvePending(false).repaint);
    EXPECT_FALSE(cache_.HasPending());
    EXPECT_EQ(cache_.Get("green.svg", 50)->width, 50);
    EXPECT_EQ(cache_.RasterCount(), 4u);
}

// What one ResolvePending makes of a single noted picture. A picture the
// frame would show with a hole is made however little time there is; an
// off-screen tile (scenery painted ahead into a cache) and a picture for a
// later zoom wait for the budget, and neither has the frame painted again.
// A held-back frame, and the making of a scene before its first frame, make
// nothing ahead however much time there is.
TEST_F(TextureCacheTest, WhatAResolveMakesDependsOnWhereThePictureShowsAndOnTheWait) {
    using Wait = TextureCache::Wait;
    const TextureCache::Budget none{0.0, 0, 0.0, 0.0};
    const TextureCache::Budget plenty{50.0, 4, 50.0, 50.0};
    struct Case {
        const char* name;
        engine::sdl::RasterMode mode;
        Wait wait;
        TextureCache::Budget budget;
        bool made;
        bool repaint;
    };
    const std::vector<Case> cases = {
        {"on screen, no time", {.deferred = true}, Wait::ForEveryMissingPicture, none, true, true},
        {"off-screen tile, no time",
         {.deferred = true, .offScreen = true},
         Wait::ForEveryMissingPicture,
         none,
         false,
         false},
        {"off-screen tile, no time but the frame's guaranteed rasters",
         {.deferred = true, .offScreen = true},
         Wait::ForEveryMissingPicture,
         {0.0, 4, 0.0, 0.0},
         false,
         false},
        {"off-screen tile, time to spare",
         {.deferred = true, .offScreen = true},
         Wait::ForEveryMissingPicture,
         plenty,
         true,
         false},
        {"ahead, shown frame",
         {.deferred = true, .ahead = true},
         Wait::ForEveryMissingPicture,
         plenty,
         true,
         false},
        {"ahead, held-back frame",
         {.deferred = true, .ahead = true},
         Wait::Bounded,
         plenty,
         false,
         false},
        {"ahead, before the first frame",
         {.deferred = true, .ahead = true},
         Wait::EveryShownPicture,
         plenty,
         false,
         false},
        {"on screen, before the first frame",
         {.deferred = true},
         Wait::EveryShownPicture,
         none,
         true,
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        cache_.Clear();
        cache_.SetBudget(test.budget);
        EXPECT_EQ(cache_.Find("red.svg", 40, 0, test.mode).raster, nullptr);
        const engine::sdl::Resolved resolved = cache_.ResolvePending(false, test.wait);
        EXPECT_EQ(cache_.RasterCount(), test.made ? 1u : 0u);
        EXPECT_EQ(resolved.repaint, test.repaint);
    }
}

// A raster is started only while what it will cost still fits the frame's
// work budget: a very large one waits (it would overrun the frame by far),
// and a small one noted after it is made.
TEST_F(TextureCacheTest, ARasterThatWouldOverrunTheWorkBudgetWaitsAndASmallOneIsMade) {
    ASSERT_NE(cache_.Get("red.svg", 100), nullptr);
    ASSERT_NE(cache_.Get("green.svg", 10), nullptr);
    // Costs are learned from the clock: a budget far from both pictures' keeps
    // a preempted raster on a busy machine from turning the answer round.
    cache_.SetBudget({.milliseconds = 1000.0, .atLeast = 0, .workMilliseconds = 10.0});
    const engine::sdl::RasterMode deferred{.deferred = true};
    for (int frame = 0; frame < 2; ++frame) {
        cache_.EndFrame();
        // New sizes that hold: noted on the second frame.
        EXPECT_EQ(cache_.Find("red.svg", 4096, 0, deferred).fit, engine::sdl::RasterFit::StandIn);
        EXPECT_EQ(cache_.Find("green.svg", 16, 0, deferred).fit, engine::sdl::RasterFit::StandIn);
        cache_.ResolvePending(false);
    }
    EXPECT_EQ(cache_.Find("green.svg", 16, 0, deferred).fit, engine::sdl::RasterFit::Exact);
    EXPECT_EQ(cache_.Find("red.svg", 4096, 0, deferred).fit, engine::sdl::RasterFit::StandIn);
    EXPECT_TRUE(cache_.HasBacklog());
}

// A picture wanted ahead that costs more than a frame's work budget is not
// left out for good (it would then be made by the frame that first shows it,
// with the rest of its view): a frame that makes nothing else makes it, if it
// costs no more than a lone raster may.
TEST_F(TextureCacheTest, AnAheadPictureOverTheWorkBudgetIsMadeAloneByAFrameThatMakesNothingElse) {
    const engine::sdl::RasterMode deferred{.deferred = true};
    const engine::sdl::RasterMode ahead{.deferred = true, .ahead = true};
    // A picture the frame shows and has no raster of is made whatever the
    // budget; a picture wanted ahead costs more than a work budget of nothing.
    const auto frame = [&](const char* shown) {
        cache_.EndFrame();
        cache_.BeginFrame();
        if (shown != nullptr) {
            EXPECT_EQ(cache_.Find(shown, 16, 0, deferred).fit, engine::sdl::RasterFit::Missing);
        }
        cache_.Find("frame.svg", 512, 0, ahead);
        cache_.ResolvePending(false);
        return cache_.Find("frame.svg", 512, 0, ahead).fit == engine::sdl::RasterFit::Exact;
    };
    const TextureCache::Budget nothing{
        .milliseconds = 1000.0, .atLeast = 0, .workMilliseconds = 0.0, .loneMilliseconds = 1.0e9};
    cache_.SetBudget(nothing);
    for (const char* shown : {"corners.svg", "blue.svg", "white.svg"}) {
        EXPECT_FALSE(frame(shown)) << "made beside " << shown;
    }
    TextureCache::Budget noLone = nothing;
    noLone.loneMilliseconds = 0.0;
    cache_.SetBudget(noLone);
    EXPECT_FALSE(frame(nullptr)) << "made although it costs more than a lone raster may";
    cache_.SetBudget(nothing);
    EXPECT_TRUE(frame(nullptr));
}

// A frame painted in several areas resolves once per area, but has one
// budget: the raster its first area was guaranteed, and the time it took,
// leave nothing for the second area's picture until the next frame.
TEST_F(TextureCacheTest, AFramePaintedInAreasHasOneBudgetForAllOfThem) {
    ASSERT_NE(cache_.Get("red.svg", 100), nullptr);
    ASSERT_NE(cache_.Get("green.svg", 100), nullptr);
    cache_.SetBudget({.milliseconds = 1000.0, .atLeast = 1, .workMilliseconds = 0.0});
    const engine::sdl::RasterMode deferred{.deferred = true};
    const auto area = [&](const char* file) {
        EXPECT_EQ(cache_.Find(file, 60, 0, deferred).fit, engine::sdl::RasterFit::StandIn);
        cache_.ResolvePending(false);
        return cache_.Find(file, 60, 0, deferred).fit == engine::sdl::RasterFit::Exact;
    };
    // The new size holds from this frame on: it is noted.
    cache_.EndFrame();
    area("red.svg");
    area("green.svg");
    cache_.EndFrame();
    cache_.BeginFrame();
    EXPECT_TRUE(area("red.svg"));
    EXPECT_FALSE(area("green.svg")) << "the second area had a budget of its own";
    cache_.BeginFrame();
    EXPECT_TRUE(area("green.svg"));
}

TEST_F(TextureCacheTest, UnreadablePicturesAreReportedOnceByName) {
    engine::LogCapture log;
    const engine::sdl::RasterMode deferred{.deferred = true};
    EXPECT_EQ(cache_.Find("missing/gone.svg", 40, 0, deferred).raster, nullptr);
    // There, but not a picture: no later frame will draw it, so it is not counted as pending.
    EXPECT_EQ(cache_.Find("broken.svg", 40, 0, deferred).fit, engine::sdl::RasterFit::Unreadable);
    cache_.ResolvePending(false);
    cache_.EndFrame();
    EXPECT_EQ(cache_.Get("missing/gone.svg", 40), nullptr);
    EXPECT_EQ(cache_.Get("broken.svg", 40), nullptr);
    EXPECT_EQ(cache_.Get("broken.svg", 0), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("missing/gone.svg"));
    EXPECT_TRUE(log.Contains("broken.svg"));
}

constexpr engine::sdl::RasterMode kAhead{.deferred = true, .ahead = true};

// The picture `raster` draws at the top left of an empty target.
engine::sdl::Image Drawn(const engine::sdl::OffscreenTarget& target, const Raster& raster) {
    SDL_SetRenderDrawColor(target.Renderer(), 0, 0, 0, 0);
    SDL_RenderClear(target.Renderer());
    const SDL_Rect place{0, 0, raster.width, raster.height};
    SDL_RenderCopy(target.Renderer(), raster.texture, nullptr, &place);
    return target.ReadPixels();
}

// A picture made ahead holds no texture until a frame draws it, and then
// draws exactly as one made for that frame.
TEST_F(TextureCacheTest, APictureMadeAheadIsKeptPackedAndDrawsLikeOneMadeAtOnce) {
    EXPECT_EQ(cache_.Find("frame.svg", 40, 0, kAhead).fit, engine::sdl::RasterFit::Missing);
    cache_.ResolvePending(false);
    EXPECT_EQ(cache_.MemoryInUse().textures, 0u);
    EXPECT_EQ(cache_.MemoryInUse().packed, 1u);
    EXPECT_LT(cache_.MemoryInUse().packedBytes, 40u * 40u * 4u);
    EXPECT_EQ(cache_.Find("frame.svg", 40, 0, kAhead).fit, engine::sdl::RasterFit::Exact);
    cache_.EndFrame();

    const Raster* unpacked = cache_.Get("frame.svg", 40);
    ASSERT_NE(unpacked, nullptr);
    ASSERT_NE(unpacked->texture, nullptr);
    EXPECT_EQ(cache_.MemoryInUse().textures, 1u);
    EXPECT_EQ(cache_.RasterCount(), 1u);
    TextureCache fresh(target_.Renderer());
    fresh.SetRoot(PLENKOR_TEST_DATA_DIR);
    const Raster* direct = fresh.Get("frame.svg", 40);
    ASSERT_NE(direct, nullptr);
    const engine::sdl::Image expected = Drawn(target_, *direct);
    EXPECT_EQ(Drawn(target_, *unpacked).Pixels(), expected.Pixels());
    EXPECT_EQ(expected.At(20, 20), (engine::sdl::Rgba8{0, 255, 0, 255}));
}

// A figure's copy covers only its pixels that show, so those must be known
// however its raster was made: at once, on the raster threads with others
// (the threads find them, not the one making the textures), or packed ahead
// and unpacked when drawn.
TEST_F(TextureCacheTest, ThePixelsThatShowAreKnownHoweverTheRasterWasMade) {
    using Wait = TextureCache::Wait;
    const engine::sdl::RasterMode deferred{.deferred = true};
    struct Case {
        const char* name;
        std::function<void(TextureCache&)> make;
    };
    const Case cases[] = {
        {"at once", [](TextureCache& cache) { cache.Find("corners.svg", 64, 0, {}); }},
        {"on the raster threads",
         [&](TextureCache& cache) {
             cache.Find("red.svg", 40, 0, deferred);
             cache.Find("corners.svg", 64, 0, deferred);
             cache.ResolvePending(false, Wait::EveryShownPicture);
         }},
        {"packed ahead, then drawn",
         [](TextureCache& cache) {
             cache.Find("corners.svg", 64, 0, kAhead);
             cache.ResolvePending(false);
             cache.EndFrame();
         }},
    };
    for (const Case& c : cases) {
        TextureCache cache(target_.Renderer());
        cache.SetRoot(PLENKOR_TEST_DATA_DIR);
        cache.SetBudget({.milliseconds = 1000.0, .workMilliseconds = 1000.0});
        c.make(cache);
        const Raster* raster = cache.Get("corners.svg", 64);
        ASSERT_NE(raster, nullptr) << c.name;
        // The red square's upper left to the blue one's lower right.
        EXPECT_EQ(raster->content, (engine::sdl::PixelRect{8, 8, 40, 40})) << c.name;
    }
}

struct BandsCase {
    const char* name;
    const char* filled;      // read as bands of one colour a row
    const char* rasterised;  // the same picture, too long to be read so
    int width;
    int height;
};

class BandedPictures : public TextureCacheTest, public ::testing::WithParamInterface<BandsCase> {};

// A picture whose every row is one colour (a dimming overlay, a cinematic
// bar) is filled, not rasterised, at whatever size it is drawn: it has to
// come out exactly as the rasteriser would have made it, translucency and
// channel order included. The long copy of the same picture goes through the
// rasteriser. (The bars' edges fall on whole rows at these sizes, as the
// game's own bars do.)
TEST_P(BandedPictures, APictureOfOneColourARowDrawsAsTheRasteriserWouldMakeIt) {
    const BandsCase& c = GetParam();
    const Raster* filled = cache_.Get(c.filled, c.width, c.height);
    const Raster* rasterised = cache_.Get(c.rasterised, c.width, c.height);
    ASSERT_NE(filled, nullptr);
    ASSERT_NE(rasterised, nullptr);
    EXPECT_EQ(filled->width, rasterised->width);
    EXPECT_EQ(filled->height, rasterised->height);
    const engine::sdl::Image expected = Drawn(target_, *rasterised);
    EXPECT_EQ(Drawn(target_, *filled).Pixels(), expected.Pixels());
    EXPECT_NE(expected.At(3, 3), (engine::sdl::Rgba8{0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BandedPictures,
    ::testing::Values(BandsCase{"OwnSize", "dim.svg", "dim-long.svg", 0, 0},
                      BandsCase{"Larger", "dim.svg", "dim-long.svg", 64, 0},
                      BandsCase{"Stretched", "dim.svg", "dim-long.svg", 64, 20},
                      BandsCase{"Column", "dim.svg", "dim-long.svg", 7, 60},
                      BandsCase{"BarOwnSize", "band.svg", "band-long.svg", 0, 0},
                      BandsCase{"BarWider", "band.svg", "band-long.svg", 64, 40},
                      BandsCase{"BarScaled", "band.svg", "band-long.svg", 32, 80}),
    [](const auto& info) { return std::string(info.param.name); });

// A raster that frames stop drawing but the scene still wants ahead gives
// up its texture and keeps its packed pixels; one nobody wants is freed
// (with no spare bytes to keep it packed).
TEST_F(TextureCacheTest, ARasterWantedOnlyAheadGivesUpItsTextureAndOneNobodyWantsIsFreed) {
    cache_.SetSpareBytes(0);
    ASSERT_NE(cache_.Get("red.svg", 40), nullptr);
    ASSERT_NE(cache_.Get("green.svg", 40), nullptr);
    cache_.EndFrame();
    EXPECT_EQ(cache_.MemoryInUse().textures, 2u);
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_EQ(cache_.Find("red.svg", 40, 0, kAhead).fit, engine::sdl::RasterFit::Exact);
        EXPECT_FALSE(cache_.HasPending());
        cache_.EndFrame();
    }
    EXPECT_EQ(cache_.RasterCount(), 1u);
    EXPECT_EQ(cache_.MemoryInUse().textures, 0u);
    EXPECT_EQ(cache_.MemoryInUse().packed, 1u);
    const engine::sdl::RasterLookup red = cache_.Find("red.svg", 40, 0, {.deferred = true});
    EXPECT_EQ(red.fit, engine::sdl::RasterFit::Exact);
    ASSERT_NE(red.raster, nullptr);
    EXPECT_NE(red.raster->texture, nullptr);
    EXPECT_FALSE(cache_.HasPending());
}

// A figure's other walk or a prize set shown again comes back after a while:
// packed, a picture wanted ahead outlives a texture by far, but not for ever.
TEST_F(TextureCacheTest, APictureNoLongerWantedAheadStaysPackedForAWhileThenGoes) {
    EXPECT_EQ(cache_.Find("frame.svg", 40, 0, kAhead).fit, engine::sdl::RasterFit::Missing);
    cache_.ResolvePending(false);
    for (int frame = 0; frame < 600; ++frame) {
        cache_.EndFrame();
    }
    EXPECT_EQ(cache_.Find("frame.svg", 40, 0, kAhead).fit, engine::sdl::RasterFit::Exact);
    for (int frame = 0; frame < 3000; ++frame) {
        cache_.EndFrame();
    }
    EXPECT_EQ(cache_.RasterCount(), 0u);
    EXPECT_EQ(cache_.MemoryInUse().packedBytes, 0u);
}

// Pictures nobody wants for a while stay packed while they fit in the spare
// bytes, so that an interface shown again is unpacked instead of rasterised;
// beyond them the one asked for longest ago goes first.
TEST_F(TextureCacheTest, SparePackedPicturesStayWithinTheirBytesAndTheOldestGoesFirst) {
    ASSERT_NE(cache_.Get("red.svg", 40), nullptr);
    cache_.EndFrame();
    ASSERT_NE(cache_.Get("green.svg", 40), nullptr);
    for (int frame = 0; frame < 40; ++frame) {
        cache_.EndFrame();
    }
    ASSERT_EQ(cache_.RasterCount(), 2u);
    EXPECT_EQ(cache_.MemoryInUse().textures, 0u);
    const size_t both = cache_.MemoryInUse().packedBytes;
    cache_.SetSpareBytes(both - 1);
    cache_.EndFrame();
    EXPECT_EQ(cache_.RasterCount(), 1u);
    const engine::sdl::RasterMode deferred{.deferred = true};
    EXPECT_EQ(cache_.Find("green.svg", 40, 0, deferred).fit, engine::sdl::RasterFit::Exact);
    EXPECT_EQ(cache_.Find("red.svg", 40, 0, deferred).fit, engine::sdl::RasterFit::Missing);
}

// A cut to a close-up finds its pictures packed: a frame unpacks them only
// within its budget (one at least) and draws the others from the sizes on
// screen, and the next frames unpack the rest.
TEST_F(TextureCacheTest, AFrameUnpacksWithinItsBudgetAndDrawsTheRestFromOtherSizes) {
    const std::vector<std::string> files = {"red.svg", "green.svg", "blue.svg"};
    for (const std::string& file : files) {
        ASSERT_NE(cache_.Get(file, 40), nullptr);
        EXPECT_EQ(cache_.Find(file, 60, 0, kAhead).fit, engine::sdl::RasterFit::Missing);
    }
    cache_.ResolvePending(false);
    cache_.EndFrame();
    cache_.SetUnpackMilliseconds(0.0);
    const engine::sdl::RasterMode deferred{.deferred = true};
    for (size_t frame = 0; frame < files.size(); ++frame) {
        size_t exact = 0;
        for (const std::string& file : files) {
            const engine::sdl::RasterLookup lookup = cache_.Find(file, 60, 0, deferred);
            ASSERT_NE(lookup.raster, nullptr) << file;
            EXPECT_EQ(lookup.raster->width, lookup.fit == engine::sdl::RasterFit::Exact ? 60 : 40);
            exact += lookup.fit == engine::sdl::RasterFit::Exact ? 1 : 0;
        }
        EXPECT_EQ(exact, frame + 1) << "frame " << frame;
        EXPECT_FALSE(cache_.HasPending()) << "nothing is rasterised again";
        cache_.EndFrame();
    }
    // Pictures with no other size to stand in are unpacked whatever the budget.
    for (const char* file : {"white.svg", "frame.svg"}) {
        EXPECT_EQ(cache_.Find(file, 30, 0, kAhead).fit, engine::sdl::RasterFit::Missing);
    }
    cache_.ResolvePending(false);
    cache_.EndFrame();
    for (const char* file : {"white.svg", "frame.svg"}) {
        EXPECT_EQ(cache_.Find(file, 30, 0, deferred).fit, engine::sdl::RasterFit::Exact) << file;
    }
}

// Ahead jobs that run only when the test says so, on its own thread.
class JobsByHand : public engine::sdl::AheadWorkers {
public:
    void Submit(std::function<void()> job) override { jobs_.push_back(std::move(job)); }
    void Drain() override { RunAll(); }
    void Hold(bool) override {}
    size_t Concurrency() const override { return 1; }

    void RunAll() {
        std::vector<std::function<void()>> jobs;
        jobs.swap(jobs_);
        for (const auto& job : jobs) {
            job();
        }
    }
    size_t Queued() const { return jobs_.size(); }

private:
    std::vector<std::function<void()>> jobs_;
};

class AheadInBackground : public TextureCacheTest {
protected:
    AheadInBackground() {
        auto workers = std::make_unique<JobsByHand>();
        workers_ = workers.get();
        cache_.SetAheadWorkers(std::move(workers));
    }
    // One frame that wants `file` ahead at `width` pixels.
    engine::sdl::RasterFit WantAhead(const char* file, int width) {
        cache_.BeginFrame();
        const engine::sdl::RasterFit fit = cache_.Find(file, width, 0, kAhead).fit;
        cache_.ResolvePending(false);
        cache_.EndFrame();
        return fit;
    }

    JobsByHand* workers_ = nullptr;  // owned by the cache
};

// No frame makes a picture wanted ahead, whatever its budget: the workers
// do, once, and the first frame to begin after they are done keeps it
// packed, to draw exactly as a picture made at once.
TEST_F(AheadInBackground, APictureWantedAheadIsMadeByTheWorkersAndDrawsLikeOneMadeAtOnce) {
    cache_.SetBudget({.milliseconds = 1000.0, .atLeast = 8, .workMilliseconds = 1000.0});
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(WantAhead("frame.svg", 40), engine::sdl::RasterFit::Missing) << frame;
        EXPECT_EQ(cache_.RasterCount(), 0u) << "a frame made it";
        EXPECT_EQ(workers_->Queued(), 1u) << "asked for again while on its way";
    }
    workers_->RunAll();
    EXPECT_EQ(cache_.RasterCount(), 0u) << "kept before a frame began";
    EXPECT_EQ(WantAhead("frame.svg", 40), engine::sdl::RasterFit::Exact);
    EXPECT_EQ(cache_.MemoryInUse().textures, 0u);
    EXPECT_EQ(cache_.MemoryInUse().packed, 1u);
    EXPECT_EQ(workers_->Queued(), 0u);

    const Raster* unpacked = cache_.Get("frame.svg", 40);
    ASSERT_NE(unpacked, nullptr);
    TextureCache fresh(target_.Renderer());
    fresh.SetRoot(PLENKOR_TEST_DATA_DIR);
    const Raster* direct = fresh.Get("frame.svg", 40);
    ASSERT_NE(direct, nullptr);
    const engine::sdl::Image expected = Drawn(target_, *direct);
    EXPECT_EQ(Drawn(target_, *unpacked).Pixels(), expected.Pixels());
    EXPECT_EQ(expected.At(20, 20), (engine::sdl::Rgba8{0, 255, 0, 255}));
}

// A picture on screen whose raster is on its way is drawn from the size at
// hand until it comes (the frame reports the wait as a backlog, so the next
// one paints again); one with nothing to stand in is made at once, and what
// the workers bring later does not replace it.
TEST_F(AheadInBackground, APictureOnScreenWaitsForItsRasterOnItsWayOnlyWithAStandIn) {
    const engine::sdl::RasterMode deferred{.deferred = true};
    ASSERT_NE(cache_.Get("red.svg", 100), nullptr);
    EXPECT_EQ(WantAhead("red.svg", 60), engine::sdl::RasterFit::Missing);
    EXPECT_EQ(WantAhead("green.svg", 50), engine::sdl::RasterFit::Missing);
    ASSERT_EQ(workers_->Queued(), 2u);
    // The new size holds from the second frame on: it would be made then.
    for (int frame = 0; frame < 2; ++frame) {
        cache_.BeginFrame();
        const engine::sdl::RasterLookup red = cache_.Find("red.svg", 60, 0, deferred);
        EXPECT_EQ(red.fit, engine::sdl::RasterFit::StandIn) << frame;
        cache_.ResolvePending(false);
        EXPECT_EQ(cache_.Find("red.svg", 60, 0, deferred).fit, engine::sdl::RasterFit::StandIn);
        cache_.EndFrame();
    }
    EXPECT_TRUE(cache_.HasBacklog());

    cache_.BeginFrame();
    EXPECT_EQ(cache_.Find("green.svg", 50, 0, deferred).fit, engine::sdl::RasterFit::Missing);
    EXPECT_TRUE(cache_.ResolvePending(false).repaint);
    const engine::sdl::RasterLookup green = cache_.Find("green.svg", 50, 0, deferred);
    ASSERT_EQ(green.fit, engine::sdl::RasterFit::Exact);
    const SDL_Texture* madeAtOnce = green.raster->texture;
    cache_.EndFrame();

    workers_->RunAll();
    cache_.BeginFrame();
    EXPECT_EQ(cache_.Find("red.svg", 60, 0, deferred).fit, engine::sdl::RasterFit::Exact);
    const engine::sdl::RasterLookup greenAgain = cache_.Find("green.svg", 50, 0, deferred);
    ASSERT_EQ(greenAgain.fit, engine::sdl::RasterFit::Exact);
    EXPECT_EQ(greenAgain.raster->texture, madeAtOnce);
    EXPECT_FALSE(cache_.HasPending());
}

// Scenery off the screen (a tile of a camera's cached margin) is made by the
// workers however much budget the frame has, and counts as a backlog until
// it comes, so the frames after ask for it again; a picture on screen with
// nothing to stand in is made by the frame itself.
TEST_F(AheadInBackground, SceneryOffTheScreenIsMadeByTheWorkersNotTheFrame) {
    cache_.SetBudget({.milliseconds = 1000.0, .atLeast = 8, .workMilliseconds = 1000.0});
    struct Case {
        const char* file;
        bool offScreen;
    };
    for (const Case& test : {Case{"red.svg", true}, Case{"green.svg", false}}) {
        SCOPED_TRACE(test.file);
        const engine::sdl::RasterMode mode{.deferred = true, .offScreen = test.offScreen};
        const size_t before = cache_.RasterCount();
        cache_.BeginFrame();
        EXPECT_EQ(cache_.Find(test.file, 40, 0, mode).fit, engine::sdl::RasterFit::Missing);
        const engine::sdl::Resolved resolved = cache_.ResolvePending(false);
        EXPECT_EQ(resolved.repaint, !test.offScreen);
        EXPECT_EQ(cache_.HasBacklog(), test.offScreen);
        EXPECT_EQ(cache_.RasterCount(), before + (test.offScreen ? 0u : 1u));
        EXPECT_EQ(workers_->Queued(), test.offScreen ? 1u : 0u);
        cache_.EndFrame();
        workers_->RunAll();
        cache_.BeginFrame();
        EXPECT_EQ(cache_.Find(test.file, 40, 0, mode).fit, engine::sdl::RasterFit::Exact);
        EXPECT_FALSE(cache_.HasPending());
        cache_.EndFrame();
    }
}

// Pictures still on their way when the cache goes (or is cleared) are
// finished first: a worker must not read a picture's file bytes after they
// are freed.
TEST_F(AheadInBackground, PicturesOnTheirWayAreFinishedBeforeTheCacheLetsGoOfTheirFiles) {
    EXPECT_EQ(WantAhead("frame.svg", 40), engine::sdl::RasterFit::Missing);
    cache_.Clear();
    EXPECT_EQ(workers_->Queued(), 0u);
    EXPECT_EQ(cache_.RasterCount(), 0u);
    EXPECT_EQ(WantAhead("frame.svg", 40), engine::sdl::RasterFit::Missing);
    EXPECT_EQ(workers_->Queued(), 1u) << "the cleared job still counted as on its way";
}

}  // namespace
}  // namespace sdltest
