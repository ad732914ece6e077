#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::Character {
class CharacterManager;
}

namespace Assets::Scripts::Level {

// The hint that shows how to move until the shopper's first move: the swipe
// on a touch screen, the keys on a desktop.
class GameControlsUI : public engine::Component {
public:
    // Set in the scene.
    engine::Required<engine::GameObject> uiSwipeAnimation{*this, "uiSwipeAnimation"};
    engine::Ref<engine::GameObject> uiKeyboardControls;
    // Desktop runs, where the keys steer: the key hint is the one shown.
    bool useKeyboardControls = false;
    engine::Required<Character::CharacterManager> characterManager{*this, "characterManager"};

    void SetShowGameControls(bool value);
    engine::GameObject* GameControlsUIInUse() const { return gameControlsUIInUse_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SubscribeToShopper();
    void OnCharacterMoved();

    engine::Ref<engine::GameObject> gameControlsUIInUse_;
    engine::Subscription moved_;
};

}  // namespace Assets::Scripts::Level
