/*
 * Builds the whole achievements list in Initialise: it makes the pages, fills them with rows in
 * saved order, pads the last page with blanks and then starts the page manager on the first page.
 * Open only asks for the dimmed background before the base class opens the menu, so nothing is
 * rebuilt or refreshed there.
 */
#include "ui/Menus/AchievementsMenu.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "progress/SavedData/AchievementsModelController.h"
#include "ui/Menus/GUIAchievement.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"

namespace Assets::Scripts::Menus {

void AchievementsMenu::Initialise(MainMenuSceneMenuManager& manager,
                                  SavedData::SavedDataScriptableObject& savedData) {
    mainMenuSceneMenuManager = &manager;
    const SavedData::AchievementsModelController controller(savedData);
    const std::vector<SavedData::AchievementModel>& all = controller.GetAll();
    const int count = static_cast<int>(all.size());
    std::vector<Pages::Page*> pages;
    // Rounds up so that a part-filled page counts too: 7 achievements give (7 + 2) / 3 = 3 pages,
    // and none give 2 / 3 = 0 pages.
    for (int page = 0; page < (count + kRowsPerPage - 1) / kRowsPerPage; ++page) {
        pages.push_back(pagesManager->InstantiatePage(pagePrefab));
    }
    for (int n = 0; n < count; ++n) {
        engine::GameObject& row = GetScene().Instantiate(
            guiAchievementPrefab, &pages[static_cast<size_t>(n / kRowsPerPage)]->GetGameObject());
        if (auto* achievement = row.GetComponent<GUIAchievement>()) {
            const SavedData::AchievementModel& model = all[static_cast<size_t>(n)];
            achievement->Initialise(n + 1, model, achievementDataSO->Get(model.AchievementId()));
        }
    }
    if (!pages.empty()) {
        engine::GameObject& last = pages.back()->GetGameObject();
        // Only the last page can be short. With 7 achievements it holds one row and gets two
        // blanks, which keeps its layout like that of a full page.
        while (static_cast<int>(last.Children().size()) < kRowsPerPage) {
            GetScene().Instantiate(blankPrefab, &last);
        }
    }
    progressText->SetText(controller.GetTotalAchievementsCompleted());
    pagesManager->Initialise();
    pagesManager->ShowPage(0);
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Initialise();
}

void AchievementsMenu::Open() {
    if (MainMenuSceneMenuManager* manager = mainMenuSceneMenuManager.Get()) {
        manager->SetShowBackground(true);
    }
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Open();
}

}  // namespace Assets::Scripts::Menus
