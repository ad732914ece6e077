#pragma once

#include "engine/analytics/AnalyticsService.h"
#include "engine/app/AppServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/localization/LocalizationService.h"
#include "engine/prefs/Preferences.h"
#include "engine/scenes/SceneManager.h"

namespace engine {

// The run-long services of the platform, owned by the application and passed
// to every scene. Nothing here belongs to a scene.
class Context {
public:
    Time time;
    Random random;
    Input input;
    AppServices app;
    AudioSystem audio;
    // In memory until the application opens them on the data folder.
    Preferences preferences;
    AnalyticsService analytics;
    LocalizationService localization{time};
    SceneManager scenes{*this};
};

}  // namespace engine
