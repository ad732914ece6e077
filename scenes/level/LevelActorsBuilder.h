#pragma once

#include "scenes/level/LevelParts.h"

namespace scenes {

class GameRuntime;
struct LevelMap;

// The actors of a level: every kind of map placeholder built with the actors
// (items, tills, the shopper's manager, ...), in the table's order.
class LevelActorsBuilder {
public:
    LevelActorsBuilder(GameRuntime& runtime, const LevelMap& map, engine::Scene& scene,
                       LevelParts& parts)
        : runtime_(runtime), map_(map), scene_(scene), parts_(parts) {}

    void Build();

private:
    GameRuntime& runtime_;
    const LevelMap& map_;
    engine::Scene& scene_;
    LevelParts& parts_;
};

}  // namespace scenes
