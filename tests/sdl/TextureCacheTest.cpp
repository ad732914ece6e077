#include <gtest/gtest.h>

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
    TextureCacheTest() : target_(64, 64), cache_(target_.Renderer()) {
        cache_.SetRoot(PLENKOR_TEST_DATA_DIR);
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

// A picture left undrawn is freed soon (a zoom leaves a trail of sizes); one
// that comes back after it was freed (a figure walking to that side again)
// is kept far longer, instead of being rasterised on every return.
TEST_F(TextureCacheTest, APictureThatComesBackAfterBeingFreedIsKeptLonger) {
    const auto idle = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            cache_.EndFrame();
        }
    };
    ASSERT_NE(cache_.Get("red.svg", 40), nullptr);
    ASSERT_NE(cache_.Get("red.svg", 50), nullptr);
    idle(40);
    ASSERT_EQ(cache_.RasterCount(), 0u) << "freed once idle";
    ASSERT_NE(cache_.Get("red.svg", 40), nullptr);  // back again
    ASSERT_NE(cache_.Get("red.svg", 60), nullptr);  // new
    idle(40);
    EXPECT_EQ(cache_.RasterCount(), 1u) << "the returning size stays, the new one goes";
    idle(2000);
    EXPECT_EQ(cache_.RasterCount(), 0u) << "but not for ever";
}

}  // namespace
}  // namespace sdltest
