#include "level/Checkouts/TillsManager.h"

#include "app/Audio/AudioManager.h"
#include "engine/core/Log.h"
#include "level/Checkouts/Till.h"
#include "level/GameState/GameStateMachine.h"
#include "level/Items/ItemManager.h"
#include "level/RandomPicker/TillRandomPicker.h"

namespace Assets::Scripts::Checkouts {

void TillsManager::Awake() {
    audioManager->LoadSound(Audio::SoundId::NotAllItemsCollected);
}

void TillsManager::Start() {
    till1->SetIsOpen(true);
}

// In a level with a till picker the first full arrival does not win: that
// till closes and the picker opens another one, where the next arrival wins.
void TillsManager::OnPlayerAtTill() {
    if (itemManager->IsAllItemsCollected()) {
        RandomPickers::TillRandomPicker* picker = tillRandomPicker.Get();
        if (picker == nullptr || picker->PlayedOnce()) {
            gameStateMachine->SetState(GameState::GameStateEnum::Win);
        } else {
            ActivateTillChangedMode();
        }
        return;
    }
    PlayerAtTillWithoutAllItemsCollectedEvent.Invoke();
    audioManager->Play(Audio::SoundId::NotAllItemsCollected);
}

void TillsManager::ActivateTillChangedMode() {
    till1->SetIsOpen(false);
    tillRandomPicker->Play();
}

}  // namespace Assets::Scripts::Checkouts
