#pragma once

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "progress/Achievements/AchievementDataSO.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/OnCloseDestroyMenu.h"
#include "ui/Pages/PageManager.h"

namespace engine {
class Text;
}

namespace Assets::Scripts::Menus {

class MainMenuSceneMenuManager;

// Every achievement in the saved order, three to a page, with its progress,
// and the count of completed ones. Built anew on every visit.
class AchievementsMenu : public OnCloseDestroyMenu<MainMenuSceneMenuId> {
public:
    static constexpr int kRowsPerPage = 3;

    engine::Required<engine::Text> progressText{*this, "progressText"};
    engine::Required<Pages::PageManager> pagesManager{*this, "pagesManager"};
    engine::Required<const Achievements::AchievementDataSO> achievementDataSO{*this,
                                                                              "achievementDataSO"};
    engine::Prefab guiAchievementPrefab;
    engine::Prefab pagePrefab;
    engine::Prefab blankPrefab;

    void Initialise(MainMenuSceneMenuManager& mainMenuSceneMenuManager,
                    SavedData::SavedDataScriptableObject& savedDataScriptableObject);
    void Open() override;

private:
    engine::Ref<MainMenuSceneMenuManager> mainMenuSceneMenuManager;
};

}  // namespace Assets::Scripts::Menus
