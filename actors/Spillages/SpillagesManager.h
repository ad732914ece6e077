#pragma once

#include "actors/Spillages/SpillagesConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Required.h"

namespace Assets::Scripts::SavedData {
class SavedDataScriptableObject;
}

namespace Assets::Scripts::Spillages {

// Replaces its child placeholders, when it wakes, by spillages of the
// selected supermarket theme at the placeholders' positions and rotations.
class SpillagesManager : public engine::Component {
public:
    SpillagesConfig config;
    // The run-long saved data: gives the supermarket theme in use.
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};

protected:
    void Awake() override;
};

}  // namespace Assets::Scripts::Spillages
