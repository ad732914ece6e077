/*
 * Opens the game's outside links, each through OpenUrl and the application's opener.
 */
#include "ui/Menus/URL.h"

#include "engine/core/Context.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"

namespace Assets::Scripts::Menus {

void URL::OpenPrivacyPolicyURL() {
    OpenUrl(links_.privacyPolicy);
}

void URL::OpenCurrentPlatformAppStoreURL() {
    SavedData::PlayerPrefsWrapper preferences(context_.preferences);
    preferences.SetRatedGame(true);
    // Saved before the page opens, so the rated mark is kept even if the game is closed while the
    // player is in the store.
    preferences.Save();
    const engine::RuntimePlatform platform = context_.app.Platform();
    // Apple platforms get the App Store link; every other platform gets the Google Play one.
    const bool apple = platform == engine::RuntimePlatform::OSXPlayer ||
                       platform == engine::RuntimePlatform::IPhonePlayer ||
                       platform == engine::RuntimePlatform::tvOS;
    OpenUrl(apple ? links_.appStore : links_.googlePlay);
}

void URL::OpenFacebookURL() {
    OpenUrl(links_.facebook);
}

void URL::OpenInstagramURL() {
    OpenUrl(links_.instagram);
}

void URL::OpenTwitterURL() {
    OpenUrl(links_.twitter);
}

void URL::OpenUrl(const std::string& url) {
    context_.app.OpenURL(url);
}

}  // namespace Assets::Scripts::Menus
