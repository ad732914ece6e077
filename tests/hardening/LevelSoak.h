#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "level/GameState/GameStateEnum.h"
#include "scenes/GameRuntime.h"
#include "scenes/HeadlessSession.h"

namespace engine {
class Tilemap;
}

namespace hardening {

// Plays one shipped level for a number of frames the way a restless player
// would: random swipes, pauses, skips of the intro and restarts, chosen by a
// seeded generator. After every frame it checks what must always hold and
// records the first broken rule (with the frame) in Faults().
class LevelSoak {
public:
    LevelSoak(std::string scene, uint32_t seed, std::filesystem::path dataDir);
    ~LevelSoak();

    void Run(int64_t frames);
    const std::vector<std::string>& Faults() const { return faults_; }
    int64_t FramesRun() const { return framesRun_; }
    // Each game state the soak has seen, as bit (1 << state): a soak that
    // never reached play or a pause would prove little.
    uint32_t StatesSeen() const { return statesSeen_; }
    int Restarts() const { return restarts_; }

private:
    void Restart();
    void Act();
    void Tap(const char* buttonObject);
    void Frame();
    void Check();
    void CheckShopper();
    void CheckItems();
    void CheckStateAndClock();
    void Fail(const std::string& rule);

    std::string scene_;
    std::mt19937 random_;
    std::unique_ptr<scenes::GameRuntime> runtime_;
    std::unique_ptr<scenes::HeadlessSession> session_;
    engine::Tilemap* walkable_ = nullptr;
    std::vector<std::string> faults_;
    int64_t framesRun_ = 0;
    int heldKey_ = -1;
    int lastMoves_ = 0;
    double lastClock_ = 0.0;
    bool lastFrozen_ = true;
    uint32_t statesSeen_ = 0;
    int restarts_ = -1;
};

}  // namespace hardening
