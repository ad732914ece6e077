#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"
#include "progress/Data/LevelModel.h"
#include "progress/SavedData/ISaveDataWriter.h"
#include "progress/SavedData/PrizeId.h"
#include "progress/SavedData/PrizeTypeEnum.h"
#include "progress/SavedData/PrizesModelController.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/OnCloseDestroyMenu.h"
#include "ui/Menus/PrizePreview.h"
#include "ui/Theme/PrizeSpriteFactory.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Assets::Scripts::Menus {

class LockedMessage;
class MainMenuNavigationTabsManager;
class MainMenuSceneMenuManager;
class PrizeTypePagesManager;

// Pages through every prize of one type, locked ones included; the select
// button saves the shown prize as the type's choice. A prize is shown live
// in the supermarket behind the menus (by the subclass of its type), or by
// its picture when there is no live supermarket.
class BasePrizeTypeMenu : public OnCloseDestroyMenu<MainMenuSceneMenuId> {
public:
    // The writer its saves go through (the run's watched one); a plain writer
    // of the save file when none is given.
    void SetSavedDataWriter(std::unique_ptr<SavedData::ISaveDataWriter> writer) {
        savedDataWriter = std::move(writer);
    }
    SavedData::PrizeTypeEnum prizeType = SavedData::PrizeTypeEnum::Character;
    engine::Required<engine::Text> prizeNameText{*this, "prizeNameText"};
    engine::Required<LockedMessage> lockedMessage{*this, "lockedMessage"};
    engine::Required<PrizeTypePagesManager> pagesManager{*this, "pagesManager"};
    engine::Required<engine::Button> selectPrizeButton{*this, "selectPrizeButton"};
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};
    engine::Required<engine::Image> prizeImage{*this, "prizeImage"};
    // The panel behind the picture and the name: left out over the live
    // supermarket, so that the prize shows through.
    engine::Ref<engine::Image> prizePanel;
    engine::Required<const Theme::PrizeSpriteFactory> prizeSpriteFactory{*this,
                                                                         "prizeSpriteFactory"};

    void Initialise(MainMenuSceneMenuManager& mainMenuSceneMenuManager,
                    MainMenuNavigationTabsManager& mainMenuNavigation);
    // Before Initialise: the live supermarket the prizes are shown in.
    void SetPreview(const PrizePreview& preview) { preview_ = preview; }
    void Open() override;
    void Close() override;
    void SetSelectedPrize(SavedData::PrizeId prizeId, const std::string& prizeNameLocalizedId,
                          const Data::LevelModel* levelToUnlockPrize);
    void SetSelectedPrizeAsPrefered();

    SavedData::PrizeId SelectedPrize() const { return selectedPrize; }
    SavedData::PrizeId PreferedPrize() const { return preferedPrize; }

protected:
    void OnDisable() override;
    virtual void RevertSelectedPrizeToPreferedPrize();
    virtual void ViewPrize(SavedData::PrizeId prizeId);

    const PrizePreview& Preview() const { return preview_; }

    SavedData::PrizeId preferedPrize = SavedData::PrizeId::VuzizCharacter;
    SavedData::PrizeId selectedPrize = SavedData::PrizeId::VuzizCharacter;

private:
    engine::Ref<MainMenuSceneMenuManager> mainMenuSceneMenuManager;
    engine::Ref<MainMenuNavigationTabsManager> mainMenuNavigation;
    std::unique_ptr<SavedData::PrizesModelController> prizesModelController;
    std::unique_ptr<SavedData::ISaveDataWriter> savedDataWriter;
    engine::Subscription selectClick_;
    PrizePreview preview_;
};

}  // namespace Assets::Scripts::Menus
