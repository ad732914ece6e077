/*
 * Fills the preview with puddles by replacing placeholder children with copies, one set per prize
 * id that has a prefab in the config. Awake builds the sets inactive, destroys the placeholders
 * and shows the set of the selected supermarket. From then on ShowThemeSpillages switches between
 * sets by activation alone, using Set to get the puddles whose references still hold.
 */
#include "actors/MainMenu/PreviewSpillagesManager.h"

#include "actors/Spillages/Spillage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "progress/SavedData/PrizesModelController.h"

namespace Assets::Scripts::MainMenu {

using SavedData::PrizeId;

void PreviewSpillagesManager::Awake() {
    // Taken before any copy is made, because the copies are parented to this same object and would
    // otherwise be counted as placeholders.
    const std::vector<engine::GameObject*> placeholders = GetGameObject().Children();
    for (int32_t value = 0; value < SavedData::kPrizeIdCount; ++value) {
        const auto id = static_cast<PrizeId>(value);
        const engine::Prefab* prefab = config.Find(id);
        if (prefab == nullptr) {
            continue;
        }
        auto& list = spillageDictionary[id];
        for (engine::GameObject* placeholder : placeholders) {
            engine::GameObject& copy = GetScene().Instantiate(
                *prefab, &GetGameObject(), placeholder->GetTransform().Position());
            copy.GetTransform().SetLocalRotation(placeholder->GetTransform().LocalRotation());
            if (auto* spillage = copy.GetComponent<Spillages::Spillage>()) {
                spillage->Initialize(true);
                list.emplace_back(spillage);
            }
            copy.SetActive(false);
        }
    }
    for (engine::GameObject* placeholder : placeholders) {
        GetScene().Destroy(*placeholder);
    }
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    ShowThemeSpillages(prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::Supermarket));
}

std::vector<Spillages::Spillage*> PreviewSpillagesManager::Set(PrizeId prizeId) const {
    std::vector<Spillages::Spillage*> set;
    const auto found = spillageDictionary.find(prizeId);
    if (found != spillageDictionary.end()) {
        for (const auto& spillage : found->second) {
            if (spillage) {
                set.push_back(spillage.Get());
            }
        }
    }
    return set;
}

void PreviewSpillagesManager::ShowThemeSpillages(PrizeId newTheme) {
    // Until the first call shown_ is false, so even the default theme gets past this check and has
    // its set activated; later a repeated theme changes nothing.
    if (shown_ && newTheme == theme) {
        return;
    }
    for (Spillages::Spillage* spillage : Set(theme)) {
        spillage->GetGameObject().SetActive(false);
    }
    for (Spillages::Spillage* spillage : Set(newTheme)) {
        spillage->GetGameObject().SetActive(true);
    }
    theme = newTheme;
    shown_ = true;
}

}  // namespace Assets::Scripts::MainMenu
