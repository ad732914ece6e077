// Texts fit their boxes: on every menu screen each label is laid out with the
// font its language is drawn with and must fit its box, in every language the
// game offers, and again lengthened by 40 percent as a longer language would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/FontLocator.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/backends/sdl/TextRenderer.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/localization/StringTable.h"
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

// A text in one of the game's languages.
std::string AsWritten(const std::string& text) {
    return text;
}

class TextFitBase {
protected:
    void StartInMainMenu(const std::string& locale) {
        MenuRun::StoreLocale(data_.Path(), locale);
        run_ = std::make_unique<MenuRun>(data_.Path());
        ASSERT_TRUE(run_->StartInMainMenu());
    }

    // Every label of the current screen that overflows, with its sizes.
    // With `hidden`, the labels of objects not shown yet count too (a picker's
    // announcement, ready before its show).
    std::vector<std::string> Overflows(std::string (*lengthen)(const std::string&),
                                       bool hidden = false) {
        std::vector<std::string> faults;
        const engine::Vector2 screen = run_->Scene().System<engine::EventSystem>().ScreenSize();
        for (engine::Text* text : run_->Scene().FindComponents<engine::Text>(hidden)) {
            if (!hidden && !text->GetGameObject().ActiveInHierarchy()) {
                continue;
            }
            const std::string shown = hidden ? TextOnceShown(*text) : text->GetText();
            if (shown.empty()) {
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
            const engine::sdl::Raster* raster = texts_.Get(lengthen(shown), style);
            if (raster == nullptr) {
                continue;
            }
            if (raster->width > box.width + kSlack || raster->height > box.height + kSlack) {
                faults.push_back(
                    text->GetGameObject().Parent()->Name() + "/" + text->GetGameObject().Name() +
                    " \"" + shown + "\" " + std::to_string(raster->width) + "x" +
                    std::to_string(raster->height) + " in " + std::to_string(int(box.width)) + "x" +
                    std::to_string(int(box.height)));
            }
        }
        return faults;
    }

    // A hidden label asks for its text only when it is first shown: its
    // key's text in the current language, then.
    std::string TextOnceShown(const engine::Text& text) {
        const auto* localized = text.GetGameObject().GetComponent<engine::LocalizeStringEvent>();
        if (!text.GetText().empty() || localized == nullptr || localized->Key().empty()) {
            return text.GetText();
        }
        return engine::LocalizeStringEvent::Format(
            run_->Runtime().Context().localization.GetLocalizedString(localized->Key()),
            localized->Arguments());
    }

    // Every screen of the main menu, each reached by its clicks from the
    // play menu.
    void CheckEveryMainMenuScreen(std::string (*lengthen)(const std::string&)) {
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
            EXPECT_EQ(Overflows(lengthen), std::vector<std::string>{})
                << (clicks.empty() ? "play menu" : clicks.back());
        }
        // The rate prompt, which only a player with many levels behind them sees.
        run_->Scene()
            .FindComponents<Assets::Scripts::Menus::MainMenuSceneMenuManager>()
            .front()
            ->OpenRateGameMenu();
        run_->Frames(30);
        ASSERT_NE(run_->Find("Rate Game"), nullptr);
        EXPECT_EQ(Overflows(lengthen), std::vector<std::string>{}) << "rate prompt";
    }

    // A level's texts: its title over the intro, the hints and the phone in
    // play, and the pause, win and lose menus.
    void CheckALevel(std::string (*lengthen)(const std::string&)) {
        run_->Start("TimerLevel1");
        run_->Frames(90);
        EXPECT_EQ(Overflows(lengthen), std::vector<std::string>{}) << "level intro";
        run_->Frames(600);
        EXPECT_EQ(Overflows(lengthen), std::vector<std::string>{}) << "level play";
        ASSERT_TRUE(run_->Click("Pause Button"));
        run_->Frames(30);
        EXPECT_EQ(Overflows(lengthen), std::vector<std::string>{}) << "pause menu";
        run_->Start("TimerLevel1");
        ASSERT_TRUE(run_->WinWithReplayMoves("TimerLevel1"));
        run_->Frames(120);
        EXPECT_EQ(Overflows(lengthen), std::vector<std::string>{}) << "win menu";
        run_->Start("TimerLevel1");
        run_->Frames(60 * 60);  // the clock runs out
        EXPECT_EQ(Overflows(lengthen), std::vector<std::string>{}) << "lose menu";
        // The till picker's and the thief's announcements.
        for (const char* level : {"TimerLevel6", "TimerLevel8"}) {
            run_->Start(level);
            run_->Frames(90);
            EXPECT_EQ(Overflows(lengthen, true), std::vector<std::string>{}) << level;
        }
    }

    void CheckTheScenesAroundTheMainMenu(std::string (*lengthen)(const std::string&)) {
        for (const char* scene : {"SelectLanguage", "TheEnd", "CreditsAttribution"}) {
            run_->Start(scene);
            run_->Frames(200);
            EXPECT_EQ(Overflows(lengthen), std::vector<std::string>{}) << scene;
        }
    }

    DataFolder data_;
    std::unique_ptr<MenuRun> run_;
    engine::sdl::SdlRuntime sdl_{engine::sdl::SdlRuntime::Video::None};
    engine::sdl::OffscreenTarget target_{1280, 720};
    engine::sdl::TextRenderer texts_{target_.Renderer()};
};

class TextFit : public TextFitBase, public ::testing::Test {
protected:
    void SetUp() override { StartInMainMenu("fr"); }  // one of the longer languages
};

TEST_F(TextFit, EveryMainMenuScreenFitsA40PercentLongerLanguage) {
    CheckEveryMainMenuScreen(Lengthened);
}

TEST_F(TextFit, TheScenesAroundTheMainMenuFitToo) {
    CheckTheScenesAroundTheMainMenu(Lengthened);
}

// Each language as written, in its own font (Chinese is drawn with another
// font than the Latin languages, and wraps without spaces).
class TextFitInEveryLanguage : public TextFitBase, public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { StartInMainMenu(GetParam()); }
};

std::vector<std::string> OfferedLanguages() {
    std::string error;
    const auto table = engine::StringTable::Load(
        std::string(PLENKOR_DEFAULT_CONTENT_DIR) + "/strings/Strings.csv", error);
    return table ? table->LocaleCodes() : std::vector<std::string>{};
}

TEST_P(TextFitInEveryLanguage, EveryMainMenuScreenAndTheScenesAroundIt) {
    CheckEveryMainMenuScreen(AsWritten);
    CheckTheScenesAroundTheMainMenu(AsWritten);
}

TEST_P(TextFitInEveryLanguage, ALevelsTextsFromItsIntroToItsEnd) {
    CheckALevel(AsWritten);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitInEveryLanguage, ::testing::ValuesIn(OfferedLanguages()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace menustest
