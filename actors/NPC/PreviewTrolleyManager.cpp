/*
 * Makes a hidden trolley for each configured design that has a template with a Trolley on it, then
 * shows the one selected in the saved data. Until Initialise has run the map is empty, and calls
 * to show or turn trolleys do nothing.
 */
#include "actors/NPC/PreviewTrolleyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/Trolley/Trolley.h"
#include "progress/SavedData/PrizesModelController.h"

namespace Assets::Scripts::NPC {

void PreviewTrolleyManager::Initialise(bool animate, bool ShowAffectsAnimator) {
    trollies.clear();
    engine::GameObject& place = *trolleyPlaceholder;
    for (const auto& entry : config.prefabs) {
        if (!entry.prefab) {
            continue;
        }
        engine::GameObject& copy =
            GetScene().Instantiate(entry.prefab, &place, place.GetTransform().Position());
        // Lines the copy up with the placeholder it hangs under.
        copy.GetTransform().SetLocalRotation(0.0f);
        auto* trolley = copy.GetComponent<Trolley::Trolley>();
        if (trolley == nullptr) {
            continue;
        }
        trolley->Initialise(true, animate);
        // Each one starts hidden, so that the single call at the end leaves only the selected
        // design drawn.
        trolley->Show(false, ShowAffectsAnimator);
        trollies[entry.prizeID] = trolley;
    }
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    preferedTrolley = prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::ShoppingCart);
    ShowTrolley(preferedTrolley, true, false);
}

// Gives null both for a design that was never made and for a trolley destroyed since.
Trolley::Trolley* PreviewTrolleyManager::Find(SavedData::PrizeId prizeId) const {
    const auto found = trollies.find(prizeId);
    return found == trollies.end() ? nullptr : found->second.Get();
}

void PreviewTrolleyManager::ShowTrolley(SavedData::PrizeId prizeId, bool show,
                                        bool affectAnimator) {
    if (Trolley::Trolley* trolley = Find(prizeId)) {
        trolley->Show(show, affectAnimator);
    }
}

// Acts on the design noted last; SetPreferedTrolley only notes it, so the caller hides the old one
// before the change and shows the new one after.
void PreviewTrolleyManager::ShowPreferedTrolley(bool show, bool affectAnimator) {
    ShowTrolley(preferedTrolley, show, affectAnimator);
}

void PreviewTrolleyManager::SetDirectionForAllTrollies(InputDetection::InputDirection direction) {
    for (const auto& [id, trolley] : trollies) {
        if (trolley) {
            trolley->SetDirection(direction);
        }
    }
}

}  // namespace Assets::Scripts::NPC
