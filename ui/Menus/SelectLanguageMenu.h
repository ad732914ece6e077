/*
 * A language screen that applies a choice at once but stores it only on confirmation. Start
 * launches a routine that waits for localisation and then shows the preferred language. The chosen
 * code lives in selectedLocale, and the buttons are matched to it by their locale codes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "progress/Data/GameSessionSO.h"
#include "ui/Menus/LocaleButtonComponent.h"
#include "ui/Pages/PageManager.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::SceneLoading {
class SceneLoader;
}

namespace Assets::Scripts::Menus {

// The language screen: pressing a language switches the game to it at once;
// confirming stores it and returns to the scene that asked.
class SelectLanguageMenu : public engine::Component {
public:
    // Used when the preferences hold no locale.
    static constexpr const char* kDefaultLocale = "en";

    engine::Required<Pages::PageManager> pageManager{*this, "pageManager"};
    // Searched in order, so the first button with a given code is used; empty references are
    // skipped.
    std::vector<engine::Ref<LocaleButtonComponent>> languageButtons;
    engine::Required<Data::GameSessionSO> gameSessionSO{*this, "gameSessionSO"};
    engine::Required<SceneLoading::SceneLoader> sceneLoader{*this, "sceneLoader"};
    engine::Required<engine::GameObject> loadingMenu{*this, "loadingMenu"};

    void ShowPreferedLanguage();
    void SetLanguage(const LocaleButtonComponent& languageComponent);
    void SetLanguage(const std::string& newLocaleCode);
    // Null when no button has this code, which callers must check.
    LocaleButtonComponent* GetLanguageButton(const std::string& localeCode) const;
    void ConfirmLanguageSelection();

    const std::string& SelectedLocale() const { return selectedLocale; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ShowWhenReady();

    // The locale applied last; it differs from the stored one until the player confirms.
    std::string selectedLocale;
    engine::RoutineHandle start_;
};

}  // namespace Assets::Scripts::Menus
