#include "app/InitialSceneLoadingTasks/LoadSavedDataTask.h"

namespace Assets::Scripts::InitialSceneLoadingTasks {

void LoadSavedDataTask::Initialise() {
    if (!savedDataWriter) {
        savedDataWriter = std::make_unique<SavedData::SavedDataWriter>(*savedDataScriptableObject);
    }
    savedDataLoader =
        std::make_unique<SavedData::SavedDataLoader>(*savedDataScriptableObject, *savedDataWriter);
}

void LoadSavedDataTask::Run() {
    if (savedDataScriptableObject->IsLoaded()) {
        return;
    }
    savedDataLoader->Load();
    // Also when nothing could be read: the defaults of a new player stand.
    savedDataScriptableObject->SetIsLoaded(true);
}

}  // namespace Assets::Scripts::InitialSceneLoadingTasks
