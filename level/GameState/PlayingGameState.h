#pragma once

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
    engine::Ref<Audio::AudioManager> audioManager;
    engine::Ref<Character::CharacterManager> characterManager;
    engine::Ref<Camera_::LevelCameraManager> levelCameraManager;
    engine::Ref<Phone::PhoneMessagesController> phoneMessagesController;
    engine::Ref<Level::QuitLevelButton> quitButton;

    void OnStateEntered() override;

private:
    bool isFirstMove_ = true;
};

}  // namespace Assets::Scripts::GameState
