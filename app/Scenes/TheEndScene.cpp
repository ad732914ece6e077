#include "app/Scenes/TheEndScene.h"

#include "app/Audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/SavedDataWriter.h"

namespace Assets::Scripts::Scenes {

void TheEndScene::Awake() {
    SavedData::GameModesModelController modes(*savedDataScriptableObject);
    modes.SetViewedTheEndScene(modes.SelectedGameMode(), true);
    if (!savedDataWriter_) {
        savedDataWriter_ = std::make_unique<SavedData::SavedDataWriter>(*savedDataScriptableObject);
    }
    savedDataWriter_->Save();
    audioManager->LoadSound(Audio::SoundId::TheEndSong);
}

void TheEndScene::Start() {
    routine_ = StartRoutine(Show());
}

engine::Routine TheEndScene::Show() {
    theEndMenuSceneMenu->SetActive(false);
    audioManager->Play(Audio::SoundId::TheEndSong);
    co_await engine::WaitForSeconds{kMenuDelaySeconds};
    ShowTheEndMenu();
}

void TheEndScene::ShowTheEndMenu() {
    theEndMenuSceneMenu->SetActive(true);
}

}  // namespace Assets::Scripts::Scenes
