#include "ui/Menus/LockedMessage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizeStringEvent.h"

namespace Assets::Scripts::Menus {

void LockedMessage::Hide() {
    GetGameObject().SetActive(false);
}

// Hidden and shown again, so the text reads the new number as it is enabled.
void LockedMessage::Show(const Data::LevelModel& levelToUnlockPrize) {
    levelNumber = levelToUnlockPrize.LevelNumber();
    GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
}

void LockedMessage::OnEnable() {
    if (engine::LocalizeStringEvent* text = message.Get()) {
        text->SetArguments({std::to_string(levelNumber)});
    }
}

}  // namespace Assets::Scripts::Menus
