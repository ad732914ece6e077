#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"

namespace engine {
class Text;
}
namespace Assets::Scripts::GameState {
class GameStateMachine;
}
namespace Assets::Scripts::ScoreObserver {
class StarRatingProgressBar;
}

namespace Assets::Scripts::Timer {

// The clock on the HUD: counts play time on scaled game time up to the limit,
// feeds the star bar, and loses the level when the limit would be passed.
class CountdownTimer : public engine::Component {
public:
    static constexpr const char* timerFormat = "{0:m\\:ss\\.f} / {1:m\\:ss}";
    static constexpr const char* timesUpText = "---- / ----";

    // Set in the scene.
    engine::Required<engine::Text> timerText{*this, "timerText"};
    engine::Required<GameState::GameStateMachine> gameStateMachine{*this, "gameStateMachine"};
    engine::Required<ScoreObserver::StarRatingProgressBar> progressBar{*this, "progressBar"};

    // Stops the clock, sets the limit and shows zero elapsed time.
    void SetTimer(double lastAcceptedTimeInSeconds);
    void IsPaused(bool value) { isTimerRunning_ = !value; }

    bool IsTimerRunning() const { return isTimerRunning_; }
    double TimeTakenInSeconds() const { return timeTakenInSeconds_; }
    double TimeLimitInSeconds() const { return timeLimitSeconds_; }
    // What the clock shows.
    const std::string& Text() const { return text_; }

    // "m:ss.f / m:ss" of the elapsed time and the limit, e.g. "0:12.4 / 0:50".
    static std::string FormatTimer(double elapsedSeconds, double limitSeconds);
    // "m:ss.f" of the elapsed time alone, e.g. "0:12.4".
    static std::string FormatElapsed(double elapsedSeconds);

protected:
    void Update() override;

private:
    void UpdateTimer(double seconds);
    void OnTimesUp();
    void SetText(const std::string& text);

    double timeTakenInSeconds_ = 0.0;
    double timeLimitSeconds_ = 0.0;
    bool isTimerRunning_ = false;
    std::string text_;
};

}  // namespace Assets::Scripts::Timer
