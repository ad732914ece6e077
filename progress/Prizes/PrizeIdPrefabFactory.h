#pragma once

#include <vector>

#include "progress/Prizes/PrizeIdData.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Assets::Scripts::Prizes {

// Authored: a template per prize; Get builds a new copy of one.
class PrizeIdPrefabFactory {
public:
    std::vector<PrizeIdData> prefabData;

    // A new copy of the first matching entry's template under parent, or
    // nullptr when no entry (or an empty template) matches.
    engine::GameObject* Get(SavedData::PrizeId prizeId, engine::Scene& scene,
                            engine::GameObject* parent = nullptr) const;
};

}  // namespace Assets::Scripts::Prizes
