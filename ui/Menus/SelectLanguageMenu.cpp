/*
 * Runs the language screen. A loading menu covers it until localisation is ready; then the stored
 * language is applied and the page with its button is shown. Every choice goes through
 * SetLanguage, which keeps selectedLocale, the buttons and the game's locale in step. Only
 * confirming writes the choice to the preferences.
 */
#include "ui/Menus/SelectLanguageMenu.h"

#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"

namespace Assets::Scripts::Menus {

void SelectLanguageMenu::Awake() {
    pageManager->Initialise();
    // Shown from Awake on, so that the screen is already covered before Start runs the routine.
    loadingMenu->SetActive(true);
}

void SelectLanguageMenu::Start() {
    start_ = StartRoutine(ShowWhenReady());
}

engine::Routine SelectLanguageMenu::ShowWhenReady() {
    loadingMenu->SetActive(true);
    auto initialization = GetContext().localization.InitializationOperation();
    // Checks once per frame; if localisation is already done, the screen shows without waiting.
    while (!initialization.IsDone()) {
        co_await engine::NextFrame{};
    }
    ShowPreferedLanguage();
    loadingMenu->SetActive(false);
}

void SelectLanguageMenu::ShowPreferedLanguage() {
    const SavedData::PlayerPrefsWrapper preferences(GetContext().preferences);
    // With no stored locale this selects "en". It also sets selectedLocale, which the button
    // lookup below reads.
    SetLanguage(preferences.SelectedLocale().value_or(kDefaultLocale));
    LocaleButtonComponent* button = GetLanguageButton(selectedLocale);
    if (button == nullptr) {
        // A stored code this build has no button for: the first page at least.
        pageManager->ShowPage(0);
        return;
    }
    // The button's object sits directly on its page.
    pageManager->ShowPageGameObjectBelongsToo(button->GetGameObject());
}

void SelectLanguageMenu::SetLanguage(const LocaleButtonComponent& languageComponent) {
    SetLanguage(languageComponent.GetLocaleCode());
}

void SelectLanguageMenu::SetLanguage(const std::string& newLocaleCode) {
    if (LocaleButtonComponent* chosen = GetLanguageButton(newLocaleCode)) {
        chosen->SetIsInteractable(false);
    }
    // Choosing the current language again must not enable its button. Going from "en" to "fr"
    // disables "fr" and enables "en"; a second "fr" skips this block and its button stays
    // disabled.
    if (newLocaleCode != selectedLocale) {
        if (LocaleButtonComponent* previous = GetLanguageButton(selectedLocale)) {
            previous->SetIsInteractable(true);
        }
    }
    selectedLocale = newLocaleCode;
    GetContext().localization.SetSelectedLocale(newLocaleCode);
}

LocaleButtonComponent* SelectLanguageMenu::GetLanguageButton(const std::string& localeCode) const {
    for (const auto& button : languageButtons) {
        if (button && button->GetLocaleCode() == localeCode) {
            return button.Get();
        }
    }
    return nullptr;
}

void SelectLanguageMenu::ConfirmLanguageSelection() {
    SavedData::PlayerPrefsWrapper preferences(GetContext().preferences);
    // The game already runs in this language; storing and saving it before the scene changes makes
    // it the one read next time.
    preferences.SetSelectedLocale(selectedLocale);
    preferences.Save();
    sceneLoader->LoadSceneAsync(gameSessionSO->PreviousScene());
}

}  // namespace Assets::Scripts::Menus
