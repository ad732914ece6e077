// Longer languages fit: on every menu screen each label, lengthened by 40
// percent as a longer language would, is laid out with the game's own fonts
// and must fit its box.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backends/sdl/FontLocator.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/backends/sdl/TextRenderer.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/menus/MenuRun.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"

namespace menustest {
namespace {

constexpr double kLonger = 1.4;
// Rounded glyph edges may touch the box by a pixel.
constexpr int kSlack = 2;

// A text as long as a 40 percent longer translation: the original and its
// first part again, so the words stay real words of the same length.
std::string Lengthened(const std::string& text) {
    const size_t extra =
        static_cast<size_t>(std::ceil(static_cast<double>(text.size()) * (kLonger - 1.0)));
    return text + text.substr(0, std::min(extra, text.size()));
}

class TextFit : public ::testing::Test {
protected:
    void SetUp() override {
        MenuRun::StoreLocale(data_.Path(), "fr");  // the longer of the two languages
        run_ = std::make_unique<MenuRun>(data_.Path());
        ASSERT_TRUE(run_->StartInMainMenu());
    }

    // Every label of the current screen that overflows, with its sizes.
    std::vector<std::string> Overflows() {
        std::vector<std::string> faults;
        const engine::Vector2 screen = run_->Scene().System<engine::EventSystem>().ScreenSize();
        for (engine::Text* text : run_->Scene().FindComponents<engine::Text>()) {
            if (text->GetText().empty() || !text->GetGameObject().ActiveInHierarchy()) {
                continue;
            }
            const auto* rect = text->GetGameObject().GetComponent<engine::RectTransform>();
            const engine::Rect box = rect->ScreenRect(screen);
            engine::sdl::TextStyle style;
            style.fontPath =
                engine::sdl::FontLocator::Find(text->Font().file, PLENKOR_DEFAULT_CONTENT_DIR);
            const float scale = rect->ScreenRect(screen).width /
                                std::max(rect->CanvasRectangle(screen).width, 1.0f);
            style.pixelSize = static_cast<int>(std::lround(text->FontSize() * scale));
            style.wrapWidth = text->Wrap() ? std::max(static_cast<int>(box.width), 1) : 0;
            const engine::sdl::Raster* raster = texts_.Get(Lengthened(text->GetText()), style);
            if (raster == nullptr) {
                continue;
            }
            if (raster->width > box.width + kSlack || raster->height > box.height + kSlack) {
                faults.push_back(
                    text->GetGameObject().Parent()->Name() + "/" + text->GetGameObject().Name() +
                    " \"" + text->GetText() + "\" " + std::to_string(raster->width) + "x" +
                    std::to_string(raster->height) + " in " + std::to_string(int(box.width)) + "x" +
                    std::to_string(int(box.height)));
            }
        }
        return faults;
    }

    DataFolder data_;
    std::unique_ptr<MenuRun> run_;
    engine::sdl::SdlRuntime sdl_{engine::sdl::SdlRuntime::Video::None};
    engine::sdl::OffscreenTarget target_{1280, 720};
    engine::sdl::TextRenderer texts_{target_.Renderer()};
};

TEST_F(TextFit, EveryMainMenuScreenFitsA40PercentLongerLanguage) {
    const std::vector<std::vector<std::string>> screens = {
        {},
        {"Tab Bar/Game Modes Tab"},
        {"Select Game Mode/Timer"},
        {"Game Mode Info/Panel/Levels"},
        {"Tab Bar/Prizes Tab"},
        {"Menu Screens/Prizes/ShoppingCart", "Prizes ShoppingCart/Next Page"},
        {"Tab Bar/Achievements Tab"},
        {"Tab Bar/Settings Tab"},
        {"Settings/Panel/Picture/Button"},
        {"Tab Bar/Settings Tab", "Settings/Panel/Quit/Button"},
        {"Tab Bar/Settings Tab", "Settings/Panel/Privacy Policy/Button"},
    };
    for (const auto& clicks : screens) {
        for (const std::string& click : clicks) {
            ASSERT_TRUE(run_->Click(click)) << click;
        }
        run_->Frames(150);  // lists build behind the loading panel
        EXPECT_EQ(Overflows(), std::vector<std::string>{})
            << (clicks.empty() ? "play menu" : clicks.back());
    }
}

TEST_F(TextFit, TheRatePromptFitsToo) {
    auto* manager =
        run_->Scene().FindComponents<Assets::Scripts::Menus::MainMenuSceneMenuManager>().front();
    manager->OpenRateGameMenu();
    run_->Frames(30);
    ASSERT_NE(run_->Find("Rate Game"), nullptr);
    EXPECT_EQ(Overflows(), std::vector<std::string>{});
}

TEST_F(TextFit, TheScenesAroundTheMainMenuFitToo) {
    for (const char* scene : {"SelectLanguage", "TheEnd", "CreditsAttribution"}) {
        run_->Start(scene);
        run_->Frames(200);
        EXPECT_EQ(Overflows(), std::vector<std::string>{}) << scene;
    }
}

}  // namespace
}  // namespace menustest
