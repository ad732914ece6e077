#pragma once

#include <vector>

#include "actors/SwingingAisles/SwingingAisleConfig.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "level/GameState/SwingingAislesAudio.h"

namespace Assets::Scripts::SavedData {
class SavedDataScriptableObject;
}

namespace Assets::Scripts::SwingingAisles {

class SwingingAisle;

// Replaces its child placeholders, when it wakes, by swinging aisles of the
// selected supermarket theme, and sets them swinging.
class SwingingAislesManager : public GameState::SwingingAislesAudio {
public:
    SwingingAisleConfig config;
    // The run-long saved data: gives the supermarket theme in use.
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};

    void SetIsAudioEnabled(bool value) override;
    // The aisles made, in the order of their placeholders.
    std::vector<SwingingAisle*> SwingingIsles() const;

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<SwingingAisle>> swingingIsles;
};

}  // namespace Assets::Scripts::SwingingAisles
