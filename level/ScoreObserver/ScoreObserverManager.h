#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progress/Data/GameMode.h"
#include "progress/LevelCompleteTasks/LevelScore.h"

namespace Assets::Scripts::ScoreObserver {

class BaseScoreObserver;

// Keeps the score observer of the level's mode; the win reads its score.
class ScoreObserverManager : public engine::Component, public LevelCompleteTasks::LevelScore {
public:
    // Set in the scene: one observer per mode.
    std::vector<engine::Ref<BaseScoreObserver>> scoreObservers;

    // Keeps the observer whose id matches and destroys the objects of the others.
    void Initialise(GameModes::GameMode gameMode);

    BaseScoreObserver* ScoreObserver() const { return scoreObserver_.Get(); }
    // The kept observer's stars.
    StarRatingEnum GetScore() const override;

private:
    engine::Ref<BaseScoreObserver> scoreObserver_;
};

}  // namespace Assets::Scripts::ScoreObserver
