#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "level/ScoreObserver/BaseScoreObserver.h"

namespace Assets::Scripts::ScoreObserver {

class StarRatingProgressBar;

// The score of a timer level is whatever the star bar shows.
class TimerScoreObserver : public BaseScoreObserver {
public:
    // Set in the scene.
    engine::Required<StarRatingProgressBar> progressBar{*this, "progressBar"};

    GameModes::GameMode GetId() const override { return GameModes::GameMode::Timer; }
    StarRatingEnum GetScore() const override;
};

}  // namespace Assets::Scripts::ScoreObserver
