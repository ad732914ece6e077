/*
 * Describes the timed way of playing a level, which joins a set of star times, a clock and a star
 * bar behind the BaseGameMode calls. The times are plain data, the clock supplies the player's
 * result, and the bar shows the rating. Its three references are set in the scene and are used
 * from the intro state onwards.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "level/GameModes/BaseGameMode.h"

namespace Assets::Scripts::Timer {
class CountdownTimer;
}
namespace Assets::Scripts::ScoreObserver {
class StarRatingProgressBar;
}

namespace Assets::Scripts::GameModes {

class TimerData;

// Against the clock: the clock runs in play, and passing the one-star time loses.
class TimerGameMode : public BaseGameMode {
public:
    static constexpr const char* timerFormat = "{0}:{1:D2}";

    // The id given here is what GameModeManager compares with the selected mode when it decides
    // whether to keep this object.
    TimerGameMode() : BaseGameMode(GameMode::Timer) {}

    // Set in the scene.
    engine::Required<TimerData> timerData{*this, "timerData"};
    engine::Required<Timer::CountdownTimer> timer{*this, "timer"};
    engine::Required<ScoreObserver::StarRatingProgressBar> starRatingProgressBar{
        *this, "starRatingProgressBar"};

    std::string GetThreeStarRating() const override;
    std::string GetTwoStarRating() const override;
    std::string GetOneStarRating() const override;
    std::string GetPlayerResultKey() const override { return "WinTime"; }
    std::string GetPlayerResult() const override;

    void OnLevelIntroStateEntered() override;
    // Nothing happens at this point because the clock is released only when play begins.
    void OnReadyToStartLevelStateEntered() override {}
    void OnPlayingStateEntered() override;
    void OnPausedStateEntered() override;
    void OnWinStateEntered() override;
    void OnLoseStateEntered() override;

    // Minutes, colon, two-digit seconds: 30 gives "0:30", 65 gives "1:05".
    static std::string GetSecondsAsTimeFormattedString(int seconds);

protected:
    void OnDestroy() override;
};

}  // namespace Assets::Scripts::GameModes
