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

    void Initialise() override;
    void Run() override;

private:
    std::unique_ptr<SavedData::SavedDataWriter> savedDataWriter;
    std::unique_ptr<SavedData::SavedDataLoader> savedDataLoader;
};

}  // namespace Assets::Scripts::InitialSceneLoadingTasks
