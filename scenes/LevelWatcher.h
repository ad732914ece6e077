#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "level/GameState/GameStateEnum.h"

namespace engine {
class Scene;
}

namespace Assets::Scripts::Character {
class Character;
class CharacterManager;
}  // namespace Assets::Scripts::Character
namespace Assets::Scripts::GameState {
class GameStateMachine;
}
namespace Assets::Scripts::ScoreObserver {
class ScoreObserverManager;
}
namespace Assets::Scripts::Timer {
class CountdownTimer;
}

namespace scenes {

// What a finished (or abandoned) play of a level came to.
struct LevelResult {
    Assets::Scripts::GameState::GameStateEnum state{};
    int stars = 0;          // the score of a won level; 0 otherwise
    double playTime = 0.0;  // seconds of play (the clock's time in a timer level)
    int moves = 0;          // moves that took at least one step

    bool Ended() const;
    // "result: state=Win stars=3 time=2.45 moves=3"
    std::string Line() const;
};

// Watches a running level scene from outside, the way a player sees it: its
// game state, the clock, the moves and the score. Tools and tests use it;
// the level itself knows nothing of it.
class LevelWatcher {
public:
    explicit LevelWatcher(engine::Scene& scene);

    // Call after every frame of the scene.
    void AfterFrame();
    std::optional<Assets::Scripts::GameState::GameStateEnum> State() const;
    bool Ended() const;
    LevelResult Result() const;
    // The shopper, once the level has created it (null before).
    Assets::Scripts::Character::Character* Shopper() const;
    // True when a swipe now would start a move.
    bool ShopperReady() const;

private:
    void FindShopper();

    engine::Scene& scene_;
    // Found once: the watcher looks every frame and must cost next to nothing.
    engine::Ref<Assets::Scripts::GameState::GameStateMachine> machine_;
    engine::Ref<Assets::Scripts::Character::CharacterManager> characters_;
    engine::Ref<Assets::Scripts::ScoreObserver::ScoreObserverManager> observers_;
    engine::Ref<Assets::Scripts::Timer::CountdownTimer> timer_;
    engine::Subscription moved_;
    bool subscribed_ = false;
    int moves_ = 0;
    double playTime_ = 0.0;
};

}  // namespace scenes
