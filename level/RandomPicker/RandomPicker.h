#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector3.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::Camera_ {
class LevelCameraManager;
}
namespace Assets::Scripts::GameState {
class GameStateMachine;
class LevelSceneData;
}  // namespace Assets::Scripts::GameState
namespace Assets::Scripts::ScoreObserver {
class MoveCountScoreObserver;
}

namespace Assets::Scripts::RandomPickers {

// A short, skippable show that freezes the level, draws one of its candidates
// at random and films the draw: glide to the shopper and zoom in, show every
// candidate in a growing row of side-by-side views, bring the winner to the
// main view and reveal it, widen back, zoom out, glide back, play on.
// Everything runs on real time because the level's time scale is 0 meanwhile.
// The kinds fill in the hooks; a skip at any moment completes the steps that
// have not happened yet, each exactly once.
class RandomPicker : public engine::Component {
public:
    static constexpr int zoomIn = 15;
    static constexpr int zoomInSpeed = 100;  // degrees per second
    static constexpr float showOffItemDelay = 1.0f;
    static constexpr float showOffItemsCompletedDelay = 0.5f;
    static constexpr float preZoomOutDelay = 1.0f;
    static constexpr float postZoomOutDelay = 1.0f;
    static constexpr float showOffOnlyAvailableItemDelay = 1.0f;

    ~RandomPicker() override;

    // Raised when a show starts, after the game state became RandomPicker.
    engine::Event<> OnRandomPickerStarted;

    // Set in the scene: the candidates (at least one) and the collaborators;
    // the move-count observer is empty in timer levels.
    std::vector<engine::Ref<engine::GameObject>> gameObjectsToPickFrom;
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<engine::GameObject> uiBanner{*this, "uiBanner"};
    engine::Required<Camera_::LevelCameraManager> levelCameraManager{*this, "levelCameraManager"};
    engine::Required<GameState::GameStateMachine> gameStateMachine{*this, "gameStateMachine"};
    engine::Required<engine::Button> skipButton{*this, "skipButton"};
    engine::Required<engine::GameObject> localCanvas{*this, "localCanvas"};
    engine::Required<GameState::LevelSceneData> levelSceneData{*this, "levelSceneData"};
    engine::Ref<ScoreObserver::MoveCountScoreObserver> moveCountScoreObserver;

    // The skip button's handler while a show runs.
    virtual void Skip();
    // Stops a running show and starts it again from the beginning.
    virtual void Play();

    bool IsPlaying() const { return playCoroutine_.IsRunning(); }
    // The candidate drawn by the last show; empty before the first one.
    engine::GameObject* Winner() const { return winner_.Get(); }
    bool IsWinnerRevealed() const { return isWinnerRevealed; }

protected:
    // The creation hook: the secondary cameras, the sound, the hidden canvas.
    void Awake() override;
    void OnDestroy() override;

    // The kinds extend these; an override calls the base where the table of
    // hooks says "base".
    virtual engine::Routine PlayInitialRandomPickerAnimation();
    virtual void OnPreItemShowOff(engine::Vector3 itemPosition);
    virtual void OnPostItemsShowOff();
    virtual void RevealWinner(engine::GameObject& winner);

    // Real seconds that stand still while the player has the game paused, so
    // the show neither runs on behind the pause menu nor ends under it.
    engine::Routine WaitShowSeconds(float seconds);

    bool isWinnerRevealed = false;
    bool isOnPostItemsShowOffCalled = false;

private:
    engine::Routine PlayRoutine();
    engine::Routine ShowOffCandidates();
    engine::Routine MoveCameraBack();
    void EnsureSecondaryCameras();
    void Complete();
    void UnhookSkipButton();
    bool IsGamePaused() const;

    engine::Ref<engine::GameObject> winner_;
    engine::RoutineHandle playCoroutine_;
    engine::Subscription skipSubscription_;
};

}  // namespace Assets::Scripts::RandomPickers
