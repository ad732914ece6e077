/*
 * Picks a start-up locale from the available list, either by an exact code or by the system
 * language with a fallback to its base language. Both selectors get their code from a callback at
 * the time they are asked, and an unset callback counts as an empty code, which means no answer.
 */
#include "engine/localization/LocaleSelector.h"

namespace engine {

// Compares codes exactly, case included, and returns a copy of the first match.
std::optional<Locale> LocaleSelector::Find(const std::vector<Locale>& locales,
                                           const std::string& code) {
    for (const Locale& locale : locales) {
        if (locale.code == code) {
            return locale;
        }
    }
    return std::nullopt;
}

std::optional<Locale> CodeLocaleSelector::GetStartupLocale(
    const std::vector<Locale>& availableLocales) {
    const std::string code = code_ ? code_() : std::string();
    if (code.empty()) {
        return std::nullopt;
    }
    return Find(availableLocales, code);
}

std::optional<Locale> SystemLocaleSelector::Match(const std::vector<Locale>& locales,
                                                  const std::string& language) {
    if (language.empty()) {
        return std::nullopt;
    }
    if (auto exact = Find(locales, language)) {
        return exact;
    }
    // Without a '-' find gives npos and the whole string is the base. For "pt-BR" the base is
    // "pt", and the list order decides: with "pt-PT" before "pt", "pt-PT" is returned.
    const std::string base = language.substr(0, language.find('-'));
    for (const Locale& locale : locales) {
        if (locale.code == base || locale.code.substr(0, locale.code.find('-')) == base) {
            return locale;
        }
    }
    return std::nullopt;
}

std::optional<Locale> SystemLocaleSelector::GetStartupLocale(
    const std::vector<Locale>& availableLocales) {
    return Match(availableLocales, systemLanguage_ ? systemLanguage_() : std::string());
}

}  // namespace engine
