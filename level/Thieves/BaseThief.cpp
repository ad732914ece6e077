/*
 * Holds the movements and animation states that the different thieves build on. A derived thief is
 * first handed its managers, then asks to be placed by the shopper and supplies one callback for
 * each side. The shopper's facing selects the callback, which starts the animation before the
 * thief is moved. The state methods all go through PlayState, which does nothing without an
 * animator.
 */
#include "level/Thieves/BaseThief.h"

#include "app/Audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"
#include "level/Thieves/ThiefConstants.h"

namespace Assets::Scripts::Thieves {

using InputDetection::InputDirection;

void BaseThief::BaseInitialise(Audio::AudioManager& audioManager,
                               Character::CharacterManager& characterManager) {
    audioManager_ = audioManager;
    characterManager_ = characterManager;
}

void BaseThief::MoveNextToCharacter(const std::function<void()>& onCharacterDirectionIsEast,
                                    const std::function<void()>& onCharacterDirectionIsWest,
                                    engine::Vector3 characterPosition,
                                    InputDirection characterDirection) {
    // SW and NW count as west; every other direction takes the east branch.
    const bool west =
        characterDirection == InputDirection::SW || characterDirection == InputDirection::NW;
    if (west) {
        onCharacterDirectionIsWest();
        // The position is a by-value copy, so the shopper does not move. A shopper at (2, 1)
        // facing SW puts the thief at (1.75, 1.625); facing SE, at (2, 1.625).
        characterPosition.x += ThiefConstants::ThiefXOffset;
    } else {
        onCharacterDirectionIsEast();
    }
    characterPosition.y += ThiefConstants::ThiefYOffset;
    GetTransform().SetPosition(characterPosition);
}

void BaseThief::MoveNextToTheShopper(const std::function<void()>& onEast,
                                     const std::function<void()>& onWest) {
    const Character::Character* shopper =
        characterManager_ ? characterManager_->Character() : nullptr;
    // With no manager or no shopper, neither callback runs and the thief stays where it is.
    if (shopper == nullptr) {
        return;
    }
    MoveNextToCharacter(onEast, onWest, shopper->GetTransform().Position(), shopper->Direction());
}

void BaseThief::PlayState(const char* state) {
    if (animator) {
        animator->Play(state);
    }
}

// Switches only the renderers; the object and its animator are left as they are.
void BaseThief::SetVisible(bool visible) {
    for (engine::SpriteRenderer* renderer :
         GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->SetEnabled(visible);
    }
}

void BaseThief::Idle() {
    PlayState(ThiefConstants::IdleAnimation);
}
void BaseThief::FlySEToSW() {
    PlayState(ThiefConstants::FlySEToSWAnimation);
}
void BaseThief::FlySWToSE() {
    PlayState(ThiefConstants::FlySWToSEAnimation);
}
void BaseThief::FlapSouthEast() {
    PlayState(ThiefConstants::FlapSEAnimation);
}
void BaseThief::FlapSouthWest() {
    PlayState(ThiefConstants::FlapSWAnimation);
}

}  // namespace Assets::Scripts::Thieves
