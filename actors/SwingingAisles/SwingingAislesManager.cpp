/*
 * Turns placeholders into running aisles and passes the audio switch on to them. Awake picks the
 * theme's template, makes an aisle for each placeholder, sets it up, starts it and keeps a
 * reference to it in swingingIsles. SetIsAudioEnabled goes through SwingingIsles, so it reaches
 * the same aisles that callers are given.
 */
#include "actors/SwingingAisles/SwingingAislesManager.h"

#include <string>

#include "actors/SwingingAisles/SwingingAisle.h"
#include "actors/SwingingAisles/SwingingAislePlaceholder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "progress/SavedData/PrizesModelController.h"

namespace Assets::Scripts::SwingingAisles {

// A theme without a template leaves the level without aisles rather than
// failing to load; the fault is logged.
void SwingingAislesManager::Awake() {
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    const SavedData::PrizeId theme = prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::Supermarket);
    const engine::Prefab* prefab = config.Find(theme);
    if (prefab == nullptr) {
        engine::Log::Error(std::string("SwingingAislesManager : no template for the theme ") +
                           SavedData::ToString(theme));
        return;
    }
    // Gathered before any copy is made, as the copies join the same children. A child without the
    // component is left in place.
    std::vector<SwingingAislePlaceholder*> placeholders;
    for (engine::GameObject* child : GetGameObject().Children()) {
        if (auto* placeholder = child->GetComponent<SwingingAislePlaceholder>()) {
            placeholders.push_back(placeholder);
        }
    }
    swingingIsles.clear();
    for (SwingingAislePlaceholder* placeholder : placeholders) {
        engine::GameObject& copy = GetScene().Instantiate(*prefab, &GetGameObject());
        auto* aisle = copy.GetComponent<SwingingAisle>();
        if (aisle == nullptr) {
            engine::Log::Error(
                "SwingingAislesManager : the aisle template carries no SwingingAisle");
            return;
        }
        // Must come before StartSwinging, whose routine uses the delays and animation names set
        // here, and before the Destroy below, since it reads the placeholder.
        aisle->Initialize(*placeholder, false);
        aisle->StartSwinging();
        swingingIsles.emplace_back(aisle);
        GetScene().Destroy(placeholder->GetGameObject());
    }
}

void SwingingAislesManager::SetIsAudioEnabled(bool value) {
    for (SwingingAisle* aisle : SwingingIsles()) {
        aisle->SetIsAudioEnabled(value);
    }
}

std::vector<SwingingAisle*> SwingingAislesManager::SwingingIsles() const {
    std::vector<SwingingAisle*> aisles;
    for (const engine::Ref<SwingingAisle>& aisle : swingingIsles) {
        // An empty reference is left out, so callers get no null pointers, but the list can be
        // shorter than the number of aisles made.
        if (aisle) {
            aisles.push_back(aisle.Get());
        }
    }
    return aisles;
}

}  // namespace Assets::Scripts::SwingingAisles
