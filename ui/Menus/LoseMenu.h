#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "ui/Menus/FinalGameStateMenu.h"

namespace Assets::Scripts::Items {
class ItemManager;
}
namespace Assets::Scripts::GameState {
class LevelSceneData;
}

namespace Assets::Scripts::Menus {

// Says why the level was lost: out of time or moves, at the till or not.
class LoseMenu : public FinalGameStateMenu {
public:
    static constexpr const char* timesUpKey = "TimesUp";
    static constexpr const char* outOfMovesKey = "OutOfMoves";
    static constexpr const char* didNotReachTheTillKey = "YouDidNotReachTheTill";
    static constexpr const char* didNotCollectEveryItemKey = "YouDidNotCollectEveryItem";

    LoseMenu() { id = InGameMenuId::Lose; }

    // Set in the scene.
    engine::Required<Items::ItemManager> itemManager{*this, "itemManager"};
    engine::Required<GameState::LevelSceneData> levelSceneData{*this, "levelSceneData"};

    void Open() override;
    void SetInfo();

protected:
    void Start() override;
};

}  // namespace Assets::Scripts::Menus
