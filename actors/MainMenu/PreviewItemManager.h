#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "level/Items/ItemFactory.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::SavedData {
class SavedDataScriptableObject;
}
namespace Assets::Scripts::Items {
class Item;
}

namespace Assets::Scripts::MainMenu {

// The preview's items on the floor: one set per item pack, made at creation;
// a change of pack only changes which set is active.
class PreviewItemManager : public engine::Component {
public:
    Items::ItemFactory itemFactory;
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};

    void SetPreferedItemPack(SavedData::PrizeId newItemPack);
    SavedData::PrizeId PreferedItemPack() const { return preferedItemPack; }
    std::vector<Items::Item*> Set(SavedData::PrizeId prizeId) const;

protected:
    void Awake() override;

private:
    std::map<SavedData::PrizeId, std::vector<engine::Ref<Items::Item>>> itemPackDictionary;
    SavedData::PrizeId preferedItemPack = SavedData::PrizeId::VuzizItems;
    bool shown_ = false;
};

}  // namespace Assets::Scripts::MainMenu
