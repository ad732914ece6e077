/*
 * Follows a running level by finding its components once and reading them again after each frame.
 * Moves are counted by a subscription to the shopper's event, while play time is summed in
 * AfterFrame, so a frame without that call is missing from the time. Result() joins both with the
 * state and the stars, and can be asked at any moment, not just at the end.
 */
#include "scenes/LevelWatcher.h"

#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"
#include "level/GameState/GameStateMachine.h"
#include "level/ScoreObserver/BaseScoreObserver.h"
#include "level/ScoreObserver/ScoreObserverManager.h"
#include "level/Timer/CountdownTimer.h"

namespace scenes {
namespace {

using Assets::Scripts::GameState::GameStateEnum;

// Gives the first match, or null when the scene has none; the members filled from it are tested
// before use.
template <class T>
T* Find(const engine::Scene& scene) {
    const auto found = scene.FindComponents<T>(true);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

bool LevelResult::Ended() const {
    return state == GameStateEnum::Win || state == GameStateEnum::Lose;
}

std::string LevelResult::Line() const {
    char time[32];
    // Two decimals, so 2.449 prints as 2.45. The buffer's size is passed along, so a very long
    // number is cut and not written past the end.
    std::snprintf(time, sizeof(time), "%.2f", playTime);
    return std::string("result: state=") + Assets::Scripts::GameState::ToString(state) +
           " stars=" + std::to_string(stars) + " time=" + time + " moves=" + std::to_string(moves);
}

LevelWatcher::LevelWatcher(engine::Scene& scene)
    : scene_(scene),
      machine_(Find<Assets::Scripts::GameState::GameStateMachine>(scene)),
      characters_(Find<Assets::Scripts::Character::CharacterManager>(scene)),
      observers_(Find<Assets::Scripts::ScoreObserver::ScoreObserverManager>(scene)),
      timer_(Find<Assets::Scripts::Timer::CountdownTimer>(scene)) {
    FindShopper();
}

void LevelWatcher::FindShopper() {
    // Runs after each frame because the shopper may appear later than the watcher. A second
    // subscription would count each move twice.
    if (subscribed_) {
        return;
    }
    if (auto* shopper = Shopper()) {
        moved_ = shopper->MovedEvent.Subscribe([this] { ++moves_; });
        subscribed_ = true;
    }
}

Assets::Scripts::Character::Character* LevelWatcher::Shopper() const {
    return characters_ ? characters_->Character() : nullptr;
}

bool LevelWatcher::ShopperReady() const {
    const auto* shopper = Shopper();
    const auto state = State();
    return shopper != nullptr && shopper->IsUserInputEnabled() && !shopper->IsMoving() && state &&
           (*state == GameStateEnum::ReadyToStartLevel || *state == GameStateEnum::Playing);
}

void LevelWatcher::AfterFrame() {
    FindShopper();
    // An empty state is unequal to Playing, so no time is added without a state machine.
    if (State() == GameStateEnum::Playing) {
        playTime_ += scene_.GetTime().DeltaTime();
    }
}

std::optional<GameStateEnum> LevelWatcher::State() const {
    if (!machine_) {
        return std::nullopt;
    }
    return machine_->GetGameState();
}

bool LevelWatcher::Ended() const {
    const auto state = State();
    return state && (*state == GameStateEnum::Win || *state == GameStateEnum::Lose);
}

LevelResult LevelWatcher::Result() const {
    LevelResult result;
    // Without a state machine the result says LevelIntro, which does not count as ended and earns
    // no stars.
    result.state = State().value_or(GameStateEnum::LevelIntro);
    result.moves = moves_;
    result.playTime = playTime_;
    // With a time limit set, the countdown's own time replaces the summed frames; otherwise the
    // sum stands.
    if (timer_ && timer_->TimeLimitInSeconds() > 0.0) {
        result.playTime = timer_->TimeTakenInSeconds();
    }
    if (result.state == GameStateEnum::Win) {
        if (const auto* observer = observers_ ? observers_->ScoreObserver() : nullptr) {
            result.stars = static_cast<int>(observer->GetScore());
        }
    }
    return result;
}

}  // namespace scenes
