/*
 * Reads the selected shopping cart from the saved data, copies its template under the placeholder
 * and prepares the trolley for play. If no template fits, it logs an error and the trolley stays
 * empty.
 */
#include "level/Trolley/TrolleyManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "level/Trolley/Trolley.h"
#include "progress/SavedData/PrizesModelController.h"

namespace Assets::Scripts::Trolley {

void TrolleyManager::Awake() {
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    const SavedData::PrizeId selected =
        prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::ShoppingCart);
    for (const auto& entry : config_.prefabs) {
        // A matching entry with an empty template is passed over too, so a later entry for the
        // same prize can still serve.
        if (entry.prizeID != selected || !entry.prefab) {
            continue;
        }
        engine::GameObject& placeholder = *trolleyPlaceholder;
        engine::GameObject& copy = GetScene().Instantiate(entry.prefab, &placeholder,
                                                          placeholder.GetTransform().Position());
        copy.GetTransform().SetLocalRotation(0.0f);
        trolley_ = copy.GetComponent<class Trolley>();
        if (trolley_) {
            // Not a preview, so the audio source stays and the crash clips are counted.
            trolley_->Initialise(false, true);
        }
        return;
    }
    engine::Log::Error(std::string("TrolleyManager : no template for the shopping cart ") +
                       SavedData::ToString(selected));
}

}  // namespace Assets::Scripts::Trolley
