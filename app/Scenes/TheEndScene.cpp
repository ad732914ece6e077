/*
 * Plays the end scene as one routine backed by two subscriptions. Awake saves the mark, Start
 * launches Show, and either the show's Complete event or, with no show set, a timer reaches
 * ShowTheEndMenu. The flag showing_ links the two: the routine reads it after the skip delay to
 * learn whether the menu has already come.
 */
#include "app/Scenes/TheEndScene.h"

#include "app/Audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/SavedDataWriter.h"

namespace Assets::Scripts::Scenes {

void TheEndScene::Awake() {
    SavedData::GameModesModelController modes(*savedDataScriptableObject);
    modes.SetViewedTheEndScene(modes.SelectedGameMode(), true);
    // A writer handed over before Awake is kept; one set later misses this save.
    if (!savedDataWriter_) {
        savedDataWriter_ = std::make_unique<SavedData::SavedDataWriter>(*savedDataScriptableObject);
    }
    savedDataWriter_->Save();
    audioManager->LoadSound(Audio::SoundId::TheEndSong);
}

void TheEndScene::Start() {
    routine_ = StartRoutine(Show());
}

void TheEndScene::OnDestroy() {
    complete_.Reset();
    skip_.Reset();
}

engine::Routine TheEndScene::Show() {
    theEndMenuSceneMenu->SetActive(false);
    if (skipButton) {
        skipButton->GetGameObject().SetActive(false);
    }
    TheEndShow* show = theEndSceneAnimation.Get();
    if (show == nullptr) {
        audioManager->Play(Audio::SoundId::TheEndSong);
        co_await engine::WaitForSeconds{kMenuDelaySeconds};
        ShowTheEndMenu();
        co_return;
    }
    show->Prepare();
    co_await engine::WaitForSeconds{kMenuDelaySeconds};
    // Subscribed before Play, so that even a show that completes at once brings the menu.
    complete_ = show->Complete.Subscribe([this] { ShowTheEndMenu(); });
    showing_ = true;
    show->Play();
    co_await engine::WaitForSeconds{kSkipDelaySeconds};
    // A show that ended within the delay has cleared showing_, and the button stays hidden.
    if (skipButton && showing_) {
        skip_ = skipButton->OnClick().Subscribe([this] {
            if (TheEndShow* running = theEndSceneAnimation.Get()) {
                running->Skip();
            }
        });
        skipButton->GetGameObject().SetActive(true);
    }
}

void TheEndScene::ShowTheEndMenu() {
    showing_ = false;
    complete_.Reset();
    theEndMenuSceneMenu->SetActive(true);
    skip_.Reset();
    if (skipButton) {
        skipButton->GetGameObject().SetActive(false);
    }
}

}  // namespace Assets::Scripts::Scenes
