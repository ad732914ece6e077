// The layout check the menu tests rely on: it must see two controls or texts
// that cover each other, and only those, or the fit tests would pass on any
// layout.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/ScreenLayout.h"

namespace menustest {
namespace {

// The check measures against this size, so it has to match the 800 by 600 that Screen sets on its
// app.
constexpr engine::Vector2 kScreen{800.0f, 600.0f};

// An 800 x 600 screen with one canvas, one unit per pixel.
class Screen {
public:
    // pending_ owns the scene until Faults hands it over; scene_ and canvas_ stay valid across
    // that, since moving the unique_ptr leaves the scene where it is.
    Screen() {
        context_.app.SetScreenSize(800, 600);
        auto owned = std::make_unique<engine::Scene>(context_, "UI");
        scene_ = owned.get();
        canvas_ = &scene_->CreateGameObject("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        canvas_->AddComponent<engine::RectTransform>();
        pending_ = std::move(owned);
    }

    // Anchors and pivot all sit on the origin corner, so x and y run from the parent's corner to
    // the box's own and the size delta is its whole size.
    engine::GameObject& Box(const std::string& name, engine::GameObject& parent, float x, float y,
                            float w, float h) {
        engine::GameObject& object = scene_->CreateGameObject(name, &parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, y});
        rect.SetSizeDelta({w, h});
        return object;
    }
    // Each button is 200 by 80: one at (100, 100) covers x 100 to 300 and y 100 to 180, which the
    // cases below count on.
    engine::GameObject& ButtonAt(const std::string& name, float x, float y) {
        engine::GameObject& object = Box(name, *canvas_, x, y, 200, 80);
        object.AddComponent<engine::Image>();
        object.AddComponent<engine::Button>();
        return object;
    }
    engine::GameObject& TextAt(const std::string& name, engine::GameObject& parent, float x,
                               float y, float w, float h) {
        engine::GameObject& object = Box(name, parent, x, y, w, h);
        object.AddComponent<engine::Text>().SetText("Words");
        return object;
    }

    // Call it once, after the build: the first call gives the scene away and leaves pending_
    // empty.
    std::vector<std::string> Faults(const std::vector<testsupport::DeliberateOverlap>& allowed) {
        loop_.SetScene(std::move(pending_));
        return testsupport::ControlOverlapFaults(*scene_, kScreen, allowed);
    }
    engine::GameObject& Canvas() { return *canvas_; }

private:
    // loop_ is built from context_, so context_ is declared first and destroyed last.
    engine::Context context_;
    engine::FrameLoop loop_{context_};
    std::unique_ptr<engine::Scene> pending_;
    engine::Scene* scene_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
};

TEST(ControlOverlaps, SeesOnlyControlsAndTextsThatCoverEachOther) {
    using Build = std::function<void(Screen&)>;
    struct Case {
        const char* what;
        Build build;
        std::vector<testsupport::DeliberateOverlap> allowed;
        size_t faults;
    };
    const std::vector<Case> cases = {
        {"two buttons side by side",
         [](Screen& t) {
             t.ButtonAt("A", 100, 100);
             // A ends at x 300, where B begins: a shared edge is no overlap.
             t.ButtonAt("B", 300, 100);
         },
         {},
         0},
        {"two buttons that overlap",
         [](Screen& t) {
             t.ButtonAt("A", 100, 100);
             // B's corner lies inside A, so they share 50 by 30 units.
             t.ButtonAt("B", 250, 150);
         },
         {},
         1},
        {"a text over a button",
         [](Screen& t) {
             t.ButtonAt("A", 100, 100);
             t.TextAt("Note", t.Canvas(), 120, 150, 300, 60);
         },
         {},
         1},
        {"a button's own label",
         [](Screen& t) { t.TextAt("Label", t.ButtonAt("A", 100, 100), 0, 4, 200, 80); },
         {},
         0},
        {"a hidden button under another",
         [](Screen& t) {
             t.ButtonAt("A", 100, 100);
             t.ButtonAt("B", 150, 120).SetActive(false);
         },
         {},
         0},
        {"a long text clipped by its scroll view's mask",
         [](Screen& t) {
             engine::GameObject& view = t.Box("View", t.Canvas(), 100, 300, 400, 200);
             view.AddComponent<engine::RectMask>();
             // Placed 300 below the view's corner, the text runs from y 0 to 500 and so across
             // Below at y 100 to 180; the mask leaves only y 300 to 500 of it.
             t.TextAt("Text", view, 0, -300, 400, 500);
             t.ButtonAt("Below", 200, 100);
         },
         {},
         0},
        {"the same text without a mask",
         [](Screen& t) {
             engine::GameObject& view = t.Box("View", t.Canvas(), 100, 300, 400, 200);
             t.TextAt("Text", view, 0, -300, 400, 500);
             t.ButtonAt("Below", 200, 100);
         },
         {},
         1},
        {"an overlap listed as meant",
         [](Screen& t) {
             t.ButtonAt("A", 100, 100);
             // The same overlap as in the second case; only the allowed pair, given by paths from
             // the canvas, brings the count to 0.
             t.ButtonAt("B", 250, 150);
         },
         {{"Canvas/B", "Canvas/A", "a badge on its button"}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new screen for each case, as Faults uses up the scene and leftover boxes could add
        // faults.
        Screen screen;
        c.build(screen);
        EXPECT_EQ(screen.Faults(c.allowed).size(), c.faults);
    }
}

}  // namespace
}  // namespace menustest
