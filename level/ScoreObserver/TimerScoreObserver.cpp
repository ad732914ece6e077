/*
 * Gives the star bar's current rating as the score of a timer level.
 */
#include "level/ScoreObserver/TimerScoreObserver.h"

#include "level/ScoreObserver/StarRatingProgressBar.h"

namespace Assets::Scripts::ScoreObserver {

StarRatingEnum TimerScoreObserver::GetScore() const {
    return progressBar->StarRating();
}

}  // namespace Assets::Scripts::ScoreObserver
