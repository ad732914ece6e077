/*
 * Plays the theft beside the shopper, with the stolen item's sprite in the thief's claws.
 * Initialise must come first: it sets up the sound, the clock of the animator and the callbacks
 * that hide the thief when a steal state ends. StealItemFromCharacter then shows the thief and
 * lets the shopper's facing choose the state.
 */
#include "level/Thieves/Thief.h"

#include "app/Audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Items/Item.h"
#include "level/Thieves/ThiefConstants.h"

namespace Assets::Scripts::Thieves {

void Thief::Initialise(Audio::AudioManager& audioManager,
                       Character::CharacterManager& characterManager) {
    BaseInitialise(audioManager, characterManager);
    Initialise(audioManager);
}

void Thief::Initialise(Audio::AudioManager& audioManager) {
    // Set here as well, since this overload can be called without BaseInitialise.
    audioManager_ = audioManager;
    audioManager.LoadSound(Audio::SoundId::Thief);
    if (!animator) {
        return;
    }
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // Once away with its loot the thief leaves the picture; the item it holds
    // lands elsewhere.
    ForgetEndCallbacks();
    // The old callbacks are dropped first, so initialising again does not stack them.
    const auto away = [this] { SetVisible(false); };
    eastEnd_ = animator->AddStateEndCallback(ThiefConstants::StealFromEastAnimationt, away);
    westEnd_ = animator->AddStateEndCallback(ThiefConstants::StealFromWestAnimation, away);
    SetVisible(false);
}

void Thief::StealItemFromCharacter(Items::Item& item) {
    SetVisible(true);
    // Idle is the state that remains if there is no shopper to stand next to.
    Idle();
    if (stolenItemSpriteRenderer) {
        stolenItemSpriteRenderer->SetSprite(item.GetSprite());
    }
    if (audioManager_) {
        audioManager_->Play(Audio::SoundId::Thief);
    }
    MoveNextToTheShopper([this] { StealFromTheEast(); }, [this] { StealFromTheWest(); });
}

void Thief::StealFromTheEast() {
    PlayState(ThiefConstants::StealFromEastAnimationt);
}
void Thief::StealFromTheWest() {
    PlayState(ThiefConstants::StealFromWestAnimation);
}

// The hiding callbacks belong to the steal states only, so a hovering thief stays in view.
void Thief::Hover() {
    SetVisible(true);
    PlayState(ThiefConstants::HoverAnimation);
}

void Thief::ForgetEndCallbacks() {
    if (animator) {
        animator->RemoveCallback(eastEnd_);
        animator->RemoveCallback(westEnd_);
    }
    // Zeroed so that a later call does not pass on ids already removed.
    eastEnd_ = westEnd_ = 0;
}

void Thief::OnDestroy() {
    ForgetEndCallbacks();
}

}  // namespace Assets::Scripts::Thieves
