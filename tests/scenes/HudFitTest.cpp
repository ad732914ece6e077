// The level's interface fits every shape of window: at each size every
// element of a canvas lies on the screen and no two elements of one canvas
// cover each other, during the intro, in play and in the pause menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/scenes/LevelScenario.h"

namespace scenestest {
namespace {

// Rounded layouts may meet or stick out by a fraction of a pixel.
constexpr float kSlack = 1.0f;

struct Placed {
    std::string name;
    engine::Rect rect;
};

bool Stretches(const engine::RectTransform& rect) {
    return rect.AnchorMin().x != rect.AnchorMax().x || rect.AnchorMin().y != rect.AnchorMax().y;
}

// A rectangle that stretches with its parent is a layer or a band behind the
// interface (black bars, a dimmed backdrop): what it holds are the elements.
void CollectElements(const engine::GameObject& object, engine::Vector2 screen,
                     std::vector<Placed>& out) {
    for (const engine::GameObject* child : object.Children()) {
        const auto* rect = child->GetComponent<engine::RectTransform>();
        if (!child->ActiveInHierarchy() || rect == nullptr) {
            continue;
        }
        if (Stretches(*rect)) {
            CollectElements(*child, screen, out);
        } else {
            out.push_back({object.Name() + "/" + child->Name(), rect->ScreenRect(screen)});
        }
    }
}

std::string Describe(const Placed& placed) {
    std::ostringstream text;
    text << placed.name << " at " << placed.rect.x << "," << placed.rect.y << " size "
         << placed.rect.width << "x" << placed.rect.height;
    return text.str();
}

std::vector<std::string> Faults(engine::Scene& scene, engine::Vector2 screen) {
    std::vector<std::string> faults;
    for (const engine::Canvas* canvas : engine::Canvas::SceneCanvases(scene)) {
        std::vector<Placed> elements;
        CollectElements(canvas->GetGameObject(), screen, elements);
        for (size_t i = 0; i < elements.size(); ++i) {
            const engine::Rect& a = elements[i].rect;
            if (a.x < -kSlack || a.y < -kSlack || a.XMax() > screen.x + kSlack ||
                a.YMax() > screen.y + kSlack) {
                faults.push_back(Describe(elements[i]) + " leaves the screen");
            }
            for (size_t j = i + 1; j < elements.size(); ++j) {
                const engine::Rect& b = elements[j].rect;
                const float across = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
                const float up = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
                if (across > kSlack && up > kSlack) {
                    faults.push_back(Describe(elements[i]) + " covers " + Describe(elements[j]));
                }
            }
        }
    }
    return faults;
}

struct Screen {
    int width;
    int height;
};

class HudFit : public ::testing::TestWithParam<std::string> {};

TEST_P(HudFit, NothingOverlapsOrLeavesTheScreenAtAnySize) {
    for (const Screen size : {Screen{1280, 720}, Screen{800, 600}, Screen{720, 1280},
                              Screen{640, 360}, Screen{3840, 2160}, Screen{2560, 720}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        LevelScenario level(GetParam());
        level.Runtime().Context().app.SetScreenSize(size.width, size.height);
        level.Runtime().Context().input.SetScreenSize(size.width, size.height);
        const engine::Vector2 screen{static_cast<float>(size.width),
                                     static_cast<float>(size.height)};
        level.Seconds(1.0f);  // the intro: title, skip button, black bars
        EXPECT_EQ(Faults(level.Scene(), screen), std::vector<std::string>()) << "intro";
        ASSERT_TRUE(level.WaitUntilReady());
        EXPECT_EQ(Faults(level.Scene(), screen), std::vector<std::string>()) << "play";
        level.PressKey(engine::KeyCode::Escape);
        level.Seconds(1.0f);
        EXPECT_EQ(Faults(level.Scene(), screen), std::vector<std::string>()) << "pause menu";
    }
}

INSTANTIATE_TEST_SUITE_P(TimedAndCounted, HudFit,
                         testing::Values("TimerLevel1", "MoveCountLevel1"));

}  // namespace
}  // namespace scenestest
