// The language selection offers every language of the string table, each
// under its own name and drawn in its own font (Chinese in the Chinese font),
// whichever language the screen is in at the moment.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/localization/LocalizationService.h"
#include "engine/ui/Text.h"
#include "tests/menus/MenuRun.h"
#include "ui/Menus/LocaleButtonComponent.h"

namespace menustest {
namespace {

// Each language button's name label, by locale code (on every page).
std::map<std::string, const engine::Text*> NameLabels(MenuRun& run) {
    std::map<std::string, const engine::Text*> labels;
    for (const engine::Text* text : run.Scene().FindComponents<engine::Text>(true)) {
        const engine::GameObject* button = text->GetGameObject().Parent();
        const engine::GameObject* holder = button != nullptr ? button->Parent() : nullptr;
        const auto* locale =
            holder != nullptr
                ? holder->GetComponent<Assets::Scripts::Menus::LocaleButtonComponent>()
                : nullptr;
        if (locale != nullptr && text->GetGameObject().Name() == "Name") {
            labels[locale->GetLocaleCode()] = text;
        }
    }
    return labels;
}

TEST(LanguageSelection, OffersEveryLanguageInItsOwnNameAndFontWhicheverIsShown) {
    DataFolder data;
    MenuRun run(data.Path());  // a system language the game lacks: the first start asks
    run.Start();
    ASSERT_TRUE(run.RunUntilScene("SelectLanguage"));
    const engine::LocalizationService& localization = run.Runtime().Context().localization;
    for (const char* shown : {"en", "zh-Hans"}) {
        SCOPED_TRACE(shown);
        if (std::string(shown) != "en") {
            ASSERT_TRUE(run.Click("Select Language/Next Page"));
            ASSERT_TRUE(run.Click("Select Language/Next Page"));
            ASSERT_TRUE(run.Click("Select Language/Pages/Page 3/zh-Hans/Language"));
            run.Frames(10);
            ASSERT_EQ(localization.SelectedLocale()->code, "zh-Hans");
        }
        const auto labels = NameLabels(run);
        for (const engine::Locale& locale : localization.AvailableLocales()) {
            const auto found = labels.find(locale.code);
            ASSERT_NE(found, labels.end()) << locale.code << " is not offered";
            EXPECT_EQ(found->second->GetText(), locale.name);
            EXPECT_EQ(found->second->Font().file, localization.FontFor(locale.code).file)
                << locale.code;
        }
    }
}

}  // namespace
}  // namespace menustest
