#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/AheadInterface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

using engine::Rect;

// One closed menu over a black camera: the canvas, the menu's root and what
// the case puts in it.
struct MenuWorld : RenderWorld {
    explicit MenuWorld(float canvasScale) {
        // Budgets far above what a picture costs, also under a sanitizer on a
        // busy machine: whether a picture is made ahead must not hang on the
        // clock, and a picture the opening frame makes still shows in the count.
        renderer.Renderer().Textures().SetBudget(
            {.milliseconds = 1000.0, .atLeast = 8, .workMilliseconds = 1000.0});
        AddCamera({0.0f, 0.0f}, engine::Color::Black());
        engine::GameObject& canvasObject = scene.CreateGameObject("Canvas");
        auto& canvas = canvasObject.AddComponent<engine::Canvas>();
        if (canvasScale != 1.0f) {
            canvas.SetScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
            canvas.SetReferenceResolution({320.0f / canvasScale, 180.0f / canvasScale});
        }
        // A parent off the corner: the menu is laid out below it.
        engine::GameObject& screens =
            AddUiElement(canvasObject, "Screens", {10.0f, 6.0f, 300.0f, 170.0f});
        menu = &AddUiElement(screens, "Menu", {4.0f, 2.0f, 290.0f, 160.0f});
        ahead = &menu->AddComponent<engine::AheadInterface>();
    }

    engine::Image& AddImage(engine::GameObject& parent, const std::string& name, Rect rect,
                            const std::string& file, engine::Vector2 size = {1.0f, 1.0f}) {
        auto& image = AddUiElement(parent, name, rect).AddComponent<engine::Image>();
        image.SetSprite(SolidSprite(file, size));
        return image;
    }

    engine::GameObject* menu = nullptr;
    engine::AheadInterface* ahead = nullptr;
};

struct MenuCase {
    const char* name;
    float canvasScale;
    // Fills the menu; what it returns is done as the menu opens.
    std::function<std::function<void()>(MenuWorld&)> build;
};

std::function<void()> Nothing() {
    return [] {};
}

const MenuCase kCases[] = {
    {"a picture of its own size", 1.0f,
     [](MenuWorld& world) {
         world.AddImage(*world.menu, "Icon", {30.0f, 20.0f, 64.0f, 64.0f}, "corners.svg");
         return Nothing();
     }},
    {"a sliced panel stretched, on a scaled canvas", 1.5f,
     [](MenuWorld& world) {
         engine::Image& panel = world.AddImage(*world.menu, "Panel", {8.0f, 30.0f, 150.0f, 50.0f},
                                               "frame.svg", {0.75f, 0.75f});
         auto sprite = SolidSprite("frame.svg", {0.75f, 0.75f});
         sprite->border = {8.0f, 8.0f, 8.0f, 8.0f};
         panel.SetSprite(sprite);
         panel.SetType(engine::Image::Type::Sliced);
         return Nothing();
     }},
    {"a picture keeping its shape in a wide box, nested", 1.0f,
     [](MenuWorld& world) {
         engine::GameObject& card =
             world.AddUiElement(*world.menu, "Card", {40.0f, 10.0f, 200.0f, 120.0f});
         world.AddImage(card, "Back", {0.0f, 0.0f, 200.0f, 120.0f}, "blue.svg");
         engine::Image& icon =
             world.AddImage(card, "Icon", {20.0f, 30.0f, 150.0f, 60.0f}, "corners.svg");
         icon.SetPreserveAspect(true);
         return Nothing();
     }},
    {"a frame its own image turns to as it opens", 1.0f,
     [](MenuWorld& world) {
         engine::Image& own = world.menu->AddComponent<engine::Image>();
         own.SetSprite(SolidSprite("green.svg", {1.0f, 1.0f}));
         engine::SpritePtr frame = SolidSprite("corners.svg", {1.0f, 1.0f});
         world.ahead->alsoShown = {frame};
         return std::function<void()>([&own, frame] { own.SetSprite(frame); });
     }},
};

// A menu marked to be at hand has its pictures made while it is closed, at
// the sizes it draws them at: the frame that opens it makes no picture and
// shows to the byte what a menu drawn at once shows.
TEST(AheadInterface, AClosedMenuOpensWithEveryPictureMadeAndAsMadeAtOnce) {
    for (const MenuCase& menuCase : kCases) {
        SCOPED_TRACE(menuCase.name);
        MenuWorld ahead(menuCase.canvasScale);
        const std::function<void()> open = menuCase.build(ahead);
        ahead.menu->SetActive(false);
        for (int frame = 0; frame < 3; ++frame) {
            ahead.DrawFrame();
        }
        const size_t made = ahead.renderer.Renderer().Textures().RasterCount();
        ahead.menu->SetActive(true);
        open();
        const engine::sdl::Image opened = ahead.DrawFrame();
        EXPECT_TRUE(ahead.lastTally.Complete());
        EXPECT_EQ(ahead.renderer.Renderer().Textures().RasterCount(), made)
            << "the opening frame made a picture";

        MenuWorld atOnce(menuCase.canvasScale);
        menuCase.build(atOnce)();
        EXPECT_TRUE(SamePixels(opened, atOnce.Draw()));
    }
}

// Without the mark, the same menu's first frame has its pictures to make:
// what the test above finds is the mark's doing.
TEST(AheadInterface, AnUnmarkedMenuMakesItsPicturesAsItOpens) {
    MenuWorld world(1.0f);
    kCases[0].build(world);
    world.ahead->SetEnabled(false);
    world.menu->SetActive(false);
    for (int frame = 0; frame < 3; ++frame) {
        world.DrawFrame();
    }
    const size_t made = world.renderer.Renderer().Textures().RasterCount();
    world.menu->SetActive(true);
    world.DrawFrame();
    EXPECT_GT(world.renderer.Renderer().Textures().RasterCount(), made);
}

// A marked menu shown once and then closed for long (its pictures would be
// packed away meanwhile) keeps what it was drawn with: opening it again
// unpacks nothing and shows what a menu drawn at once shows. An unmarked
// one unpacks its pictures again.
TEST(AheadInterface, AMenuShownBeforeOpensAgainWithThePicturesItWasDrawnWith) {
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "marked" : "not marked");
        const auto build = [](MenuWorld& world) {
            kCases[1].build(world);
            world.menu->GetComponentInChildren<engine::Image>()->SetColor(
                {0.5f, 1.0f, 0.75f, 1.0f});
        };
        MenuWorld world(kCases[1].canvasScale);
        build(world);
        world.ahead->SetEnabled(marked);
        for (int frame = 0; frame < 3; ++frame) {
            world.DrawFrame();
        }
        world.menu->SetActive(false);
        for (int frame = 0; frame < 200; ++frame) {
            world.DrawFrame();
        }
        engine::sdl::TextureCache& textures = world.renderer.Renderer().Textures();
        const size_t before = textures.MemoryInUse().textures;
        world.menu->SetActive(true);
        const engine::sdl::Image opened = world.DrawFrame();
        EXPECT_TRUE(world.lastTally.Complete());
        EXPECT_EQ(textures.MemoryInUse().textures > before, !marked) << "pictures were unpacked";

        MenuWorld atOnce(kCases[1].canvasScale);
        build(atOnce);
        EXPECT_TRUE(SamePixels(opened, atOnce.Draw()));
    }
}

}  // namespace
}  // namespace sdltest
