#pragma once

#include "engine/core/Component.h"
#include "progress/Data/GameMode.h"
#include "progress/Data/StarRatingEnum.h"

namespace Assets::Scripts::ScoreObserver {

// Reports the level's star rating for the mode it observes.
class BaseScoreObserver : public engine::Component {
public:
    virtual GameModes::GameMode GetId() const = 0;
    virtual StarRatingEnum GetScore() const = 0;
};

}  // namespace Assets::Scripts::ScoreObserver
