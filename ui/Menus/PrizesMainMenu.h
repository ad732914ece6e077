#pragma once

#include <map>

#include "engine/core/Prefab.h"
#include "engine/core/Required.h"
#include "progress/SavedData/PrizeTypeEnum.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/Menu.h"
#include "ui/Menus/PrizePreview.h"

namespace Assets::Scripts::Menus {

class MainMenuSceneMenuManager;
class MainMenuNavigationTabsManager;

// The five prize types; each opens the menu that pages through its prizes.
class PrizesMainMenu : public Menu<MainMenuSceneMenuId> {
public:
    engine::Required<MainMenuSceneMenuManager> menuManager{*this, "menuManager"};
    engine::Required<MainMenuNavigationTabsManager> mainMenuNavigationTabsManager{
        *this, "mainMenuNavigationTabsManager"};
    // One template per prize type.
    std::map<SavedData::PrizeTypeEnum, engine::Prefab> prizeTypeMenuPrefabs;
    // The live supermarket every prize-type menu shows its prizes in.
    PrizePreview preview;

    void Open() override;
    void Close() override;
    void OpenPrizeTypeMenu(SavedData::PrizeTypeEnum prizeType);
};

}  // namespace Assets::Scripts::Menus
