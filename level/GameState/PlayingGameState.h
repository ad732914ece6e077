#pragma once

#include "engine/core/Required.h"

#include "level/GameState/BaseState.h"

namespace Assets::Scripts::Character {
class CharacterManager;
}
namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::Camera_ {
class LevelCameraManager;
}
namespace Assets::Scripts::Level {
class QuitLevelButton;
}
namespace Assets::Scripts::Phone {
class PhoneMessagesController;
}

namespace Assets::Scripts::GameState {

// Play: the clock runs, controls are on, the phone may talk.
class PlayingGameState : public BaseState {
public:
    PlayingGameState() : BaseState(GameStateEnum::Playing) {}

    // Set in the scene; the phone may be empty (levels without help messages).
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<Character::CharacterManager> characterManager{*this, "characterManager"};
    engine::Required<Camera_::LevelCameraManager> levelCameraManager{*this, "levelCameraManager"};
    engine::Ref<Phone::PhoneMessagesController> phoneMessagesController;
    engine::Required<Level::QuitLevelButton> quitButton{*this, "quitButton"};

    void OnStateEntered() override;

private:
    bool isFirstMove_ = true;
};

}  // namespace Assets::Scripts::GameState
