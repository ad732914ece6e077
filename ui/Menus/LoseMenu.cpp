/*
 * Picks the lose menu's two texts: the title in Start from the game mode, the info line afresh on
 * each Open from the item counts.
 */
#include "ui/Menus/LoseMenu.h"

#include "level/GameState/LevelSceneData.h"
#include "level/Items/ItemManager.h"

namespace Assets::Scripts::Menus {

void LoseMenu::Open() {
    SetInfo();
    InGameMenu::Open();
}

void LoseMenu::SetInfo() {
    DropPendingInfoRequest();
    // Collecting 5 of 5 items blames the till, 4 of 5 the items.
    const bool everyItem = itemManager->TotalItems() == itemManager->TotalItemsCollected();
    RequestInfo(everyItem ? didNotReachTheTillKey : didNotCollectEveryItemKey);
}

void LoseMenu::Start() {
    const bool moveCount = levelSceneData->SelectedGameMode() == GameModes::GameMode::MoveCount;
    RequestTitle(moveCount ? outOfMovesKey : timesUpKey);
}

}  // namespace Assets::Scripts::Menus
