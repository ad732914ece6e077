// Every menu without a mouse: the order the focus walks, what Enter and
// Escape do.
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/input/GameController.h"
#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "tests/menus/MenuRun.h"

namespace menustest {
namespace {

class MenuKeys : public ::testing::Test {
protected:
    void SetUp() override {
        MenuRun::StoreLocale(data_.Path(), "en");
        run_ = std::make_unique<MenuRun>(data_.Path());
        ASSERT_TRUE(run_->StartInMainMenu());
    }
    engine::FocusNavigator& Navigator() {
        return *run_->Scene().FindComponents<engine::FocusNavigator>().front();
    }
    void Key(engine::KeyCode key) {
        engine::Input& input = run_->Runtime().Context().input;
        input.PressKey(key);
        run_->Frames(1);
        input.ReleaseKey(key);
        run_->Frames(2);
    }
    // The focused control by its name, with its row's name where the name
    // alone says little ("Volume/Slider").
    std::string Focused() {
        const engine::Selectable* focused = Navigator().Focused();
        if (focused == nullptr) {
            return "";
        }
        const engine::GameObject& object = focused->GetGameObject();
        const std::string& name = object.Name();
        if ((name == "Button" || name == "Switch" || name == "Slider") &&
            object.Parent() != nullptr) {
            return object.Parent()->Name() + "/" + name;
        }
        return name;
    }
    // The names the focus visits with Tab, from where it is, once round.
    std::vector<std::string> TabOrder(size_t count) {
        std::vector<std::string> order;
        for (size_t i = 0; i < count; ++i) {
            Key(engine::KeyCode::Tab);
            order.push_back(Focused());
        }
        return order;
    }

    DataFolder data_;
    std::unique_ptr<MenuRun> run_;
};

const std::vector<std::string> kTabs = {"Game Modes Tab", "Prizes Tab", "Achievements Tab",
                                        "Settings Tab"};

TEST_F(MenuKeys, TabWalksEachMenuInReadingOrderAndWrapsRound) {
    struct Case {
        const char* tab;  // empty: the play menu the scene opens with
        std::vector<std::string> order;
    };
    const std::vector<std::string> allTabs = {"Play Tab", "Game Modes Tab", "Prizes Tab",
                                              "Achievements Tab", "Settings Tab"};
    const auto without = [&](const std::string& selected) {
        std::vector<std::string> tabs;
        for (const std::string& tab : allTabs) {
            if (tab != selected) {
                tabs.push_back(tab);  // the selected tab cannot be pressed
            }
        }
        return tabs;
    };
    const auto then = [](std::vector<std::string> first, const std::vector<std::string>& rest) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };
    const Case cases[] = {
        {"", then({"Play"}, without("Play Tab"))},
        {"Game Modes Tab", then({"Timer", "Move Count"}, without("Game Modes Tab"))},
        {"Prizes Tab", then({"Character", "Items", "NPCs", "Supermarket", "ShoppingCart"},
                            without("Prizes Tab"))},
        {"Settings Tab",
         then({"Volume/Slider", "Language/Button", "Help Messages/Switch", "Credits/Button",
               "Picture/Button", "Privacy Policy/Button", "Quit/Button"},
              without("Settings Tab"))},
    };
    for (const Case& menu : cases) {
        SCOPED_TRACE(menu.tab);
        if (*menu.tab != '\0') {
            ASSERT_TRUE(run_->Click(std::string("Tab Bar/") + menu.tab));
        }
        Navigator().Focus(nullptr);
        std::vector<std::string> expected = menu.order;
        expected.push_back(menu.order.front());  // round again
        // The first Tab lands on the first control, each next one moves on.
        EXPECT_EQ(TabOrder(expected.size()), expected);
    }
}

TEST_F(MenuKeys, ArrowsMoveToTheNearestControlInTheirDirection) {
    ASSERT_TRUE(run_->Click("Tab Bar/Game Modes Tab"));
    Navigator().Focus(nullptr);
    EXPECT_EQ(run_->Find("Focus Frame"), nullptr) << "hidden until a key is used";
    Key(engine::KeyCode::RightArrow);  // the first key only shows the focus
    EXPECT_EQ(Focused(), "Timer");
    EXPECT_TRUE(Navigator().FocusVisible());
    EXPECT_NE(run_->Find("Focus Frame"), nullptr);
    Key(engine::KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "Move Count");
    Key(engine::KeyCode::LeftArrow);
    EXPECT_EQ(Focused(), "Timer");
    Key(engine::KeyCode::DownArrow);
    EXPECT_NE(Focused().find("Tab"), std::string::npos) << "down from a card is the tab bar";
    Key(engine::KeyCode::UpArrow);
    EXPECT_TRUE(Focused() == "Timer" || Focused() == "Move Count");
}

TEST_F(MenuKeys, EnterPressesAndEscapeStepsBackUpToTheQuitQuestion) {
    Key(engine::KeyCode::Tab);  // shows the focus on Play
    Key(engine::KeyCode::Tab);  // Game Modes Tab
    Key(engine::KeyCode::Return);
    ASSERT_NE(run_->Find("Select Game Mode"), nullptr);
    // The pressed tab is locked now: the focus goes on to the menu's first control.
    ASSERT_EQ(Focused(), "Timer");
    Key(engine::KeyCode::Space);
    ASSERT_NE(run_->Find("Game Mode Info"), nullptr);
    Key(engine::KeyCode::Escape);
    EXPECT_NE(run_->Find("Select Game Mode"), nullptr) << "back to the modes";
    EXPECT_EQ(run_->Find("Game Mode Info"), nullptr);
    Key(engine::KeyCode::Escape);
    EXPECT_NE(run_->Find("Play Menu"), nullptr);
    Key(engine::KeyCode::Escape);
    ASSERT_NE(run_->Find("Quit"), nullptr) << "the main menu asks before quitting";
    Key(engine::KeyCode::Escape);
    EXPECT_NE(run_->Find("Menu Screens/Settings"), nullptr);
    EXPECT_FALSE(run_->Runtime().Context().app.QuitRequested());
}

// A game controller works the menus as the keys do: the D-pad and the stick
// move the focus, A presses, B steps back.
TEST_F(MenuKeys, AGameControllerMovesWithTheDPadOrStickPressesWithAAndGoesBackWithB) {
    engine::GameController pad(run_->Runtime().Context().input);
    const auto tap = [&](engine::GameController::Button button) {
        pad.Press(button);
        run_->Frames(1);
        pad.Release(button);
        run_->Frames(2);
    };
    using Button = engine::GameController::Button;
    ASSERT_TRUE(run_->Click("Tab Bar/Game Modes Tab"));
    Navigator().Focus(nullptr);
    tap(Button::DPadRight);  // the first move only shows the focus
    EXPECT_EQ(Focused(), "Timer");
    tap(Button::DPadRight);
    EXPECT_EQ(Focused(), "Move Count");
    pad.MoveStick(-1.0f, 0.0f);
    run_->Frames(1);
    pad.MoveStick(0.0f, 0.0f);
    run_->Frames(2);
    EXPECT_EQ(Focused(), "Timer") << "the stick to the left";
    tap(Button::A);
    ASSERT_NE(run_->Find("Game Mode Info"), nullptr) << "A pressed Timer";
    tap(Button::B);
    EXPECT_NE(run_->Find("Select Game Mode"), nullptr) << "B went back to the modes";
    EXPECT_EQ(run_->Find("Game Mode Info"), nullptr);
}

TEST_F(MenuKeys, TheSliderTakesLeftAndRight) {
    ASSERT_TRUE(run_->Click("Tab Bar/Settings Tab"));
    Navigator().Focus(nullptr);
    Key(engine::KeyCode::Tab);
    ASSERT_EQ(Focused(), "Volume/Slider");
    const float before = run_->Runtime().Context().audio.MasterVolume();
    Key(engine::KeyCode::LeftArrow);
    EXPECT_NEAR(run_->Runtime().Context().audio.MasterVolume(), before - 0.1f, 1e-4f);
    EXPECT_EQ(Focused(), "Volume/Slider");
}

}  // namespace
}  // namespace menustest
