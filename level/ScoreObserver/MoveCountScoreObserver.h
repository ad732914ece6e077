#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Subscription.h"
#include "level/ScoreObserver/BaseScoreObserver.h"

namespace engine {
class Text;
}
namespace Assets::Scripts::Character {
class CharacterManager;
}
namespace Assets::Scripts::GameModes {
class MoveCountData;
}
namespace Assets::Scripts::GameState {
class GameStateMachine;
}

namespace Assets::Scripts::ScoreObserver {

class StarRatingProgressBar;

// The move counter on the HUD: counts the shopper's moves, feeds the star bar
// and loses the level once the last allowed move has ended away from the till.
class MoveCountScoreObserver : public BaseScoreObserver {
public:
    // Set in the scene.
    engine::Required<engine::Text> moveCountText{*this, "moveCountText"};
    engine::Required<StarRatingProgressBar> progressBar{*this, "progressBar"};
    engine::Required<Character::CharacterManager> characterManager{*this, "characterManager"};
    engine::Required<GameState::GameStateMachine> gameStateMachine{*this, "gameStateMachine"};

    GameModes::GameMode GetId() const override { return GameModes::GameMode::MoveCount; }
    StarRatingEnum GetScore() const override;

    // Set by the move-count mode in the intro: keeps the counts, zero moves.
    void Initialise(GameModes::MoveCountData& moveCountData);

    int32_t Moves() const { return moves_; }
    // Stores the count and shows it as "moves / limit" on the counter and the bar.
    void SetMoves(int32_t moves);
    bool IsPlayerOutOfMoves() const { return isPlayerOutOfMoves_; }
    // What the counter shows.
    const std::string& Text() const { return text_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RecordPlayerMoved();
    engine::Routine NoMovesLeft();
    void SetText(const std::string& text);

    engine::Ref<GameModes::MoveCountData> moveCountData_;
    int32_t moves_ = 0;
    bool isPlayerOutOfMoves_ = false;
    engine::Subscription moved_;
    engine::RoutineHandle noMovesLeftCoroutine_;
    std::string text_;
};

}  // namespace Assets::Scripts::ScoreObserver
