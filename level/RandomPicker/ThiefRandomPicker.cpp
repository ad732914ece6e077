/*
 * Adds a theft to the draw: after the opening zoom the thief takes a random collected item, which
 * is then previewed at the candidates and respawned at the winner's position. The routine and Skip
 * share the two theft steps, and a flag on each makes repeated calls harmless. If there is no item
 * to take, the show still runs and the item steps do nothing.
 */
#include "level/RandomPicker/ThiefRandomPicker.h"

#include "app/Audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "level/Items/Item.h"
#include "level/Items/ItemManager.h"
#include "level/Thieves/Thief.h"

namespace Assets::Scripts::RandomPickers {

void ThiefRandomPicker::Awake() {
    RandomPicker::Awake();
    audioManager->LoadSound(Audio::SoundId::ItemSpawn);
    thiefText->SetActive(false);
}

void ThiefRandomPicker::Skip() {
    // The base makes the same check, but too late to keep the theft from happening when no show is
    // running.
    if (!IsPlaying()) {
        return;
    }
    thiefText->SetActive(false);
    // The theft must be finished before the base skip, whose reveal respawns the stolen item; a
    // skip during the opening glide would otherwise have no item to place.
    StealItem();
    RemoveStolenItem();
    RandomPicker::Skip();
}

engine::Routine ThiefRandomPicker::PlayInitialRandomPickerAnimation() {
    co_await RandomPicker::PlayInitialRandomPickerAnimation();
    thiefText->SetActive(true);
    StealItem();
    co_await WaitShowSeconds(stealDelay);
    thiefText->SetActive(false);
    RemoveStolenItem();
}

// A show played again does not take a second item.
void ThiefRandomPicker::StealItem() {
    if (stolenItemAnimationPlayed) {
        return;
    }
    stolenItemAnimationPlayed = true;
    // The item is kept after the show, so a replay moves this same one to the new winner.
    stolenItem_ = itemManager->GetARandomCollectedItem();
    if (stolenItem_) {
        thief->StealItemFromCharacter(*stolenItem_);
    }
}

void ThiefRandomPicker::RemoveStolenItem() {
    if (stolenItemRemovedFromItemManager) {
        return;
    }
    stolenItemRemovedFromItemManager = true;
    if (stolenItem_) {
        itemManager->OnItemStolen(*stolenItem_);
    }
}

void ThiefRandomPicker::OnPreItemShowOff(engine::Vector3 itemPosition) {
    if (stolenItem_) {
        itemManager->ViewItemInAPotentialPosition(*stolenItem_, itemPosition);
    }
}

// With a single candidate the item is revealed before this step; a skip then
// must not hide the item that already lies on its new cell.
void ThiefRandomPicker::OnPostItemsShowOff() {
    RandomPicker::OnPostItemsShowOff();
    if (stolenItem_ && !isWinnerRevealed) {
        stolenItem_->GetGameObject().SetActive(false);
    }
}

void ThiefRandomPicker::RevealWinner(engine::GameObject& winner) {
    RandomPicker::RevealWinner(winner);
    if (stolenItem_) {
        itemManager->RespawnItem(*stolenItem_, winner.GetTransform().Position());
    }
    audioManager->Play(Audio::SoundId::ItemSpawn);
}

}  // namespace Assets::Scripts::RandomPickers
