#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "level/InputDetection/InputDirection.h"
#include "progress/Prizes/PrizePrefabConfig.h"
#include "progress/SavedData/PrizeId.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::SavedData {
class SavedDataScriptableObject;
}
namespace Assets::Scripts::Trolley {
class Trolley;
}

namespace Assets::Scripts::NPC {

// The trolleys of a figure outside the levels: one per cart design, all made
// at once and turned together, so that a change of cart is only a change of
// which one is drawn.
class PreviewTrolleyManager : public engine::Component {
public:
    // Set on the template.
    engine::Required<engine::GameObject> trolleyPlaceholder{*this, "trolleyPlaceholder"};
    Prizes::PrizePrefabConfig config;
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};

    void Initialise(bool animate, bool ShowAffectsAnimator);
    void ShowTrolley(SavedData::PrizeId prizeId, bool show, bool affectAnimator);
    void ShowPreferedTrolley(bool show, bool affectAnimator);
    void SetPreferedTrolley(SavedData::PrizeId newTrolley) { preferedTrolley = newTrolley; }
    void SetDirectionForAllTrollies(InputDetection::InputDirection direction);

    SavedData::PrizeId PreferedTrolley() const { return preferedTrolley; }
    // The trolley of that design, or none.
    Trolley::Trolley* Find(SavedData::PrizeId prizeId) const;

private:
    std::map<SavedData::PrizeId, engine::Ref<Trolley::Trolley>> trollies;
    SavedData::PrizeId preferedTrolley = SavedData::PrizeId::VuzizShoppingCart;
};

}  // namespace Assets::Scripts::NPC
