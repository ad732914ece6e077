#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/RoutineRunner.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
namespace Assets::Scripts::Audio {
class AudioManager;
}

namespace Assets::Scripts::Phone {

// The phone in the corner of the screen: a message pops up with a sound,
// stays five seconds of game time and fades. A new message interrupts the
// one on screen.
class Phone : public engine::Component {
public:
    static constexpr const char* hideAnimation = "Hide";
    static constexpr const char* newMessageAnimation = "NewMessage";
    static constexpr const char* fadeOutMessage = "FadeOut";
    static constexpr float showMessageDuration = 5.0f;
    static constexpr float fadeOutAnimationDelay = 1.0f;

    // Set in the scene.
    engine::Ref<engine::Animator> animator;
    engine::Required<engine::Text> message{*this, "message"};
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};

    // Shows the message if messages are allowed.
    void NewMessage(const std::string& text);
    // Stops the message on screen and hides the bubble.
    void ClearMessages();
    void SetAllowNewMessages(bool value) { allowNewMessages_ = value; }
    bool AllowNewMessages() const { return allowNewMessages_; }
    bool IsShowingMessage() const { return newMessageCoroutine_.IsRunning(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine ShowMessage(std::string text);
    void Play(const char* state);

    bool allowNewMessages_ = true;
    engine::RoutineHandle newMessageCoroutine_;
};

}  // namespace Assets::Scripts::Phone
