#pragma once

#include <cstddef>

#include "scenes/level/LevelParts.h"

namespace scenes {

class GameRuntime;
struct LevelMap;
struct LevelTillPlacement;

// The actors of a level: the item placeholders and their manager, the tills,
// and the manager that creates the shopper from the selected character.
class LevelActorsBuilder {
public:
    LevelActorsBuilder(GameRuntime& runtime, const LevelMap& map, engine::Scene& scene,
                       LevelParts& parts)
        : runtime_(runtime), map_(map), scene_(scene), parts_(parts) {}

    void Build();

private:
    void BuildItems();
    void BuildTills();
    void BuildTill(engine::GameObject& manager, const LevelTillPlacement& placement, size_t n);
    void BuildShopper();

    GameRuntime& runtime_;
    const LevelMap& map_;
    engine::Scene& scene_;
    LevelParts& parts_;
};

}  // namespace scenes
