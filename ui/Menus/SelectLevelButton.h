#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"
#include "progress/Data/LevelModel.h"
#include "progress/SavedData/LevelProgressModel.h"
#include "ui/Menus/StarRatingIconFactory.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Assets::Scripts::Buttons {
class OnClickDisableButton;
}
namespace Assets::Scripts::Canvas {
class OnClickDisableCanvasGroup;
}

namespace Assets::Scripts::Menus {

class SelectLevelMenu;

// One level of the list: its number and name, and a lock or its stars. A
// locked level cannot be pressed.
class SelectLevelButton : public engine::Component {
public:
    engine::Required<engine::Text> levelNumberText{*this, "levelNumberText"};
    engine::Required<engine::Text> levelNameText{*this, "levelNameText"};
    engine::Required<Buttons::OnClickDisableButton> button{*this, "button"};
    // Set on the template; one of the two is destroyed once the level's
    // progress is known, so they are plain references.
    engine::Ref<engine::Image> lockedIcon;
    engine::Ref<engine::GameObject> starRatingAchievedPlacholder;
    engine::Required<const StarRatingIconFactory> starRatingIconFactory{*this,
                                                                        "starRatingIconFactory"};

    void Initialise(SelectLevelMenu& gameModeProgressMenu, const Data::LevelModel& levelModel,
                    const SavedData::LevelProgressModel& levelProgressModel,
                    Canvas::OnClickDisableCanvasGroup& onClickDisableCanvasGroup);
    void SetLevelProgress(const SavedData::LevelProgressModel& levelProgressModel);

    SavedData::LevelId LevelId() const { return levelId_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLevelStatusAsLocked();
    void SetLevelStatusAsStarRating(SavedData::LevelProgress value);
    void SubscribeClick();
    void SelectLevel();

    engine::Ref<SelectLevelMenu> gameModeProgressMenu_;
    SavedData::LevelId levelId_ = SavedData::LevelId::TimerLevel1;
    engine::Subscription click_;
};

}  // namespace Assets::Scripts::Menus
