#include "level/Thieves/ThiefManager.h"

#include "engine/core/Random.h"
#include "level/Items/ItemManager.h"
#include "level/Pooling/PrefabFactory.h"
#include "level/RandomPicker/ThiefRandomPicker.h"
#include "level/Thieves/Thief.h"

namespace Assets::Scripts::Thieves {

void ThiefManager::Awake() {
    thief->Initialise(*audioManager, *characterManager);
    if (!flyByThiefPrefab_) {
        return;
    }
    flyByThiefPool_ = std::make_unique<FlyByThiefPool>(
        std::make_unique<Pooling::PrefabFactory<FlyByThief>>(flyByThiefPrefab_, GetGameObject()),
        *audioManager, *characterManager);
    flyByThiefPool_->Create(1);
}

// Drawn once every object exists, so that the number of items is known; the
// run's own generator keeps a replay with the same seed on the same theft.
void ThiefManager::Start() {
    if (thiefStealType_ == ThiefStealType::StealRandomCollectedItem &&
        itemManager->TotalItems() > 0) {
        totalItemsToBeCollectedBeforeStealing_ =
            GetRandom().Range(1, itemManager->TotalItems() + 1);
    } else {
        totalItemsToBeCollectedBeforeStealing_ = 2;
    }
}

void ThiefManager::OnEnable() {
    itemCollected_ = itemManager->OnItemCollectedEvent.Subscribe([this] { OnItemCollected(); });
}

void ThiefManager::OnDisable() {
    itemCollected_.Reset();
}

void ThiefManager::OnItemCollected() {
    if (itemStolen_) {
        return;
    }
    if (itemManager->TotalItemsCollected() != totalItemsToBeCollectedBeforeStealing_) {
        if (flyByThiefPool_) {
            if (FlyByThief* flyBy = flyByThiefPool_->Allocate()) {
                flyBy->FlyPastCharacter();
            }
        }
        return;
    }
    Steal();
}

// A gull still in the air would hang frozen over the show, in front of the
// places it films: the theft sends every fly-by home first.
void ThiefManager::Steal() {
    itemStolen_ = true;
    if (flyByThiefPool_) {
        flyByThiefPool_->EndAllFlights();
    }
    thiefRandomPicker->Play();
}

}  // namespace Assets::Scripts::Thieves
