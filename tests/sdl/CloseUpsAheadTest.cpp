#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

constexpr float kTour = 30.0f;
constexpr float kCloseUp = 12.0f;

struct Cut {
    const char* name;
    std::vector<float> closeUpsAhead;
    bool firstFrameWhole;  // the cut's frame draws every picture at its own size
};

void PrintTo(const Cut& cut, std::ostream* out) {
    *out << cut.name;
}

class CutToACloseUp : public ::testing::TestWithParam<Cut> {};

// A few figures around where the camera stands and one far off; the camera
// cuts from its tour's zoom to a close-up of where it stands.
TEST_P(CutToACloseUp, FindsThePicturesItShowsAtHandWhenKeptAhead) {
    const Cut& cut = GetParam();
    RenderWorld world;
    engine::Camera& camera = world.AddCamera({0.0f, 0.0f}, {0.1f, 0.1f, 0.3f, 1.0f});
    camera.SetFieldOfView(kTour);
    camera.SetCloseUpsAhead(cut.closeUpsAhead);
    world.AddSprite("Left", SolidSprite("red.svg", {1.0f, 1.5f}, {0.5f, 0.0f}), {-1.2f, -0.5f});
    world.AddSprite("Middle", SolidSprite("green.svg", {1.0f, 1.5f}, {0.5f, 0.0f}), {0.0f, 0.0f});
    world.AddSprite("Right", SolidSprite("frame.svg", {1.0f, 1.5f}, {0.5f, 0.0f}), {1.2f, 0.3f});
    world.AddSprite("Far", SolidSprite("blue.svg", {1.0f, 1.5f}, {0.5f, 0.0f}), {40.0f, 0.0f});
    for (int frame = 0; frame < 40; ++frame) {
        world.DrawFrame();  // as a window's frames, within the raster budget
    }
    camera.SetFieldOfView(kCloseUp);
    const engine::sdl::Image image = world.DrawFrame();
    EXPECT_EQ(world.lastTally.Complete(), cut.firstFrameWhole)
        << world.lastTally.standIns << " stand-ins, " << world.lastTally.missing << " missing";
    if (cut.firstFrameWhole) {
        const engine::sdl::Image sharp = world.Draw();
        EXPECT_EQ(DifferingPixels(image, sharp), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutToACloseUp,
                         ::testing::Values(Cut{"KeptAhead", {kCloseUp}, true},
                                           Cut{"NotKeptAhead", {}, false},
                                           Cut{"AnotherCloseUpKeptAhead", {20.0f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sdltest
