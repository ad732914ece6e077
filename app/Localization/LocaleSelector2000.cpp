/*
 * Chooses the start-up locale from the stored preference or the system language, and registers
 * that rule with the localisation service.
 */
#include "app/Localization/LocaleSelector2000.h"

#include <memory>

#include "engine/core/Context.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"

namespace Assets::Scripts::Localization {

std::optional<engine::Locale> LocaleSelector2000::GetStartupLocale(
    const std::vector<engine::Locale>& availableLocales) {
    SavedData::PlayerPrefsWrapper prefs(preferences_);
    // An empty stored code counts as no choice. A non-empty one settles the matter: the result of
    // Find is returned without trying the system language.
    if (const auto stored = prefs.SelectedLocale(); stored && !stored->empty()) {
        return Find(availableLocales, *stored);
    }
    const auto matched =
        engine::SystemLocaleSelector::Match(availableLocales, app_.SystemLanguage());
    if (!matched) {
        return std::nullopt;
    }
    // Later starts then take the stored branch, even if the system language has changed.
    prefs.SetSelectedLocale(matched->code);
    prefs.Save();
    return matched;
}

void LocaleSelector2000::Register(engine::Context& context) {
    context.localization.AddStartupSelector(
        std::make_unique<LocaleSelector2000>(context.preferences, context.app));
}

}  // namespace Assets::Scripts::Localization
