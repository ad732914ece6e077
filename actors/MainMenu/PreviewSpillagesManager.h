#pragma once

#include <map>
#include <vector>

#include "actors/Spillages/SpillagesManager.h"
#include "engine/core/Ref.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::Spillages {
class Spillage;
}

namespace Assets::Scripts::MainMenu {

// The preview's puddles: one set per supermarket theme, made at creation;
// a change of theme only changes which set is active.
class PreviewSpillagesManager : public Spillages::SpillagesManager {
public:
    void ShowThemeSpillages(SavedData::PrizeId newTheme);
    SavedData::PrizeId Theme() const { return theme; }
    std::vector<Spillages::Spillage*> Set(SavedData::PrizeId prizeId) const;

protected:
    void Awake() override;

private:
    std::map<SavedData::PrizeId, std::vector<engine::Ref<Spillages::Spillage>>> spillageDictionary;
    SavedData::PrizeId theme = SavedData::PrizeId::VuzizSupermarket;
    bool shown_ = false;
};

}  // namespace Assets::Scripts::MainMenu
