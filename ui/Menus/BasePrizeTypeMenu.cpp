/*
 * Keeps the prize on view apart from the prize saved for the type. SetSelectedPrize changes only
 * the one on view; the select button makes it the saved one, writes the save and returns to the
 * prizes menu. Close puts the saved prize back on view if the two differ. Initialise has to run
 * before Open, as it reads the saved choice and creates what the button handler uses.
 */
#include "ui/Menus/BasePrizeTypeMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/SavedData/SavedDataWriter.h"
#include "ui/Menus/LocalizedKey.h"
#include "ui/Menus/LockedMessage.h"
#include "ui/Menus/MainMenuNavigationTabsManager.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"
#include "ui/Menus/PrizeTypePagesManager.h"

namespace Assets::Scripts::Menus {

void BasePrizeTypeMenu::Initialise(MainMenuSceneMenuManager& manager,
                                   MainMenuNavigationTabsManager& tabs) {
    mainMenuSceneMenuManager = &manager;
    mainMenuNavigation = &tabs;
    prizesModelController =
        std::make_unique<SavedData::PrizesModelController>(*savedDataScriptableObject);
    if (!savedDataWriter) {
        savedDataWriter = std::make_unique<SavedData::SavedDataWriter>(*savedDataScriptableObject);
    }
    // Both start out equal, so closing without having paged has nothing to put back.
    preferedPrize = prizesModelController->GetSelectedPrize(prizeType);
    selectedPrize = preferedPrize;
    pagesManager->Initialise();
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Initialise();
}

void BasePrizeTypeMenu::Open() {
    selectClick_ = selectPrizeButton->OnClick().Subscribe([this] { SetSelectedPrizeAsPrefered(); });
    // The live supermarket shows through; a picture needs the dimmed backdrop.
    if (MainMenuSceneMenuManager* manager = mainMenuSceneMenuManager.Get()) {
        manager->SetShowBackground(!preview_.IsLive());
    }
    prizeImage->GetGameObject().SetActive(!preview_.IsLive());
    if (engine::Image* panel = prizePanel.Get()) {
        panel->SetEnabled(!preview_.IsLive());
    }
    preview_.RevisitViews(true);
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Open();
    pagesManager->ShowPrizePage(preferedPrize);
}

// Drops the click handler, which captures this menu; Open subscribes again on the next visit.
void BasePrizeTypeMenu::OnDisable() {
    selectClick_.Reset();
}

void BasePrizeTypeMenu::Close() {
    if (preferedPrize != selectedPrize) {
        RevertSelectedPrizeToPreferedPrize();
    }
    // Back to the prizes, it is kept on there.
    preview_.RevisitViews(false);
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Close();
}

void BasePrizeTypeMenu::RevertSelectedPrizeToPreferedPrize() {
    selectedPrize = preferedPrize;
    // ViewPrize is virtual, so this also puts the live supermarket back when a subclass shows
    // prizes there. Without it the supermarket would keep a prize that was only looked at.
    ViewPrize(preferedPrize);
}

void BasePrizeTypeMenu::ViewPrize(SavedData::PrizeId prizeId) {
    // Over the live supermarket the picture is hidden, so its sprite is left alone and the
    // subclass shows the prize.
    if (!preview_.IsLive()) {
        prizeImage->SetSprite(prizeSpriteFactory->Get(prizeId));
    }
}

void BasePrizeTypeMenu::SetSelectedPrize(SavedData::PrizeId prizeId,
                                         const std::string& prizeNameLocalizedId,
                                         const Data::LevelModel* levelToUnlockPrize) {
    selectedPrize = prizeId;
    ViewPrize(prizeId);
    ShowLocalized(*prizeNameText, prizeNameLocalizedId);
    // A null level means the prize is unlocked. A locked one can be looked at, but the button that
    // would save it stays off.
    selectPrizeButton->SetInteractable(levelToUnlockPrize == nullptr);
    if (levelToUnlockPrize != nullptr) {
        lockedMessage->Show(*levelToUnlockPrize);
    } else {
        lockedMessage->Hide();
    }
}

void BasePrizeTypeMenu::SetSelectedPrizeAsPrefered() {
    // Done before the prizes menu opens: if that closes this menu, Close finds both prizes equal
    // and does not revert the new choice.
    preferedPrize = selectedPrize;
    prizesModelController->SetSelectedPrize(prizeType, selectedPrize);
    savedDataWriter->Save();
    MainMenuNavigationTabsManager* tabs = mainMenuNavigation.Get();
    if (tabs != nullptr) {
        tabs->OpenPrizesMainMenu();
    }
}

}  // namespace Assets::Scripts::Menus
