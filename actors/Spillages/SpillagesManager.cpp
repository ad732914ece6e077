/*
 * Swaps each child of the manager's object for a copy of the selected supermarket theme's
 * template. Awake does it in one pass: the theme picks the template from the config, each copy
 * takes over its placeholder's position and rotation, and the placeholder is then destroyed.
 */
#include "actors/Spillages/SpillagesManager.h"

#include <string>
#include <vector>

#include "actors/Spillages/Spillage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "progress/SavedData/PrizesModelController.h"

namespace Assets::Scripts::Spillages {

// A theme without a template leaves the placeholders as they are, so the
// level plays on without puddles instead of failing to load.
void SpillagesManager::Awake() {
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    const SavedData::PrizeId theme = prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::Supermarket);
    const engine::Prefab* prefab = config.Find(theme);
    if (prefab == nullptr) {
        engine::Log::Error(std::string("SpillagesManager : no template for the theme ") +
                           SavedData::ToString(theme));
        return;
    }
    // Listed before the first copy is made: the copies become children of the same object and must
    // not be taken for placeholders.
    const std::vector<engine::GameObject*> placeholders = GetGameObject().Children();
    for (engine::GameObject* placeholder : placeholders) {
        engine::GameObject& copy = GetScene().Instantiate(*prefab, &GetGameObject(),
                                                          placeholder->GetTransform().Position());
        copy.GetTransform().SetLocalRotation(placeholder->GetTransform().Rotation());
        if (auto* spillage = copy.GetComponent<Spillage>()) {
            spillage->Initialize(false);
        }
        GetScene().Destroy(*placeholder);
    }
}

}  // namespace Assets::Scripts::Spillages
