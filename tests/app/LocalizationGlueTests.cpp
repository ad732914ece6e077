/*
 * Checks how the startup language is picked and how a font event follows the selected language.
 * The selector tests share a fixture with a preferences file on disk and call the selector
 * directly. The last two tests go through a Context instead, where localization must be
 * initialized before a selected locale or a font can be observed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/Localization/LocaleSelector2000.h"
#include "app/Localization/LocalizeFontEvent.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"

namespace Assets::Scripts::Localization {
namespace {

// The tests depend on "xx" and "ja" being absent from this list.
const std::vector<engine::Locale> kLocales{{"en", "English"}, {"fr", "French"}, {"de", "German"}};

class LocaleSelectorTest : public ::testing::Test {
protected:
    LocaleSelectorTest() {
        // The seed and test name keep tests from sharing a file. Removing it before Open stops
        // choices left by an earlier run from being loaded.
        file =
            std::filesystem::temp_directory_path() /
            ("plenkor_prefs_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        std::filesystem::remove(file);
        preferences.Open(file);
    }
    ~LocaleSelectorTest() override { std::filesystem::remove(file); }

    std::filesystem::path file;
    engine::Preferences preferences;
    engine::AppServices app;
    // Built from the two members above, so it must stay declared after them.
    LocaleSelector2000 selector{preferences, app};
};

TEST_F(LocaleSelectorTest, AStoredChoiceWinsOverTheSystemLanguage) {
    preferences.SetString(SavedData::PlayerPrefsWrapper::selectedLocale, "de");
    app.SetSystemLanguage("fr-FR");
    EXPECT_EQ(selector.GetStartupLocale(kLocales)->code, "de");
    // The system language is still fr-FR here, so an empty answer shows that an unknown stored
    // code does not fall through to it.
    preferences.SetString(SavedData::PlayerPrefsWrapper::selectedLocale, "xx");
    EXPECT_FALSE(selector.GetStartupLocale(kLocales));  // stored but not offered
}

TEST_F(LocaleSelectorTest, ASupportedSystemLanguageIsChosenStoredAndFlushed) {
    // The region differs from the offered "fr", so this passes only by matching on the language
    // part.
    app.SetSystemLanguage("fr-CA");
    EXPECT_EQ(selector.GetStartupLocale(kLocales)->code, "fr");
    EXPECT_EQ(preferences.FindString(SavedData::PlayerPrefsWrapper::selectedLocale), "fr");
    EXPECT_FALSE(preferences.HasUnsavedChanges());
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(LocaleSelectorTest, AnUnsupportedSystemLanguageGivesNoneAndStoresNothing) {
    app.SetSystemLanguage("ja-JP");
    EXPECT_FALSE(selector.GetStartupLocale(kLocales));
    EXPECT_FALSE(preferences.HasKey(SavedData::PlayerPrefsWrapper::selectedLocale));
    app.SetSystemLanguage("");
    EXPECT_FALSE(selector.GetStartupLocale(kLocales));
}

TEST(LocaleSelectorRegistration, TheServiceStartsInTheSystemLanguage) {
    engine::Context context;
    context.app.SetSystemLanguage("fr-FR");
    // Registration comes before initialization, which is when the startup locale gets chosen.
    LocaleSelector2000::Register(context);
    ASSERT_TRUE(context.localization.InitializeNow());
    EXPECT_EQ(context.localization.SelectedLocale()->code, "fr");
}

TEST(LocalizeFontEvents, RaiseTheLocalesFontWhenEnabledAndOnEveryChange) {
    engine::Context context;
    engine::FrameLoop loop(context);
    context.scenes.Attach(loop);
    engine::HeadlessDriver driver(loop);
    ASSERT_TRUE(context.localization.InitializeNow());
    auto owned = std::make_unique<engine::Scene>(context, "Fonts");
    engine::GameObject& object = owned->CreateGameObject("Label");
    auto& text = object.AddComponent<engine::Text>();
    auto& fonts = object.AddComponent<LocalizeFontEvent>();
    fonts.BindText(text);
    int raised = 0;
    // Subscribed before the scene is handed to the loop, so the first raise is counted too. The
    // Subscription is kept in a variable for the whole test so that counting goes on.
    engine::Subscription counter =
        fonts.OnUpdateAsset.Subscribe([&raised](const engine::FontAsset&) { ++raised; });
    loop.SetScene(std::move(owned));
    driver.RunFrames(2);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(text.Font().Empty());
    context.localization.SetSelectedLocale("fr");
    driver.RunFrames(2);
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace Assets::Scripts::Localization
