#pragma once

#include "scenes/level/LevelParts.h"

namespace scenes {

class GameRuntime;
struct LevelMap;

// The flow of a level: its settings, game modes and score observers, the game
// state machine with its seven states, the intro with its camera tracks and
// the level-complete tasks. The core objects are made before the heads-up
// display (which points at them); the states are wired after it.
class LevelFlowBuilder {
public:
    LevelFlowBuilder(GameRuntime& runtime, const LevelMap& map, engine::Scene& scene,
                     LevelParts& parts)
        : runtime_(runtime), map_(map), scene_(scene), parts_(parts) {}

    void BuildCore();
    void Wire();

private:
    void BuildModes();
    void BuildObservers();
    void BuildIntro();
    void BuildStates();
    void BuildTasks();

    GameRuntime& runtime_;
    const LevelMap& map_;
    engine::Scene& scene_;
    LevelParts& parts_;
};

}  // namespace scenes
