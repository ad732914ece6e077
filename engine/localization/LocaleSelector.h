#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/localization/Locale.h"

namespace engine {

// Chooses the locale at start-up. The service asks its selectors in order and
// takes the first answer.
class LocaleSelector {
public:
    virtual ~LocaleSelector() = default;
    virtual std::optional<Locale> GetStartupLocale(const std::vector<Locale>& availableLocales) = 0;

    // The available locale with this code, if any.
    static std::optional<Locale> Find(const std::vector<Locale>& locales, const std::string& code);
};

// The locale whose code a function gives (a stored preference, a fixed
// default); none when it gives an empty or unknown code.
class CodeLocaleSelector : public LocaleSelector {
public:
    explicit CodeLocaleSelector(std::function<std::string()> code) : code_(std::move(code)) {}
    std::optional<Locale> GetStartupLocale(const std::vector<Locale>& availableLocales) override;

private:
    std::function<std::string()> code_;
};

// The locale of the system language: the exact code ("pt-BR"), else the
// first locale of the same language ("pt").
class SystemLocaleSelector : public LocaleSelector {
public:
    explicit SystemLocaleSelector(std::function<std::string()> systemLanguage)
        : systemLanguage_(std::move(systemLanguage)) {}
    std::optional<Locale> GetStartupLocale(const std::vector<Locale>& availableLocales) override;
    static std::optional<Locale> Match(const std::vector<Locale>& locales,
                                       const std::string& language);

private:
    std::function<std::string()> systemLanguage_;
};

}  // namespace engine
