/*
 * Runs the draw as one routine: it sets the RandomPicker state, chooses the winner, shows the
 * candidates, reveals the winner and brings the camera back. The virtual hooks let a derived
 * picker add its own steps along the way. Two flags, cleared at the start of each show, record
 * which hooks have run, so that Skip can stop the routine and call just the missing ones. Both the
 * full show and a skip end in Complete, which restores the interface and chooses the next game
 * state.
 */
#include "level/RandomPicker/RandomPicker.h"

#include "actors/Camera_/LevelCameraManager.h"
#include "app/Audio/AudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "level/GameState/GameStateMachine.h"
#include "level/GameState/LevelSceneData.h"
#include "level/ScoreObserver/MoveCountScoreObserver.h"
#include "progress/Data/GameMode.h"

namespace Assets::Scripts::RandomPickers {

RandomPicker::~RandomPicker() = default;

void RandomPicker::Awake() {
    EnsureSecondaryCameras();
    audioManager->LoadSound(Audio::SoundId::PotentialItemSpawn);
    localCanvas->SetActive(false);
}

void RandomPicker::OnDestroy() {
    playCoroutine_.Stop();
    UnhookSkipButton();
}

void RandomPicker::Play() {
    if (IsPlaying()) {
        // Started again mid-show: the views of the old show go first.
        playCoroutine_.Stop();
        UnhookSkipButton();
        levelCameraManager->SetMainCameraAsOnlyCameraInScene();
    }
    playCoroutine_ = StartRoutine(PlayRoutine());
}

void RandomPicker::Skip() {
    if (!IsPlaying()) {
        return;
    }
    UnhookSkipButton();
    // The routine must stop before the steps below, or it could carry on filming after the level
    // has gone back to play.
    playCoroutine_.Stop();
    // The missing hooks run in the order of a full show with several candidates: the show-off ends
    // first, then the winner is revealed.
    if (!isOnPostItemsShowOffCalled) {
        OnPostItemsShowOff();
    }
    if (!isWinnerRevealed && winner_) {
        RevealWinner(*winner_);
    }
    levelCameraManager->SetMainCameraAsOnlyCameraInScene();
    levelCameraManager->FollowCharacter();
    levelCameraManager->SetDampingOn(true);
    Complete();
}

engine::Routine RandomPicker::PlayInitialRandomPickerAnimation() {
    co_await levelCameraManager->SmoothMoveMainCameraTowardsCharacter();
    co_await levelCameraManager->Zoom(zoomIn, zoomInSpeed);
}

void RandomPicker::OnPreItemShowOff(engine::Vector3 /*itemPosition*/) {}

void RandomPicker::OnPostItemsShowOff() {
    isOnPostItemsShowOffCalled = true;
}

void RandomPicker::RevealWinner(engine::GameObject& /*winner*/) {
    isWinnerRevealed = true;
}

// Counts down only in frames where the game is not paused. If a wait of 1 second is paused after
// 0.4, it still has 0.6 to go when play resumes, however long the pause was. A wait of zero or
// less returns without giving up a frame.
engine::Routine RandomPicker::WaitShowSeconds(float seconds) {
    float left = seconds;
    while (left > 0.0f) {
        co_await engine::NextFrame{};
        if (!IsGamePaused()) {
            left -= GetTime().UnscaledDeltaTime();
        }
    }
}

engine::Routine RandomPicker::PlayRoutine() {
    gameStateMachine->SetState(GameState::GameStateEnum::RandomPicker);
    const int count = static_cast<int>(gameObjectsToPickFrom.size());
    // The winner is drawn before anything is shown, so a later skip reveals the same one the full
    // show would have. With no candidates it is left empty.
    winner_ = count > 0 ? gameObjectsToPickFrom[static_cast<size_t>(GetRandom().Range(0, count))]
                        : engine::Ref<engine::GameObject>{};
    isWinnerRevealed = false;
    isOnPostItemsShowOffCalled = false;
    // A level with two pickers shares the camera manager's cameras: the
    // first one to finish destroys them, so the second makes its own.
    EnsureSecondaryCameras();
    uiBanner->SetActive(false);
    localCanvas->SetActive(true);
    // Held while the game is paused: the pause menu is on top and owns input.
    skipSubscription_ = skipButton->OnClick().Subscribe([this] {
        if (!IsGamePaused()) {
            Skip();
        }
    });
    skipButton->GetGameObject().SetActive(true);
    OnRandomPickerStarted.Invoke();

    co_await PlayInitialRandomPickerAnimation();
    co_await ShowOffCandidates();
    co_await MoveCameraBack();
    // Complete replaces the game state, so finishing under the pause menu would overwrite Paused
    // with Playing or Lose.
    co_await engine::WaitWhile{[this] { return IsGamePaused(); }};
    Complete();
}

engine::Routine RandomPicker::ShowOffCandidates() {
    const size_t count = gameObjectsToPickFrom.size();
    // With a single candidate the main camera goes straight to it and the reveal comes at once.
    // OnPostItemsShowOff is not called on this path, so a skip during the wait calls it after the
    // reveal; overrides must cope with that order.
    if (count < 2) {
        if (winner_) {
            const engine::Vector3 at = winner_->GetTransform().Position();
            levelCameraManager->MoveMainCameraTo(at.x, at.y);
            RevealWinner(*winner_);
        }
        co_await WaitShowSeconds(showOffOnlyAvailableItemDelay);
        co_return;
    }
    for (size_t i = 0; i < count; ++i) {
        const engine::Ref<engine::GameObject>& candidate = gameObjectsToPickFrom[i];
        if (!candidate) {
            continue;
        }
        const engine::Vector3 p = candidate->GetTransform().Position();
        // The view number is the candidate's place in the list, so an empty entry leaves a gap: if
        // entry 1 of 0 to 2 is empty, only views 0 and 2 are set.
        const int camera = static_cast<int>(i);
        OnPreItemShowOff(p);
        levelCameraManager->MoveCameraTo(p.x, p.y, camera);
        levelCameraManager->ImmediatelyZoom(static_cast<float>(zoomIn), camera);
        audioManager->Play(Audio::SoundId::PotentialItemSpawn);
        co_await WaitShowSeconds(showOffItemDelay);
    }
    OnPostItemsShowOff();
    co_await WaitShowSeconds(showOffItemsCompletedDelay);
    // The draw does not pass over empty entries, so there may be nothing to reveal even after a
    // full row of candidates.
    if (!winner_) {
        co_return;
    }
    const engine::Vector3 at = winner_->GetTransform().Position();
    // Swapping puts the main camera on the winner before the other views go. If no secondary
    // camera is found there, the reveal follows without a swap.
    if (engine::Camera* view = levelCameraManager->GetSecondaryCameraIndexAtPosition(at.x, at.y)) {
        levelCameraManager->SwapPositionsWithMainCamera(*view);
        co_await engine::NextFrame{};
    }
    RevealWinner(*winner_);
}

engine::Routine RandomPicker::MoveCameraBack() {
    co_await levelCameraManager->TransitionMainCameraViewportRectToFullScreen();
    co_await WaitShowSeconds(preZoomOutDelay);
    levelCameraManager->ResetZoomToDefault();
    co_await WaitShowSeconds(postZoomOutDelay);
    co_await levelCameraManager->SmoothMoveMainCameraTowardsCharacter();
    // Damping is off for the one frame in which following resumes. Skip also turns it on, because
    // it may stop the routine during that frame.
    levelCameraManager->SetDampingOn(false);
    levelCameraManager->FollowCharacter();
    co_await engine::NextFrame{};
    levelCameraManager->SetDampingOn(true);
}

void RandomPicker::EnsureSecondaryCameras() {
    // One candidate is left to the main camera, so 4 candidates need 3 secondary cameras.
    const int wanted = static_cast<int>(gameObjectsToPickFrom.size()) - 1;
    int live = 0;
    // Counts only references that still hold a camera, as the list's size could include destroyed
    // ones.
    for (const auto& camera : levelCameraManager->SecondaryCameras()) {
        live += camera ? 1 : 0;
    }
    // Too few cameras are replaced as a set, not topped up: with 1 live and 3 wanted, all go and 3
    // are spawned. A surplus is left alone.
    if (wanted > 0 && live < wanted) {
        levelCameraManager->DestroyAllSecondaryCameras();
        levelCameraManager->SpawnSecondaryCameras(wanted);
    }
}

void RandomPicker::Complete() {
    uiBanner->SetActive(true);
    UnhookSkipButton();
    localCanvas->SetActive(false);
    // If the moves have run out, the level goes from the show straight to Lose. The observer is
    // checked first because it is an optional reference.
    const bool outOfMoves = levelSceneData->SelectedGameMode() == GameModes::GameMode::MoveCount &&
                            moveCountScoreObserver && moveCountScoreObserver->IsPlayerOutOfMoves();
    gameStateMachine->SetState(outOfMoves ? GameState::GameStateEnum::Lose
                                          : GameState::GameStateEnum::Playing);
}

// Runs on restart, skip, completion and destruction, and twice in one skip, so it has to tolerate
// a button that is already unhooked.
void RandomPicker::UnhookSkipButton() {
    skipSubscription_.Reset();
    if (skipButton) {
        skipButton->GetGameObject().SetActive(false);
    }
}

bool RandomPicker::IsGamePaused() const {
    return gameStateMachine && gameStateMachine->GetGameState() == GameState::GameStateEnum::Paused;
}

}  // namespace Assets::Scripts::RandomPickers
