#pragma once

#include "progress/Data/StarRatingEnum.h"

namespace Assets::Scripts::LevelCompleteTasks {

// The stars the level's score observer gives the win.
class LevelScore {
public:
    virtual ScoreObserver::StarRatingEnum GetScore() const = 0;

protected:
    ~LevelScore() = default;
};

}  // namespace Assets::Scripts::LevelCompleteTasks
