#pragma once

#include <map>
#include <vector>

#include "actors/SwingingAisles/SwingingAisleConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::SavedData {
class SavedDataScriptableObject;
}
namespace Assets::Scripts::SwingingAisles {
class SwingingAisle;
}

namespace Assets::Scripts::MainMenu {

// The preview's swinging aisles: one set per supermarket theme, all swinging
// in step; a change of theme only changes which set is drawn.
class PreviewSwingingAislesManager : public engine::Component {
public:
    SwingingAisles::SwingingAisleConfig config;
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};

    void ShowThemeSwingingAisles(SavedData::PrizeId newTheme);
    SavedData::PrizeId Theme() const { return theme; }
    std::vector<SwingingAisles::SwingingAisle*> Set(SavedData::PrizeId prizeId) const;

protected:
    void Awake() override;

private:
    std::map<SavedData::PrizeId, std::vector<engine::Ref<SwingingAisles::SwingingAisle>>>
        swingingAisleDictionary;
    SavedData::PrizeId theme = SavedData::PrizeId::VuzizSupermarket;
    bool shown_ = false;
};

}  // namespace Assets::Scripts::MainMenu
