/*
 * Scores a level by moves, with the star limits coming from moveCountData and the player's total
 * from moveCount. The intro step switches on the counter and the star bar and hands both their
 * limits. Winning or losing then only picks the bar's closing animation, as there is no clock to
 * stop.
 */
#include "level/GameModes/MoveCountGameMode.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/GameModes/MoveCountData.h"
#include "level/ScoreObserver/MoveCountScoreObserver.h"
#include "level/ScoreObserver/StarRatingProgressBar.h"

namespace Assets::Scripts::GameModes {

std::string MoveCountGameMode::GetThreeStarRating() const {
    return std::to_string(moveCountData->ThreeStarCount);
}

std::string MoveCountGameMode::GetTwoStarRating() const {
    return std::to_string(moveCountData->TwoStarCount);
}

std::string MoveCountGameMode::GetOneStarRating() const {
    return std::to_string(moveCountData->OneStarCount);
}

std::string MoveCountGameMode::GetPlayerResult() const {
    return std::to_string(moveCount->Moves());
}

void MoveCountGameMode::OnLevelIntroStateEntered() {
    // Activating the counter subscribes it to the shopper's moves.
    moveCount->GetGameObject().SetActive(true);
    starRatingProgressBar->SetActive(true);
    // The bar takes the limits as floats, best rating first: 30, 40 and 50 with the default
    // counts.
    starRatingProgressBar->Initialise(static_cast<float>(moveCountData->ThreeStarCount),
                                      static_cast<float>(moveCountData->TwoStarCount),
                                      static_cast<float>(moveCountData->OneStarCount));
    moveCount->Initialise(*moveCountData);
}

void MoveCountGameMode::OnWinStateEntered() {
    starRatingProgressBar->PlayLevelCompleteAnimation();
}

void MoveCountGameMode::OnLoseStateEntered() {
    starRatingProgressBar->PlayLevelFailedAnimation();
}

// The data is a component of its own, so it is destroyed explicitly along with the mode that used
// it; an empty reference is skipped.
void MoveCountGameMode::OnDestroy() {
    if (moveCountData) {
        GetScene().Destroy(*moveCountData);
    }
}

}  // namespace Assets::Scripts::GameModes
