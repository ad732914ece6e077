/*
 * Scores a level by time, using the star times in timerData and a clock that the game states start
 * and stop. The intro step sets up the star bar and the clock's limit from the same times, so the
 * two agree. Playing releases the clock, while pausing, winning and losing halt it.
 */
#include "level/GameModes/TimerGameMode.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/GameModes/TimerData.h"
#include "level/ScoreObserver/StarRatingProgressBar.h"
#include "level/Timer/CountdownTimer.h"

namespace Assets::Scripts::GameModes {

// Minutes are not padded and never roll over into hours, so 3600 gives "60:00". Expects zero or
// more: -5 would come out as "0:-5".
std::string TimerGameMode::GetSecondsAsTimeFormattedString(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string TimerGameMode::GetThreeStarRating() const {
    return GetSecondsAsTimeFormattedString(timerData->ThreeStarSeconds());
}

std::string TimerGameMode::GetTwoStarRating() const {
    return GetSecondsAsTimeFormattedString(timerData->TwoStarSeconds());
}

std::string TimerGameMode::GetOneStarRating() const {
    return GetSecondsAsTimeFormattedString(timerData->OneStarSeconds());
}

std::string TimerGameMode::GetPlayerResult() const {
    return Timer::CountdownTimer::FormatElapsed(timer->TimeTakenInSeconds());
}

void TimerGameMode::OnLevelIntroStateEntered() {
    timer->GetGameObject().SetActive(true);
    starRatingProgressBar->SetActive(true);
    starRatingProgressBar->Initialise(static_cast<float>(timerData->ThreeStarSeconds()),
                                      static_cast<float>(timerData->TwoStarSeconds()),
                                      static_cast<float>(timerData->OneStarSeconds()));
    // The one-star time is the limit. With the default 0:30 and steps of 10 seconds that is 30 + 2
    // * 10 = 50 seconds.
    timer->SetTimer(timerData->OneStarSeconds());
}

void TimerGameMode::OnPlayingStateEntered() {
    timer->IsPaused(false);
}

void TimerGameMode::OnPausedStateEntered() {
    timer->IsPaused(true);
}

void TimerGameMode::OnWinStateEntered() {
    // The clock is halted here because a win, unlike a pause, is not followed by a call that does
    // it.
    timer->IsPaused(true);
    starRatingProgressBar->PlayLevelCompleteAnimation();
}

void TimerGameMode::OnLoseStateEntered() {
    timer->IsPaused(true);
    starRatingProgressBar->PlayLevelFailedAnimation();
}

void TimerGameMode::OnDestroy() {
    if (timerData) {
        GetScene().Destroy(*timerData);
    }
}

}  // namespace Assets::Scripts::GameModes
