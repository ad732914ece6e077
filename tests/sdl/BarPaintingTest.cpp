#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/backends/sdl/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

// bar.svg: 40 rows, the first 10 of one colour, the next 10 of another, the
// rest clear. bar-long.svg is the same picture, too long to be told apart
// as rows, and so rasterised as any other.
constexpr Rgba8 kTopRows{0x0b, 0x0a, 0x12, 255};
constexpr Rgba8 kMiddleRows{0xd5, 0x3a, 0x7b, 255};
constexpr Rgba8 kUnder{0, 0, 0, 255};  // the camera's background

struct BarCase {
    const char* name;
    engine::Rect rect;  // canvas units (pixels), from the lower left
    float alpha = 1.0f;
    bool likeItsRaster = false;  // a whole multiple of its size: the rasteriser's rows too
};

void PrintTo(const BarCase& bar, std::ostream* out) {
    *out << bar.name;
}

// One camera over black and a canvas with the bar picture on it.
struct BarWorld {
    BarWorld(const BarCase& bar, const std::string& file) {
        world.AddCamera({0.0f, 0.0f}, engine::Color::Black());
        engine::GameObject& canvas = world.scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& image = world.AddUiElement(canvas, "Bar", bar.rect).AddComponent<engine::Image>();
        image.SetSprite(SolidSprite(file, {1.0f, 1.0f}));
        image.SetColor({1.0f, 1.0f, 1.0f, bar.alpha});
    }
    engine::sdl::Image Frame() {
        world.DrawFrame();
        return world.DrawFrame();
    }
    RenderWorld world;
};

class BarPainting : public ::testing::TestWithParam<BarCase> {};

// Drawn untinted, a bar of opaque and clear rows makes no raster: each row
// of it on screen takes the colour its raster would give it (row y of h
// that of picture row y * 40 / h) and its clear rows leave what is under it.
// Tinted, it is a picture as before.
TEST_P(BarPainting, EveryRowIsWhatItsRasterWouldPaint) {
    const BarCase& bar = GetParam();
    BarWorld bars(bar, "bar.svg");
    const engine::sdl::Image image = bars.Frame();
    const size_t rasters = bars.world.renderer.Renderer().Textures().RasterCount();
    EXPECT_EQ(rasters, bar.alpha == 1.0f ? 0u : 1u);
    if (bar.likeItsRaster) {
        BarWorld rasterised(bar, "bar-long.svg");
        EXPECT_TRUE(SamePixels(image, rasterised.Frame()));
    }
    if (bar.alpha != 1.0f) {
        return;
    }
    const int height = static_cast<int>(bar.rect.height);
    const int top = image.Height() - static_cast<int>(bar.rect.y) - height;
    const int left = static_cast<int>(bar.rect.x);
    for (int y = 0; y < height; ++y) {
        const int64_t row = int64_t{y} * 40 / height;
        const Rgba8 expected = row < 10 ? kTopRows : row < 20 ? kMiddleRows : kUnder;
        for (const int x : {left, left + static_cast<int>(bar.rect.width) - 1}) {
            ASSERT_TRUE(PixelIs(image, x, top + y, expected)) << "row " << y;
        }
    }
    // Nothing beside it.
    EXPECT_TRUE(PixelIs(image, left - 1, top, kUnder));
    EXPECT_TRUE(PixelIs(image, left, top - 1, kUnder));
}

INSTANTIATE_TEST_SUITE_P(
    Bars, BarPainting,
    ::testing::Values(BarCase{"OwnSize", {10.0f, 20.0f, 16.0f, 40.0f}, 1.0f, true},
                      BarCase{"Doubled", {30.0f, 5.0f, 32.0f, 80.0f}, 1.0f, true},
                      BarCase{"WideAndUneven", {0.0f, 10.0f, 300.0f, 97.0f}, 1.0f},
                      BarCase{"Short", {40.0f, 100.0f, 200.0f, 33.0f}, 1.0f},
                      BarCase{"Tinted", {10.0f, 20.0f, 16.0f, 40.0f}, 0.5f, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sdltest
