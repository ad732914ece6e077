#pragma once

#include "progress/SavedData/SavedDataConstants.h"
#include "progress/SavedData/SavedDataModel.h"

namespace Assets::Scripts::SavedData {

// The one shared holder of the saved data, alive for the whole run. Every
// part of the game that needs progress is handed this same object (and reads
// or changes it through a model controller).
class SavedDataScriptableObject {
public:
    // Without constants the holder has no file: loads find nothing and saves
    // write nothing (tests and tools that must not touch a player's data).
    explicit SavedDataScriptableObject(SavedDataConstants constants = {})
        : constants_(std::move(constants)) {}
    SavedDataScriptableObject(const SavedDataScriptableObject&) = delete;
    SavedDataScriptableObject& operator=(const SavedDataScriptableObject&) = delete;

    // The live tree: a new player's until a load replaces it.
    SavedDataModel& RuntimeValue() { return runtimeValue_; }
    const SavedDataModel& RuntimeValue() const { return runtimeValue_; }
    void SetRuntimeValue(SavedDataModel value) { runtimeValue_ = std::move(value); }

    // The start-up load has run in this run of the app.
    bool IsLoaded() const { return isLoaded_; }
    void SetIsLoaded(bool value) { isLoaded_ = value; }

    const SavedDataConstants& Constants() const { return constants_; }

private:
    SavedDataConstants constants_;
    SavedDataModel runtimeValue_;
    bool isLoaded_ = false;
};

}  // namespace Assets::Scripts::SavedData
