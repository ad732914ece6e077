/*
 * Adds the frame time to the elapsed time while the clock runs, and shows both it and the limit as
 * text. SetTimer leaves the clock stopped, so IsPaused(false) has to follow before Update counts
 * anything. Every text shown goes through SetText, which keeps a copy for Text().
 */
#include "level/Timer/CountdownTimer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "level/GameState/GameStateMachine.h"
#include "level/ScoreObserver/StarRatingProgressBar.h"

namespace Assets::Scripts::Timer {
namespace {

// Whole milliseconds, as a time span holds them, so that 12.39999 reads as 12.4.
int64_t ToMilliseconds(double seconds) {
    return std::llround(seconds * 1000.0);
}

}  // namespace

std::string CountdownTimer::FormatElapsed(double elapsedSeconds) {
    const int64_t elapsed = ToMilliseconds(elapsedSeconds);
    char text[32];
    // Tenths are cut, not rounded: 72.48 s is 72480 ms, giving 1 minute, 12 seconds and tenth 4,
    // so "1:12.4".
    std::snprintf(text, sizeof text, "%lld:%02lld.%lld", static_cast<long long>(elapsed / 60000),
                  static_cast<long long>(elapsed / 1000 % 60),
                  static_cast<long long>(elapsed / 100 % 10));
    return text;
}

std::string CountdownTimer::FormatTimer(double elapsedSeconds, double limitSeconds) {
    const int64_t limit = ToMilliseconds(limitSeconds);
    char text[32];
    std::snprintf(text, sizeof text, " / %lld:%02lld", static_cast<long long>(limit / 60000),
                  static_cast<long long>(limit / 1000 % 60));
    return FormatElapsed(elapsedSeconds) + text;
}

void CountdownTimer::SetTimer(double lastAcceptedTimeInSeconds) {
    isTimerRunning_ = false;
    timeLimitSeconds_ = lastAcceptedTimeInSeconds;
    UpdateTimer(0.0);
}

void CountdownTimer::Update() {
    if (!isTimerRunning_) {
        return;
    }
    const double next = timeTakenInSeconds_ + GetTime().DeltaTime();
    // Landing exactly on the limit is still in time. On an overshoot the elapsed time keeps its
    // last value within the limit.
    if (next > timeLimitSeconds_) {
        OnTimesUp();
    } else {
        UpdateTimer(next);
    }
}

void CountdownTimer::UpdateTimer(double seconds) {
    timeTakenInSeconds_ = seconds;
    SetText(FormatTimer(seconds, timeLimitSeconds_));
    // A zero limit would divide by zero, so the bar is then left as it is.
    if (timeLimitSeconds_ > 0.0) {
        progressBar->SetProgress(static_cast<float>(seconds / timeLimitSeconds_));
    }
}

void CountdownTimer::OnTimesUp() {
    // Without this the next Update would pass the limit again and set Lose once more.
    isTimerRunning_ = false;
    gameStateMachine->SetState(GameState::GameStateEnum::Lose);
    SetText(timesUpText);
}

void CountdownTimer::SetText(const std::string& text) {
    text_ = text;
    if (timerText) {
        timerText->SetText(text);
    }
}

}  // namespace Assets::Scripts::Timer
