#pragma once

#include <memory>

#include "app/InitialSceneLoadingTasks/BaseTask.h"
#include "engine/core/Required.h"
#include "progress/SavedData/SavedDataLoader.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "progress/SavedData/SavedDataWriter.h"

namespace Assets::Scripts::InitialSceneLoadingTasks {

// Reads the save file into the run's holder, once per run: a second pass
// through the initial scene must not replace progress made since.
class LoadSavedDataTask : public BaseTask {
public:
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};

    // The writer a repaired or new save file is written with (the run's
    // watched one); a plain writer of the save file when none is given.
    void SetSavedDataWriter(std::unique_ptr<SavedData::ISaveDataWriter> writer) {
        savedDataWriter = std::move(writer);
    }

    void Initialise() override;
    void Run() override;

private:
    std::unique_ptr<SavedData::ISaveDataWriter> savedDataWriter;
    std::unique_ptr<SavedData::SavedDataLoader> savedDataLoader;
};

}  // namespace Assets::Scripts::InitialSceneLoadingTasks
