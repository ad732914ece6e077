#include <gtest/gtest.h>

#include <vector>

#include "actors/Camera_/LevelCameraManager.h"
#include "engine/backends/sdl/HeadlessRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "level/RandomPicker/TillRandomPicker.h"
#include "tests/sdl/RenderFixture.h"
#include "tests/support/TestLevel.h"

namespace sdltest {
namespace {

using Assets::Scripts::Camera_::LevelCameraManager;
using Assets::Scripts::InputDetection::InputDirection;
using levelsupport::Cell;
using levelsupport::GameStateEnum;
using levelsupport::LevelMapMaker;
using levelsupport::StandingPoint;
using levelsupport::TestLevel;

// A 4:3 picture: the main camera's distance differs from a fresh camera's.
constexpr int kWidth = 240;
constexpr int kHeight = 180;

// The shopper walks with the one item to the first till and the till picker
// starts; its candidates lie in three different corners of the floor.
LevelMapMaker ThreeCandidates(const std::vector<Cell>& candidates) {
    LevelMapMaker map("TimerLevel1");
    map.WalkableRectangle(5, 5)
        .Shopper({0, 2})
        .Item({2, 2})
        .Till({4, 2}, true)
        .ThreeStarTime(5, 0, 60);
    for (const Cell cell : candidates) {
        map.Till(cell).TillPickerCandidate(cell);
    }
    return map;
}

int LiveSecondaryCameras(const LevelCameraManager& cameras) {
    int live = 0;
    for (const auto& camera : cameras.SecondaryCameras()) {
        live += camera && camera->GetGameObject().ActiveInHierarchy() ? 1 : 0;
    }
    return live;
}

// Share of the pixels that differ between a column of `a` (from `left`) and
// the same-sized column of `b` (from `otherLeft`).
float DifferentShare(const engine::sdl::Image& a, int left, const engine::sdl::Image& b,
                     int otherLeft, int width) {
    int different = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            different += Near(a.At(left + x, y), b.At(otherLeft + x, y), 24) ? 0 : 1;
        }
    }
    return static_cast<float>(different) / static_cast<float>(width * a.Height());
}

}  // namespace

// With two and then three candidates shown, the screen holds that many equal
// columns, each showing what a camera alone over its candidate, with the main
// view's lens, shows in that column; and no two columns show the same.
TEST(PickerSplitView, EachColumnShowsItsOwnCandidateAtTheMainViewsScale) {
    const std::vector<Cell> candidates = {{4, 0}, {0, 4}, {0, 0}};
    TestLevel level(ThreeCandidates(candidates));
    engine::sdl::HeadlessRenderer renderer(level.Context(), kWidth, kHeight,
                                           PLENKOR_DEFAULT_CONTENT_DIR);
    level.Start();
    level.SkipIntro();
    level.Swipe(InputDirection::NE);
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::RandomPicker, 300));
    auto& cameras = level.Get<LevelCameraManager>();
    engine::Camera& main = *cameras.MainCamera();

    for (const int columns : {2, 3}) {
        SCOPED_TRACE(columns);
        ASSERT_TRUE(
            level.RunUntil([&] { return LiveSecondaryCameras(cameras) == columns - 1; }, 1200));
        renderer.Render(level.Scene());
        const engine::sdl::Image split = renderer.ReadPixels();
        const int columnWidth = kWidth / columns;

        std::vector<engine::Camera*> views = {&main};
        for (int i = 0; i < columns - 1; ++i) {
            views.push_back(cameras.SecondaryCameras()[static_cast<size_t>(i)].Get());
        }
        // Each view alone, through the main camera, in the column it had.
        const engine::Vector3 mainAt = main.GetTransform().Position();
        const engine::Rect mainViewport = main.ViewportRect();
        for (engine::Camera* view : views) {
            if (view != &main) {
                view->GetGameObject().SetActive(false);
            }
        }
        std::vector<engine::sdl::Image> alone;
        for (int k = 0; k < columns; ++k) {
            const engine::Vector3 at = StandingPoint(candidates[static_cast<size_t>(k)]);
            main.GetTransform().SetPosition({at.x, at.y, mainAt.z});
            main.SetViewportRect(views[static_cast<size_t>(k)]->ViewportRect());
            renderer.Render(level.Scene());
            alone.push_back(renderer.ReadPixels());
        }
        main.GetTransform().SetPosition(mainAt);
        main.SetViewportRect(mainViewport);
        for (engine::Camera* view : views) {
            view->GetGameObject().SetActive(true);
        }

        for (int k = 0; k < columns; ++k) {
            SCOPED_TRACE(k);
            const int left = k * columnWidth + 1;
            const int width = columnWidth - 2;
            EXPECT_LT(DifferentShare(split, left, alone[static_cast<size_t>(k)], left, width),
                      0.02f);
            if (k > 0) {
                EXPECT_GT(DifferentShare(split, left, split, left - columnWidth, width), 0.05f)
                    << "column " << k << " shows what the column before it shows";
            }
        }
    }
}

}  // namespace sdltest
