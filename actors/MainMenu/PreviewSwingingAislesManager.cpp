/*
 * Builds the swinging aisles of the preview from placeholder children and switches which theme's
 * set is visible. Awake makes one hidden aisle per placeholder for each prize id with a configured
 * prefab, then shows the selected supermarket's set. Switching goes through Show rather than
 * object activation, and Set leaves out references that have become empty.
 */
#include "actors/MainMenu/PreviewSwingingAislesManager.h"

#include "actors/SwingingAisles/SwingingAisle.h"
#include "actors/SwingingAisles/SwingingAislePlaceholder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "progress/SavedData/PrizesModelController.h"

namespace Assets::Scripts::MainMenu {

using SavedData::PrizeId;

void PreviewSwingingAislesManager::Awake() {
    std::vector<SwingingAisles::SwingingAislePlaceholder*> placeholders;
    for (engine::GameObject* child : GetGameObject().Children()) {
        if (auto* placeholder = child->GetComponent<SwingingAisles::SwingingAislePlaceholder>()) {
            placeholders.push_back(placeholder);
        }
    }
    for (int32_t value = 0; value < SavedData::kPrizeIdCount; ++value) {
        const auto id = static_cast<PrizeId>(value);
        const engine::Prefab* prefab = config.Find(id);
        if (prefab == nullptr) {
            continue;
        }
        auto& list = swingingAisleDictionary[id];
        for (SwingingAisles::SwingingAislePlaceholder* placeholder : placeholders) {
            engine::GameObject& copy = GetScene().Instantiate(*prefab, &GetGameObject());
            if (auto* aisle = copy.GetComponent<SwingingAisles::SwingingAisle>()) {
                aisle->Initialize(*placeholder, true);
                // Started once here and not in ShowThemeSwingingAisles: a restart at each change
                // would put the new set out of step with the swing seen until then.
                aisle->StartSwinging();
                aisle->Show(false);
                list.emplace_back(aisle);
            }
        }
    }
    // Removed only after the last theme, since each theme's aisles are initialised from the same
    // placeholders.
    for (SwingingAisles::SwingingAislePlaceholder* placeholder : placeholders) {
        GetScene().Destroy(placeholder->GetGameObject());
    }
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    ShowThemeSwingingAisles(prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::Supermarket));
}

std::vector<SwingingAisles::SwingingAisle*> PreviewSwingingAislesManager::Set(
    PrizeId prizeId) const {
    std::vector<SwingingAisles::SwingingAisle*> set;
    const auto found = swingingAisleDictionary.find(prizeId);
    if (found != swingingAisleDictionary.end()) {
        for (const auto& aisle : found->second) {
            if (aisle) {
                set.push_back(aisle.Get());
            }
        }
    }
    return set;
}

void PreviewSwingingAislesManager::ShowThemeSwingingAisles(PrizeId newTheme) {
    if (shown_ && newTheme == theme) {
        return;
    }
    // On the first call theme may equal newTheme; hiding before showing leaves that set visible,
    // where the opposite order would end with it hidden.
    for (SwingingAisles::SwingingAisle* aisle : Set(theme)) {
        aisle->Show(false);
    }
    for (SwingingAisles::SwingingAisle* aisle : Set(newTheme)) {
        aisle->Show(true);
    }
    theme = newTheme;
    shown_ = true;
}

}  // namespace Assets::Scripts::MainMenu
