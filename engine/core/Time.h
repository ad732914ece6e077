#pragma once

#include <cstdint>

namespace engine {

// Frame time of the run. One instance lives as long as the application, so the
// global time scale survives scene changes. The frame loop (desktop or
// headless) advances it by the real duration of each frame.
class Time {
public:
    // Starts a new frame that took realSeconds of wall-clock time.
    void Advance(float realSeconds);

    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Seconds of scaled game time since the start of the run.
    float GameTime() const { return static_cast<float>(gameTime_); }
    // Seconds of real time since the start of the run.
    float RealTime() const { return static_cast<float>(realTime_); }
    int64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }
    int RefreshRate() const { return refreshRate_; }
    void SetRefreshRate(int rate) { refreshRate_ = rate; }
    // A lower frame rate for while nobody gives any input (0: none). A scene
    // that only shows something moving (the main menu's live preview) need
    // not paint at the full rate for a player who is not there.
    int IdleFrameRate() const { return idleFrameRate_; }
    void SetIdleFrameRate(int rate) { idleFrameRate_ = rate; }
    // The frame rate to keep, `secondsWithoutInput` after the last input:
    // the target (else the display's), or the idle rate once the player has
    // left everything alone for kSecondsBeforeIdle.
    int FrameRateFor(double secondsWithoutInput) const;
    static constexpr double kSecondsBeforeIdle = 2.0;

    // Frames longer than this are treated as this long, so a stall (a debugger,
    // a slow disk) does not teleport the game.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = -1;
    int refreshRate_ = 60;
    int idleFrameRate_ = 0;
};

}  // namespace engine
