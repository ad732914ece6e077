#include "level/Checkouts/TillsManager.h"

#include "app/Audio/AudioManager.h"
#include "engine/core/Log.h"
#include "level/Checkouts/Till.h"
#include "level/GameState/GameStateMachine.h"
#include "level/Items/ItemManager.h"

namespace Assets::Scripts::Checkouts {

void TillsManager::Awake() {
    audioManager->LoadSound(Audio::SoundId::NotAllItemsCollected);
}

void TillsManager::Start() {
    till1->SetIsOpen(true);
}

// A level with a till picker would close the first till and run the picker
// on the first full arrival; no level has one yet, so a full arrival wins.
void TillsManager::OnPlayerAtTill() {
    if (itemManager->IsAllItemsCollected()) {
        gameStateMachine->SetState(GameState::GameStateEnum::Win);
        return;
    }
    PlayerAtTillWithoutAllItemsCollectedEvent.Invoke();
    audioManager->Play(Audio::SoundId::NotAllItemsCollected);
}

}  // namespace Assets::Scripts::Checkouts
