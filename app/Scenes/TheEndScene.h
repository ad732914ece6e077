#pragma once

#include <memory>

#include "app/Scenes/TheEndShow.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "progress/SavedData/ISaveDataWriter.h"
#include "progress/SavedData/SavedDataScriptableObject.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::Audio {
class AudioManager;
}

namespace Assets::Scripts::Scenes {

// After the last level of a mode: the mode's end is marked as seen (and
// saved) before anything shows, the fly-over of the supermarket plays with
// the end song (skippable after a few seconds), and the end menu leads on.
// Without a show the song plays and the menu comes after a short wait.
class TheEndScene : public engine::Component {
public:
    static constexpr float kMenuDelaySeconds = 2.0f;
    // Game seconds the show runs before it may be skipped.
    static constexpr float kSkipDelaySeconds = 5.0f;

    engine::Required<engine::GameObject> theEndMenuSceneMenu{*this, "theEndMenuSceneMenu"};
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Ref<TheEndShow> theEndSceneAnimation;
    engine::Ref<engine::Button> skipButton;

    // The writer the mark is saved with (the run's watched one); a plain
    // writer of the save file when none is given.
    void SetSavedDataWriter(std::unique_ptr<SavedData::ISaveDataWriter> writer) {
        savedDataWriter_ = std::move(writer);
    }

    void ShowTheEndMenu();

protected:
    void Awake() override;
    void Start() override;

    void OnDestroy() override;

private:
    engine::Routine Show();

    engine::RoutineHandle routine_;
    std::unique_ptr<SavedData::ISaveDataWriter> savedDataWriter_;
    engine::Subscription complete_;
    engine::Subscription skip_;
    bool showing_ = false;
};

}  // namespace Assets::Scripts::Scenes
