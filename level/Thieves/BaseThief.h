#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "level/InputDetection/InputDirection.h"

namespace engine {
class Animator;
}
namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::Character {
class CharacterManager;
}

namespace Assets::Scripts::Thieves {

// What the stealing thief and the fly-by thieves share: their animator, the
// sound and the shopper they are handed, and the place next to the shopper.
class BaseThief : public engine::Component {
public:
    // Set on the template.
    engine::Ref<engine::Animator> animator;

    void BaseInitialise(Audio::AudioManager& audioManager,
                        Character::CharacterManager& characterManager);

    // Plays the east or the west state first, then stands next to the shopper:
    // to its upper left when it faces SW or NW, straight above it otherwise.
    void MoveNextToCharacter(const std::function<void()>& onCharacterDirectionIsEast,
                             const std::function<void()>& onCharacterDirectionIsWest,
                             engine::Vector3 characterPosition,
                             InputDetection::InputDirection characterDirection);

    void Idle();
    void FlySEToSW();
    void FlySWToSE();
    void FlapSouthEast();
    void FlapSouthWest();

protected:
    // Runs the east or west state at the shopper's current place and facing.
    void MoveNextToTheShopper(const std::function<void()>& onEast,
                              const std::function<void()>& onWest);
    void PlayState(const char* state);
    // Every sprite of the thief (its own and what it carries) shows or not.
    void SetVisible(bool visible);

    engine::Ref<Audio::AudioManager> audioManager_;
    engine::Ref<Character::CharacterManager> characterManager_;
};

}  // namespace Assets::Scripts::Thieves
