#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Assets::Scripts::Audio {
class AudioManager;
}  // namespace Assets::Scripts::Audio

namespace Assets::Scripts::Theme {
class PrizeSpriteFactory;
class UIThemeDataScriptableObject;
struct UITheme;
}  // namespace Assets::Scripts::Theme

namespace Assets::Scripts::SceneLoading {

// The screen that covers a scene change: it slides in over the current scene
// while all sound fades, shows the load's percentage, and wears the colours
// and loading picture of the current supermarket theme.
class LoadingScreen : public engine::Component {
public:
    static constexpr float slideInAnimationDelay = 1.5f;
    static constexpr const char* slideInAnimationName = "Slide In";
    static constexpr const char* slideOutAnimationName = "Slide Out";
    static constexpr float zeroProgress = 0.0f;
    static constexpr const char* progressSymbol = "%";
    static constexpr int oneHundred = 100;

    // Set in the scene.
    bool listenToThemeUpdates = false;
    engine::Ref<engine::Text> progressText;
    std::vector<engine::Ref<engine::Image>> backgroundImages;
    std::vector<engine::Ref<engine::Image>> characterLoadingImages;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Audio::AudioManager> audioManager;
    engine::Ref<const Theme::PrizeSpriteFactory> prizeSpriteFactory;
    engine::Ref<Theme::UIThemeDataScriptableObject> uiThemeDataScriptableObject;

    // Resets the percentage, starts the fade of all sound, plays "Slide In"
    // and ends after 1.5 seconds of real time.
    engine::Routine SlideIn();
    void SlideOut();
    // Undoes the slide-in's fade of all sound (a load that failed).
    void RestoreAudio();
    // value 0..1 as a whole percentage, halves to even: 0.125 -> "12%".
    void SetProgressText(float value);
    void ResetProgress() { SetProgressText(zeroProgress); }
    void SetTheme(const Theme::UITheme& theme);

    static std::string ProgressText(float value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription themeUpdated_;
    engine::RoutineHandle fadeOut_;
    float volumeBeforeFade_ = -1.0f;
};

}  // namespace Assets::Scripts::SceneLoading
