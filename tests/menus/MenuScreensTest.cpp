// What each screen of the main menu shows and keeps: prizes, achievements,
// settings, and the end scene's ways back.
#include <gtest/gtest.h>

#include "app/Audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "level/Phone/PhoneMessagesController.h"
#include "progress/Data/SceneId.h"
#include "progress/SavedData/AchievementsModelController.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"
#include "progress/SavedData/PrizesModelController.h"
#include "progress/SavedData/SavedDataLoader.h"
#include "progress/SavedData/SavedDataWriter.h"
#include "tests/menus/MenuRun.h"
#include "ui/Menus/AchievementsMenu.h"

namespace menustest {
namespace {

namespace SD = Assets::Scripts::SavedData;
using SD::PrizeId;
using SD::PrizeTypeEnum;

// Gives each test its own data folder with English stored in it and a run that is built but not
// started. Tests start it themselves, because some have to set up the session first or begin at
// another scene.
class MainMenuScreens : public ::testing::Test {
protected:
    void SetUp() override {
        MenuRun::StoreLocale(data_.Path(), "en");
        run_ = std::make_unique<MenuRun>(data_.Path());
    }
    // A view on the preferences the run is using, not on the file. To see what was written, a test
    // opens the file anew.
    SD::PlayerPrefsWrapper Preferences() {
        return SD::PlayerPrefsWrapper(run_->Runtime().Context().preferences);
    }
    // False also when there is no active object at the path or it has no button, so a false result
    // alone does not prove that a button is there and locked.
    bool Interactable(const std::string& path) {
        engine::GameObject* object = run_->Find(path);
        const auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->IsInteractable();
    }

    // Declared before the run so that it is destroyed after it: the folder must outlast the game
    // that uses it.
    DataFolder data_;
    std::unique_ptr<MenuRun> run_;
};

std::string PageCounter(int page, int pages) {
    return std::to_string(page) + "/" + std::to_string(pages);
}

struct PrizeTypeCase {
    const char* type;
    int prizes;
};

// For each type the test walks from the starting prize through the locked ones and once more,
// which has to lead back to the first. With three characters the counter goes 1/3, 2/3, 3/3 and
// 1/3 again.
TEST_F(MainMenuScreens, EveryPrizeTypePagesThroughAllItsPrizesInACircle) {
    ASSERT_TRUE(run_->StartInMainMenu());
    // The numbers are the prizes of each type; adding a prize to the game means changing its
    // number here.
    for (const PrizeTypeCase& type :
         {PrizeTypeCase{"Character", 3}, PrizeTypeCase{"Items", 4}, PrizeTypeCase{"NPCs", 3},
          PrizeTypeCase{"Supermarket", 3}, PrizeTypeCase{"ShoppingCart", 4}}) {
        SCOPED_TRACE(type.type);
        const std::string menu = std::string("Prizes ") + type.type;
        // Opened again for each type, since the end of the loop leaves for the Play tab.
        ASSERT_TRUE(run_->Click("Tab Bar/Prizes Tab"));
        ASSERT_TRUE(run_->Click(std::string("Menu Screens/Prizes/") + type.type));
        EXPECT_EQ(run_->TextAt(menu + "/Page Number"), PageCounter(1, type.prizes))
            << "the starting prize";
        EXPECT_TRUE(Interactable(menu + "/Panel/Select"));
        for (int page = 2; page <= type.prizes; ++page) {
            ASSERT_TRUE(run_->Click(menu + "/Next Page"));
            EXPECT_EQ(run_->TextAt(menu + "/Page Number"), PageCounter(page, type.prizes));
            // Every other prize is won in a level: locked, naming it.
            EXPECT_FALSE(Interactable(menu + "/Panel/Select"));
            EXPECT_NE(run_->TextAt(menu + "/Panel/Locked").find("Complete level"),
                      std::string::npos);
        }
        // One step past the last page, where the circle closes.
        ASSERT_TRUE(run_->Click(menu + "/Next Page"));
        EXPECT_EQ(run_->TextAt(menu + "/Page Number"), PageCounter(1, type.prizes));
        ASSERT_TRUE(run_->Click("Tab Bar/Play Tab"));
        EXPECT_EQ(run_->Find(menu), nullptr) << "another tab destroys the prize menu";
    }
}

TEST_F(MainMenuScreens, ChoosingAnUnlockedPrizeSavesItAndLeavingOtherwiseKeepsTheChoice) {
    ASSERT_TRUE(run_->StartInMainMenu());
    SD::PrizesModelController prizes(run_->Runtime().SavedData());
    // Unlocking makes the prize available but does not choose it; that is left to the click on
    // Select.
    prizes.UnlockPrize(PrizeId::ZerovuCharacter);
    ASSERT_TRUE(run_->Click("Tab Bar/Prizes Tab"));
    ASSERT_TRUE(run_->Click("Menu Screens/Prizes/Character"));
    ASSERT_TRUE(run_->Click("Prizes Character/Next Page"));
    EXPECT_EQ(run_->TextAt("Prizes Character/Panel/Name"), "Zerovu shopper");
    EXPECT_EQ(run_->Find("Prizes Character/Panel/Locked"), nullptr);
    ASSERT_TRUE(run_->Click("Prizes Character/Panel/Select"));
    EXPECT_EQ(prizes.GetSelectedPrize(PrizeTypeEnum::Character), PrizeId::ZerovuCharacter);
    EXPECT_NE(run_->Find("Menu Screens/Prizes"), nullptr) << "back on the prize types";
    // The save file has it too: a new run reads it.
    SD::SavedDataScriptableObject reread(run_->Runtime().SavedData().Constants());
    SD::SavedDataWriter writer(reread);
    SD::SavedDataLoader(reread, writer).Load();
    EXPECT_EQ(SD::PrizesModelController(reread).GetSelectedPrize(PrizeTypeEnum::Character),
              PrizeId::ZerovuCharacter);

    // The second half of the test: the menu opens on the saved second prize, pages on to the third
    // and is left by a tab without Select, which must not change the choice.
    ASSERT_TRUE(run_->Click("Menu Screens/Prizes/Character"));
    EXPECT_EQ(run_->TextAt("Prizes Character/Page Number"), "2/3") << "opens on the choice";
    ASSERT_TRUE(run_->Click("Prizes Character/Next Page"));
    ASSERT_TRUE(run_->Click("Tab Bar/Settings Tab"));
    EXPECT_EQ(prizes.GetSelectedPrize(PrizeTypeEnum::Character), PrizeId::ZerovuCharacter);
}

TEST_F(MainMenuScreens, PagingSupermarketsRecoloursTheMenusAndLeavingRestoresTheSavedLook) {
    ASSERT_TRUE(run_->StartInMainMenu());
    auto& theme = run_->Runtime().UITheme();
    // The id is copied before paging, since the theme object itself changes with the supermarket
    // shown.
    const PrizeId saved = theme.Theme().Id;
    ASSERT_TRUE(run_->Click("Tab Bar/Prizes Tab"));
    ASSERT_TRUE(run_->Click("Menu Screens/Prizes/Supermarket"));
    ASSERT_TRUE(run_->Click("Prizes Supermarket/Next Page"));
    // Paging is a preview: the colours follow the page although the prize shown has not been
    // chosen.
    EXPECT_NE(theme.Theme().Id, saved);
    ASSERT_TRUE(run_->Click("Tab Bar/Play Tab"));
    EXPECT_EQ(theme.Theme().Id, saved);
}

TEST_F(MainMenuScreens, AchievementsListEveryAchievementWithItsProgress) {
    ASSERT_TRUE(run_->StartInMainMenu());
    SD::AchievementsModelController achievements(run_->Runtime().SavedData());
    // A reference into the run's saved data, so the progress set here is what the menu reads. It
    // has to be set before the tab is opened.
    auto& all = achievements.GetAll();
    all[0].Progress = all[0].Target();  // the first one complete
    all[1].Progress = 1;
    ASSERT_TRUE(run_->Click("Tab Bar/Achievements Tab"));
    // Only the first counts as completed; the second has progress 1, which is short of its target.
    EXPECT_EQ(run_->TextAt("Menus/Achievements/Completed"), "1 / 9");
    auto* menu = run_->Scene().FindComponents<Assets::Scripts::Menus::AchievementsMenu>().front();
    // Nine achievements on three pages, three to a page.
    EXPECT_EQ(menu->pagesManager->TotalPages(), 3);
    // Names repeat along this path, as pages and entries are called the same; the number 1 shows
    // that the first achievement is the one found.
    EXPECT_EQ(run_->TextAt("Menus/Achievements/Pages/Page/Achievement/Medal/Number"), "1");
    EXPECT_EQ(run_->TextAt("Menus/Achievements/Pages/Page/Achievement/Progress"),
              std::to_string(all[0].Target()) + " / " + std::to_string(all[0].Target()));
    EXPECT_FALSE(run_->TextAt("Menus/Achievements/Pages/Page/Achievement/Description").empty());
    EXPECT_FALSE(Interactable("Tab Bar/Achievements Tab")) << "its tab is the selected one";
}

TEST_F(MainMenuScreens, SettingsApplyAtOnceAndAreKept) {
    ASSERT_TRUE(run_->StartInMainMenu());
    ASSERT_TRUE(run_->Click("Tab Bar/Settings Tab"));
    auto* slider = run_->Find("Settings/Panel/Volume/Slider")->GetComponent<engine::Slider>();
    // A value that does not fall on a whole percent: 45.6 is shown rounded as 46%, while the
    // volume and the preference keep 0.456.
    slider->SetValue(0.456f);
    EXPECT_EQ(run_->TextAt("Settings/Panel/Volume/Percent"), "46%");
    EXPECT_FLOAT_EQ(run_->Runtime().Context().audio.MasterVolume(), 0.456f);
    EXPECT_FLOAT_EQ(Preferences().Volume(), 0.456f);
    ASSERT_TRUE(run_->Click("Settings/Panel/Help Messages/Switch"));
    // The preference is stored the other way round, as messages being off, so one click on the
    // switch makes it true.
    EXPECT_TRUE(Preferences().IsHelpMessagesOff());

    ASSERT_TRUE(run_->Click("Settings/Panel/Picture/Button"));
    auto* quality =
        run_->Find("Video Settings/Panel/Quality/Choice")->GetComponent<engine::Dropdown>();
    quality->SetValue(0);
    EXPECT_EQ(run_->Runtime().Context().app.QualityLevel(), 0);
    auto* counter =
        run_->Find("Video Settings/Panel/Frame Counter/Choice")->GetComponent<engine::Dropdown>();
    EXPECT_EQ(counter->Options().size(), 2u);
    // The second of the two choices turns the counter on.
    counter->SetValue(1);
    // The counter gets a good half second of frames to put up its first text.
    run_->Frames(40);
    EXPECT_TRUE(Preferences().IsFPSCounterOn());
    EXPECT_NE(run_->TextAt("FPS Counter/Counter"), "") << "the counter shows at once";

    // Leaving the settings writes them; the next visit starts from them.
    ASSERT_TRUE(run_->Click("Tab Bar/Play Tab"));
    // Opens the file with preferences of its own, because the run's would show the new values even
    // if nothing had been written.
    engine::Preferences stored;
    stored.Open(data_.Path() / engine::Preferences::kFileName);
    EXPECT_FLOAT_EQ(SD::PlayerPrefsWrapper(stored).Volume(), 0.456f);
    EXPECT_TRUE(SD::PlayerPrefsWrapper(stored).IsHelpMessagesOff());
}

// The setting is made in the menu and has to hold across the change of scene, so the level is
// reached through Play and not started directly.
TEST_F(MainMenuScreens, HelpMessagesSwitchedOffLeaveTheNextLevelWithoutAPhone) {
    ASSERT_TRUE(run_->StartInMainMenu());
    ASSERT_TRUE(run_->Click("Tab Bar/Settings Tab"));
    ASSERT_TRUE(run_->Click("Settings/Panel/Help Messages/Switch"));
    ASSERT_TRUE(run_->Click("Tab Bar/Play Tab"));
    ASSERT_TRUE(run_->Click("Play Menu/Play"));
    ASSERT_TRUE(run_->RunUntilScene("TimerLevel1"));
    EXPECT_TRUE(run_->Scene()
                    .FindComponents<Assets::Scripts::Phone::PhoneMessagesController>(true)
                    .empty());
}

TEST_F(MainMenuScreens, APrizeJustWonIsShownOffWithItsFanfare) {
    auto& session = run_->Runtime().Session();
    // Both the prize and the launch argument are set before the start, so that the main menu finds
    // them when it opens.
    session.SetPrizeToShowOff(Assets::Scripts::Data::PrizeUnlockedData{PrizeId::ZerovuSupermarket,
                                                                       PrizeTypeEnum::Supermarket});
    session.SetMainMenuLaunchArgument(
        Assets::Scripts::Data::MainMenuLaunchArgumentEnum::ShowPrizeUnlocked);
    run_->Start();
    // The level's win has unlocked and chosen it before the main menu opens.
    SD::PrizesModelController prizes(run_->Runtime().SavedData());
    prizes.UnlockPrize(PrizeId::ZerovuSupermarket);
    prizes.SetSelectedPrize(PrizeTypeEnum::Supermarket, PrizeId::ZerovuSupermarket);
    ASSERT_TRUE(run_->RunUntilScene("MainMenu"));
    // Opens on the prize just won, the second of three supermarkets, without a click.
    EXPECT_EQ(run_->TextAt("Prizes Supermarket/Page Number"), "2/3");
    auto* audio = run_->Scene().FindComponents<Assets::Scripts::Audio::AudioManager>().front();
    const auto* fanfare = audio->GetLoadedSound(Assets::Scripts::Audio::SoundId::PrizeUnlocked);
    ASSERT_NE(fanfare, nullptr);
    // RunUntilScene has let the main menu run for a second, so the fanfare of three seconds is
    // still playing.
    EXPECT_TRUE(fanfare->AudioSource()->IsPlaying());
    // The prize is taken out of the session as soon as it is shown, while the launch argument
    // stays until the show is over.
    EXPECT_FALSE(session.PrizeToShowOff().has_value());
    // Four more seconds, well past the end of the fanfare.
    run_->Frames(60 * 4);
    EXPECT_FALSE(session.MainMenuLaunchArgument().has_value()) << "consumed once the show is over";
    EXPECT_EQ(audio->GetLoadedSound(Assets::Scripts::Audio::SoundId::PrizeUnlocked), nullptr)
        << "the fanfare is over after three seconds";
}

TEST_F(MainMenuScreens, PrivacyPolicyOpensOnlyItsWebPage) {
    ASSERT_TRUE(run_->StartInMainMenu());
    ASSERT_TRUE(run_->Click("Tab Bar/Settings Tab"));
    ASSERT_TRUE(run_->Click("Settings/Panel/Privacy Policy/Button"));
    ASSERT_TRUE(run_->Click("Privacy Policy/Panel/View"));
    const auto& opened = run_->Runtime().Context().app.OpenedUrls();
    // Exactly one address: neither opening the settings nor the privacy screen may open a page by
    // itself, only the View button.
    ASSERT_EQ(opened.size(), 1u);
    // A search from position 0 backwards can only match at the very start, so this tests the
    // beginning of the address.
    EXPECT_EQ(opened.front().rfind("https://", 0), 0u);
}

// The quit screen is opened twice: No has to lead back to the settings without asking the game to
// quit, and only Yes may ask for it.
TEST_F(MainMenuScreens, QuitAsksFirstAndNoLeadsBackToTheSettings) {
    ASSERT_TRUE(run_->StartInMainMenu());
    ASSERT_TRUE(run_->Click("Tab Bar/Settings Tab"));
    ASSERT_TRUE(run_->Click("Settings/Panel/Quit/Button"));
    ASSERT_TRUE(run_->Click("Quit/Panel/No"));
    EXPECT_NE(run_->Find("Menu Screens/Settings"), nullptr);
    EXPECT_FALSE(run_->Runtime().Context().app.QuitRequested());
    ASSERT_TRUE(run_->Click("Settings/Panel/Quit/Button"));
    ASSERT_TRUE(run_->Click("Quit/Panel/Yes"));
    // The run only records the wish to quit, so the test can read it and end normally.
    EXPECT_TRUE(run_->Runtime().Context().app.QuitRequested());
}

// One way out of the settings: the entry whose button is clicked and the scene it has to lead to.
struct SceneButtonCase {
    const char* button;
    const char* scene;
};

TEST_F(MainMenuScreens, SettingsLeadToTheLanguageAndTheCreditsAndBack) {
    for (const SceneButtonCase& road : {SceneButtonCase{"Language", "SelectLanguage"},
                                        SceneButtonCase{"Credits", "CreditsAttribution"}}) {
        SCOPED_TRACE(road.button);
        // Each road gets its own folder and run, so that the second does not begin with what the
        // first has left behind. The fixture's own run is not started here.
        DataFolder data;
        MenuRun::StoreLocale(data.Path(), "en");
        MenuRun run(data.Path());
        ASSERT_TRUE(run.StartInMainMenu());
        ASSERT_TRUE(run.Click("Tab Bar/Settings Tab"));
        ASSERT_TRUE(run.Click(std::string("Settings/Panel/") + road.button + "/Button"));
        ASSERT_TRUE(run.RunUntilScene(road.scene));
        // One side is made a std::string so that the letters are compared; two plain pointers
        // would compare addresses.
        ASSERT_TRUE(run.Click(road.scene == std::string("SelectLanguage")
                                  ? "Select Language/Confirm"
                                  : "Credits/Back"));
        ASSERT_TRUE(run.RunUntilScene("MainMenu"));
    }
}

// Find returns active objects only, so a null result for a panel means that it is not shown.
TEST_F(MainMenuScreens, CreditsScrollOnlyThePanelShown) {
    run_->Start("CreditsAttribution");
    run_->Frames(60);
    ASSERT_NE(run_->Find("Credits/Game"), nullptr);
    EXPECT_EQ(run_->Find("Credits/Audio"), nullptr);
    // The round ends on the tab it began with, so coming back to the first panel is tested as well
    // as leaving it.
    for (const char* tab :
         {"CreditsTabAudio", "CreditsTabFonts", "CreditsTabOther", "CreditsTabGame"}) {
        ASSERT_TRUE(run_->Click(std::string("Credits/") + tab));
    }
    ASSERT_NE(run_->Find("Credits/Game"), nullptr);
    EXPECT_EQ(run_->Find("Credits/Other"), nullptr) << "one panel at a time";
}

TEST_F(MainMenuScreens, TheEndMarksTheModeAndLeadsToTheAchievements) {
    run_->Start("TheEnd");
    const SD::GameModesModelController modes(run_->Runtime().SavedData());
    // Start has already run the scene's first frame, and the mark has to be set by then, long
    // before the menu comes up.
    EXPECT_TRUE(modes.GetViewedTheEndScene(modes.SelectedGameMode()));
    // The menu comes after the fly-over.
    for (int frame = 0; frame < 60 * 40 && run_->Find("The End Menu") == nullptr; ++frame) {
        run_->Frames(1);
    }
    ASSERT_TRUE(run_->Click("The End Menu/Achievements"));
    ASSERT_TRUE(run_->RunUntilScene("MainMenu"));
    // The main menu opens on the achievements at once, without a click on their tab.
    EXPECT_NE(run_->Find("Menus/Achievements"), nullptr);
}

}  // namespace
}  // namespace menustest
