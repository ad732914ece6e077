/*
 * Counts the shopper's moves against the limit in the level's move data. Each MovedEvent raises
 * the count, which goes to the counter text and, as a fraction of the limit, to the star bar,
 * whose rating is the score. When the count reaches the limit, a routine waits for the shopper to
 * stop and then decides whether the level is lost.
 */
#include "level/ScoreObserver/MoveCountScoreObserver.h"

#include <string>

#include "engine/ui/Text.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"
#include "level/GameModes/MoveCountData.h"
#include "level/GameState/GameStateMachine.h"
#include "level/ScoreObserver/StarRatingProgressBar.h"

namespace Assets::Scripts::ScoreObserver {

StarRatingEnum MoveCountScoreObserver::GetScore() const {
    return progressBar->StarRating();
}

void MoveCountScoreObserver::Initialise(GameModes::MoveCountData& moveCountData) {
    moveCountData_ = &moveCountData;
    SetMoves(0);
}

void MoveCountScoreObserver::SetMoves(int32_t moves) {
    moves_ = moves;
    // Before Initialise the limit counts as 0, which also keeps the division below from running.
    // With a limit of 20, 5 moves show "5 / 20" and set the bar to 0.25.
    const int32_t limit = moveCountData_ ? moveCountData_->OneStarCount : 0;
    SetText(std::to_string(moves) + " / " + std::to_string(limit));
    if (limit > 0) {
        progressBar->SetProgress(static_cast<float>(moves) / static_cast<float>(limit));
    }
}

void MoveCountScoreObserver::OnEnable() {
    // The shopper must exist by now, or no moves are counted until the next enable.
    if (Character::Character* shopper = characterManager->Character()) {
        moved_ = shopper->MovedEvent.Subscribe([this] { RecordPlayerMoved(); });
    }
}

void MoveCountScoreObserver::OnDisable() {
    moved_.Reset();
}

void MoveCountScoreObserver::OnDestroy() {
    noMovesLeftCoroutine_.Stop();
}

void MoveCountScoreObserver::RecordPlayerMoved() {
    SetMoves(moves_ + 1);
    // With a limit of 20, the 20th move itself starts the routine.
    if (moveCountData_ && moves_ >= moveCountData_->OneStarCount) {
        isPlayerOutOfMoves_ = true;
        noMovesLeftCoroutine_ = StartRoutine(NoMovesLeft());
    }
}

engine::Routine MoveCountScoreObserver::NoMovesLeft() {
    // The last move may still end at the till: wait for the shopper to stop.
    Character::Character* shopper = characterManager->Character();
    // Input goes off before the wait, so the player cannot steer a further move while the last one
    // ends.
    shopper->SetIsUserInputEnabled(false);
    // The manager and the shopper are looked up again every frame, as either may go away during
    // the wait.
    while (characterManager && characterManager->Character() != nullptr &&
           characterManager->Character()->IsMoving()) {
        co_await engine::NextFrame{};
    }
    // A win reached by the last move stands.
    if (gameStateMachine->GetGameState() != GameState::GameStateEnum::Win) {
        gameStateMachine->SetState(GameState::GameStateEnum::Lose);
    }
}

void MoveCountScoreObserver::SetText(const std::string& text) {
    text_ = text;
    if (moveCountText) {
        moveCountText->SetText(text);
    }
}

}  // namespace Assets::Scripts::ScoreObserver
