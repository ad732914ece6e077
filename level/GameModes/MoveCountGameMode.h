#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "level/GameModes/BaseGameMode.h"

namespace Assets::Scripts::ScoreObserver {
class MoveCountScoreObserver;
class StarRatingProgressBar;
}  // namespace Assets::Scripts::ScoreObserver

namespace Assets::Scripts::GameModes {

class MoveCountData;

// Within a number of moves: every move counts, and the move that reaches the
// one-star count must end in the win.
class MoveCountGameMode : public BaseGameMode {
public:
    MoveCountGameMode() : BaseGameMode(GameMode::MoveCount) {}

    // Set in the scene.
    engine::Required<MoveCountData> moveCountData{*this, "moveCountData"};
    engine::Required<ScoreObserver::MoveCountScoreObserver> moveCount{*this, "moveCount"};
    engine::Required<ScoreObserver::StarRatingProgressBar> starRatingProgressBar{
        *this, "starRatingProgressBar"};

    std::string GetThreeStarRating() const override;
    std::string GetTwoStarRating() const override;
    std::string GetOneStarRating() const override;
    std::string GetPlayerResultKey() const override { return "WinMoves"; }
    std::string GetPlayerResult() const override;

    void OnLevelIntroStateEntered() override;
    void OnReadyToStartLevelStateEntered() override {}
    void OnPlayingStateEntered() override {}
    void OnPausedStateEntered() override {}
    void OnWinStateEntered() override;
    void OnLoseStateEntered() override;

protected:
    void OnDestroy() override;
};

}  // namespace Assets::Scripts::GameModes
