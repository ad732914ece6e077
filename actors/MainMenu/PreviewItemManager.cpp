/*
 * Builds the items of four packs up front and shows one pack at a time. On waking, each
 * placeholder is tried against each pack, and the items made are placed at its position, hidden
 * and filed under their pack. The saved selection is then applied through the same method that
 * later changes of pack use.
 */
#include "actors/MainMenu/PreviewItemManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/Items/Item.h"
#include "level/Items/SpawnItemPlaceholder.h"
#include "progress/SavedData/PrizesModelController.h"

namespace Assets::Scripts::MainMenu {

using SavedData::PrizeId;

void PreviewItemManager::Awake() {
    const std::vector<Items::SpawnItemPlaceholder*> placeholders =
        GetGameObject().GetComponentsInChildren<Items::SpawnItemPlaceholder>(true);
    for (Items::SpawnItemPlaceholder* placeholder : placeholders) {
        bool used = false;
        for (const PrizeId pack : {PrizeId::VuzizItems, PrizeId::ZerovuItems, PrizeId::VazadoItems,
                                   PrizeId::EssentialItems}) {
            Items::Item* item =
                itemFactory.Get(GetScene(), &GetGameObject(), pack, placeholder->ItemId());
            if (item == nullptr) {
                continue;
            }
            item->GetTransform().SetPosition(placeholder->GetTransform().Position());
            item->Initialize(true, true);
            item->GetGameObject().SetActive(false);
            itemPackDictionary[pack].emplace_back(item);
            used = true;
        }
        // A placeholder is removed once at least one pack has supplied an item for it; otherwise
        // it stays in the scene.
        if (used) {
            GetScene().Destroy(placeholder->GetGameObject());
        }
    }
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    SetPreferedItemPack(prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::Items));
}

std::vector<Items::Item*> PreviewItemManager::Set(PrizeId prizeId) const {
    std::vector<Items::Item*> set;
    const auto found = itemPackDictionary.find(prizeId);
    if (found != itemPackDictionary.end()) {
        for (const auto& item : found->second) {
            // Items destroyed since they were made read as empty and are left out; a pack with no
            // entry gives an empty list.
            if (item) {
                set.push_back(item.Get());
            }
        }
    }
    return set;
}

void PreviewItemManager::SetPreferedItemPack(PrizeId newItemPack) {
    // The shown flag lets the first call through even if the saved pack equals the field's initial
    // value. Without it that pack would stay hidden, since waking leaves the items inactive.
    if (shown_ && newItemPack == preferedItemPack) {
        return;
    }
    for (Items::Item* item : Set(preferedItemPack)) {
        item->GetGameObject().SetActive(false);
    }
    for (Items::Item* item : Set(newItemPack)) {
        item->GetGameObject().SetActive(true);
    }
    preferedItemPack = newItemPack;
    shown_ = true;
}

}  // namespace Assets::Scripts::MainMenu
