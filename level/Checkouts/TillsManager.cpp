#include "level/Checkouts/TillsManager.h"

#include "app/Audio/AudioManager.h"
#include "engine/core/Log.h"
#include "level/Checkouts/Till.h"
#include "level/GameState/GameStateMachine.h"
#include "level/Items/ItemManager.h"

namespace Assets::Scripts::Checkouts {

void TillsManager::SetTill1(Till* till) {
    till1_ = till;
}
void TillsManager::SetAudioManager(Audio::AudioManager* audioManager) {
    audioManager_ = audioManager;
}
void TillsManager::SetItemManager(Items::ItemManager* itemManager) {
    itemManager_ = itemManager;
}
void TillsManager::SetGameStateMachine(GameState::GameStateMachine* gameStateMachine) {
    gameStateMachine_ = gameStateMachine;
}

void TillsManager::Awake() {
    audioManager_->LoadSound(Audio::SoundId::NotAllItemsCollected);
}

void TillsManager::Start() {
    till1_->SetIsOpen(true);
}

// A level with a till picker would close the first till and run the picker
// on the first full arrival; no level has one yet, so a full arrival wins.
void TillsManager::OnPlayerAtTill() {
    if (itemManager_->IsAllItemsCollected()) {
        gameStateMachine_->SetState(GameState::GameStateEnum::Win);
        return;
    }
    PlayerAtTillWithoutAllItemsCollectedEvent.Invoke();
    audioManager_->Play(Audio::SoundId::NotAllItemsCollected);
}

}  // namespace Assets::Scripts::Checkouts
