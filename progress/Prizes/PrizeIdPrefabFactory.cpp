/*
 * Finds the prefab authored for a prize and instantiates it in the given scene.
 */
#include "progress/Prizes/PrizeIdPrefabFactory.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace Assets::Scripts::Prizes {

engine::GameObject* PrizeIdPrefabFactory::Get(SavedData::PrizeId prizeId, engine::Scene& scene,
                                              engine::GameObject* parent) const {
    const auto found =
        std::find_if(prefabData.begin(), prefabData.end(),
                     [prizeId](const PrizeIdData& entry) { return entry.Id == prizeId; });
    // Only the first entry with the id is considered: if its prefab is empty, a later duplicate is
    // not tried.
    if (found == prefabData.end() || !found->Prefab) {
        return nullptr;
    }
    return &scene.Instantiate(found->Prefab, parent);
}

}  // namespace Assets::Scripts::Prizes
