#pragma once

#include "engine/core/Ref.h"
#include "level/Thieves/BaseThief.h"

namespace engine {
class SpriteRenderer;
}
namespace Assets::Scripts::Items {
class Item;
}

namespace Assets::Scripts::Thieves {

// The one stealing thief of a level. It comes down next to the shopper while
// the level is frozen, so it animates on real time; it is out of sight
// before and after its theft.
class Thief : public BaseThief {
public:
    // Set on the template: shows the stolen item in the thief's claws.
    engine::Ref<engine::SpriteRenderer> stolenItemSpriteRenderer;

    void Initialise(Audio::AudioManager& audioManager,
                    Character::CharacterManager& characterManager);
    // Without a shopper to steal from: the thief only flies (the end scene's show).
    void Initialise(Audio::AudioManager& audioManager);
    void StealItemFromCharacter(Items::Item& item);
    void StealFromTheEast();
    void StealFromTheWest();
    void Hover();

protected:
    void OnDestroy() override;

private:
    void ForgetEndCallbacks();

    int eastEnd_ = 0;
    int westEnd_ = 0;
};

}  // namespace Assets::Scripts::Thieves
