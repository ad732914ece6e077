/*
 * Runs the visible and audible side of a scene change. SlideIn resets the percentage, saves the
 * master volume, starts the fade and waits out the animation; SlideOut and RestoreAudio are
 * separate calls that take the screen away and bring the sound back. Theme changes reach the
 * images through SetTheme, from Awake or from a subscription held while enabled.
 */
#include "app/SceneLoading/LoadingScreen.h"

#include <cmath>

#include "app/Audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Context.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Theme/PrizeSpriteFactory.h"
#include "ui/Theme/UIThemeDataScriptableObject.h"

namespace Assets::Scripts::SceneLoading {

std::string LoadingScreen::ProgressText(float value) {
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    const double percent = std::nearbyint(static_cast<double>(value) * oneHundred);
    return std::to_string(static_cast<long long>(percent)) + progressSymbol;
}

void LoadingScreen::SetProgressText(float value) {
    if (engine::Text* text = progressText.Get()) {
        text->SetText(ProgressText(value));
    }
}

engine::Routine LoadingScreen::SlideIn() {
    ResetProgress();
    if (Audio::AudioManager* audio = audioManager.Get()) {
        fadeOut_.Stop();
        // A negative value means that no volume is saved. If a second slide-in interrupts a fade,
        // the first saved volume is kept: with 0.8 saved and the fade now at 0.3, RestoreAudio
        // still returns to 0.8.
        if (volumeBeforeFade_ < 0.0f) {
            volumeBeforeFade_ = GetContext().audio.MasterVolume();
        }
        fadeOut_ = StartRoutine(audio->FadeOutAllAudio());
    }
    if (engine::Animator* slide = animator.Get()) {
        slide->Play(slideInAnimationName);
    }
    // Real time: a won or paused level has the time scale at 0.
    co_await engine::WaitForSecondsRealtime{slideInAnimationDelay};
}

void LoadingScreen::SlideOut() {
    if (engine::Animator* slide = animator.Get()) {
        slide->Play(slideOutAnimationName);
    }
}

void LoadingScreen::RestoreAudio() {
    // The fade must stop first, or it could go on lowering the volume just restored.
    fadeOut_.Stop();
    if (volumeBeforeFade_ >= 0.0f) {
        GetContext().audio.SetMasterVolume(volumeBeforeFade_);
        // Back to the unsaved mark: the next slide-in reads the volume afresh, and a repeated call
        // here changes nothing.
        volumeBeforeFade_ = -1.0f;
    }
}

void LoadingScreen::SetTheme(const Theme::UITheme& theme) {
    if (prizeSpriteFactory != nullptr) {
        // A theme without a sprite leaves the loading pictures as they are; the background colour
        // is still applied below.
        if (engine::SpritePtr sprite = prizeSpriteFactory->Get(theme.Id)) {
            for (const auto& image : characterLoadingImages) {
                if (image) {
                    image->SetSprite(sprite);
                }
            }
        }
    }
    if (uiThemeDataScriptableObject == nullptr) {
        return;
    }
    const engine::Color background = uiThemeDataScriptableObject->Theme().BackgroundColor;
    for (const auto& image : backgroundImages) {
        if (image) {
            image->SetColor(background);
        }
    }
}

void LoadingScreen::Awake() {
    // Before the run has a theme the screen keeps its authored look.
    if (uiThemeDataScriptableObject != nullptr && uiThemeDataScriptableObject->IsLoaded()) {
        SetTheme(uiThemeDataScriptableObject->Theme());
    }
}

void LoadingScreen::OnEnable() {
    // With the flag off, the screen keeps the look from Awake until something calls SetTheme
    // directly.
    if (listenToThemeUpdates && uiThemeDataScriptableObject != nullptr) {
        themeUpdated_ = uiThemeDataScriptableObject->ThemeUpdated.Subscribe(
            [this](const Theme::UITheme& theme) { SetTheme(theme); });
    }
}

void LoadingScreen::OnDisable() {
    themeUpdated_.Reset();
}

}  // namespace Assets::Scripts::SceneLoading
