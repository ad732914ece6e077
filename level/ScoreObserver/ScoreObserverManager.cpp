/*
 * Picks the one score observer that fits the level's mode and passes its rating on.
 */
#include "level/ScoreObserver/ScoreObserverManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/ScoreObserver/BaseScoreObserver.h"

namespace Assets::Scripts::ScoreObserver {

void ScoreObserverManager::Initialise(GameModes::GameMode gameMode) {
    for (auto& observer : scoreObservers) {
        if (!observer) {
            continue;
        }
        if (observer->GetId() == gameMode) {
            scoreObserver_ = observer.Get();
        } else {
            // This removes the whole object, so the kept observer must not share one with another
            // mode's observer.
            GetScene().Destroy(observer->GetGameObject());
        }
    }
}

StarRatingEnum ScoreObserverManager::GetScore() const {
    // Needs an earlier Initialise that found a match.
    return scoreObserver_->GetScore();
}

}  // namespace Assets::Scripts::ScoreObserver
