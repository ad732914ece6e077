#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progress/Data/LevelModel.h"

namespace engine {
class LocalizeStringEvent;
}

namespace Assets::Scripts::Menus {

// "Complete level N to unlock": shown under a prize that is still locked.
class LockedMessage : public engine::Component {
public:
    int32_t levelNumber = 1;
    // Set in the template: the text whose "{0}" is the level's number.
    engine::Ref<engine::LocalizeStringEvent> message;

    void Hide();
    void Show(const Data::LevelModel& levelToUnlockPrize);

protected:
    void OnEnable() override;
};

}  // namespace Assets::Scripts::Menus
