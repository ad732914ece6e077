#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/GameModes/GameMode.h"

namespace Assets::Scripts::ScoreObserver {

class BaseScoreObserver;

// Keeps the score observer of the level's mode; the win reads its score.
class ScoreObserverManager : public engine::Component {
public:
    // Set in the scene: one observer per mode.
    std::vector<engine::Ref<BaseScoreObserver>> scoreObservers;

    // Keeps the observer whose id matches and destroys the objects of the others.
    void Initialise(GameModes::GameMode gameMode);

    BaseScoreObserver* ScoreObserver() const { return scoreObserver_.Get(); }

private:
    engine::Ref<BaseScoreObserver> scoreObserver_;
};

}  // namespace Assets::Scripts::ScoreObserver
