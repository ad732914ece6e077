#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace engine {
class LocalizeStringEvent;
}
namespace Assets::Scripts::Data {
class LevelDataSO;
}
namespace Assets::Scripts::GameState {
class LevelSceneData;
}

namespace Assets::Scripts::Level {

// The level's title in the intro: a localised line showing the level's number
// and its localised name (its arguments {0} and {1}).
class LevelTitle : public engine::Component {
public:
    // Set in the scene; the level table is the run-long one.
    engine::Required<engine::LocalizeStringEvent> selectedLevelInfoLocalizedStringEvent{
        *this, "selectedLevelInfoLocalizedStringEvent"};
    engine::Required<const Data::LevelDataSO> levelDataSO{*this, "levelDataSO"};
    engine::Required<GameState::LevelSceneData> levelSceneData{*this, "levelSceneData"};

    int32_t LevelNumber() const { return levelNumber_; }
    const std::string& LevelName() const { return levelName_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelNameArrived(const std::string& name);
    void ShowValues();

    int32_t levelNumber_ = 1;
    std::string levelName_;
    engine::Subscription nameRequest_;
};

}  // namespace Assets::Scripts::Level
