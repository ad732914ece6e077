#pragma once

#include <optional>
#include <vector>

#include "engine/localization/LocaleSelector.h"

namespace engine {
class AppServices;
class Context;
class Preferences;
}  // namespace engine

namespace Assets::Scripts::Localization {

// The game's start-up language rule: the player's stored choice, else the
// system language (which is then stored and flushed, so a player whose device
// speaks a language of the game never sees the language selection), else
// none, so the service falls back to its other selectors.
class LocaleSelector2000 : public engine::LocaleSelector {
public:
    LocaleSelector2000(engine::Preferences& preferences, const engine::AppServices& app)
        : preferences_(preferences), app_(app) {}

    std::optional<engine::Locale> GetStartupLocale(
        const std::vector<engine::Locale>& availableLocales) override;

    // Puts the rule first among the context's localisation start-up selectors.
    static void Register(engine::Context& context);

private:
    engine::Preferences& preferences_;
    const engine::AppServices& app_;
};

}  // namespace Assets::Scripts::Localization
