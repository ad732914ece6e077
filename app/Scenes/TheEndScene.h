#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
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
// saved) before anything shows, the end song plays, and the end menu leads
// on. The fly-over of the supermarket comes in before the menu later.
class TheEndScene : public engine::Component {
public:
    static constexpr float kMenuDelaySeconds = 2.0f;

    engine::Required<engine::GameObject> theEndMenuSceneMenu{*this, "theEndMenuSceneMenu"};
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};

    // The writer the mark is saved with (the run's watched one); a plain
    // writer of the save file when none is given.
    void SetSavedDataWriter(std::unique_ptr<SavedData::ISaveDataWriter> writer) {
        savedDataWriter_ = std::move(writer);
    }

    void ShowTheEndMenu();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Show();

    engine::RoutineHandle routine_;
    std::unique_ptr<SavedData::ISaveDataWriter> savedDataWriter_;
};

}  // namespace Assets::Scripts::Scenes
