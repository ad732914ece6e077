/*
 * Fills the title line with the selected level's number and localised name. Awake hides the line
 * and requests the name; when it arrives, the callback stores it, hands both arguments to the line
 * and shows it again. If the selection has no level model, no request is made and the line stays
 * hidden.
 */
#include "level/Level/LevelTitle.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "level/GameState/LevelSceneData.h"
#include "progress/Data/LevelDataSO.h"

namespace Assets::Scripts::Level {

void LevelTitle::Awake() {
    if (selectedLevelInfoLocalizedStringEvent) {
        selectedLevelInfoLocalizedStringEvent->GetGameObject().SetActive(false);
    }
    const Data::LevelModel* level = levelDataSO->GetLevelModel(levelSceneData->SelectedLevel());
    if (level == nullptr) {
        return;
    }
    levelNumber_ = level->LevelNumber();
    auto request = GetContext().localization.GetLocalizedStringAsync(level->LocalizedNameId());
    nameRequest_ =
        request.OnCompleted([this](const std::string& name) { OnLevelNameArrived(name); });
}

void LevelTitle::OnDestroy() {
    // The callback captures this, so the request has to be dropped before the component is gone.
    nameRequest_.Reset();
}

void LevelTitle::OnLevelNameArrived(const std::string& name) {
    levelName_ = name;
    ShowValues();
    // Hidden and shown again, so that the line redraws with the new values.
    if (selectedLevelInfoLocalizedStringEvent) {
        engine::GameObject& line = selectedLevelInfoLocalizedStringEvent->GetGameObject();
        line.SetActive(false);
        line.SetActive(true);
    }
}

void LevelTitle::ShowValues() {
    if (selectedLevelInfoLocalizedStringEvent) {
        selectedLevelInfoLocalizedStringEvent->SetArguments(
            {std::to_string(levelNumber_), levelName_});
    }
}

}  // namespace Assets::Scripts::Level
