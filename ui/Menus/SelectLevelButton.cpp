/*
 * Fills one entry of the level list from a level's data and saved progress, then reports its
 * clicks to the menu. Initialise stores the menu reference, which the enable and disable handlers
 * test before touching the click subscription, and SelectLevel passes the button itself so the
 * menu can read its level id. Saved progress either keeps the lock and blocks the button or swaps
 * a placeholder for a star picture.
 */
#include "ui/Menus/SelectLevelButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Buttons/OnClickDisableButton.h"
#include "ui/Canvas/OnClickDisableCanvasGroup.h"
#include "ui/Menus/LocalizedKey.h"
#include "ui/Menus/SelectLevelMenu.h"

namespace Assets::Scripts::Menus {

namespace {

// The copy takes the placeholder's place in its parent's rectangle.
void PlaceLike(engine::GameObject& copy, engine::GameObject& placeholder) {
    // Parented first, because the anchors and position copied below are relative to the parent's
    // rectangle.
    copy.SetParent(placeholder.Parent(), false);
    auto* from = placeholder.GetComponent<engine::RectTransform>();
    auto* to = copy.GetComponent<engine::RectTransform>();
    if (from != nullptr && to != nullptr) {
        to->SetAnchors(from->AnchorMin(), from->AnchorMax());
        to->SetPivot(from->Pivot());
        to->SetAnchoredPosition(from->AnchoredPosition());
        to->SetSizeDelta(from->SizeDelta());
    }
    copy.GetTransform().SetLocalScale(placeholder.GetTransform().LocalScale());
}

}  // namespace

void SelectLevelButton::Initialise(SelectLevelMenu& menu, const Data::LevelModel& levelModel,
                                   const SavedData::LevelProgressModel& levelProgressModel,
                                   Canvas::OnClickDisableCanvasGroup& group) {
    group.AddButton(*button);
    gameModeProgressMenu_ = &menu;
    levelId_ = levelModel.Id();
    levelNumberText->SetText(std::to_string(levelModel.LevelNumber()));
    SetLevelProgress(levelProgressModel);
    ShowLocalized(*levelNameText, levelModel.LocalizedNameId());
    // OnEnable does nothing while no menu is set, so the first subscription has to be made here.
    SubscribeClick();
}

void SelectLevelButton::OnEnable() {
    if (gameModeProgressMenu_) {
        SubscribeClick();
    }
}

void SelectLevelButton::OnDisable() {
    if (gameModeProgressMenu_) {
        click_.Reset();
    }
}

void SelectLevelButton::SubscribeClick() {
    // Dropping the old subscription first keeps a single handler when both Initialise and OnEnable
    // come through here.
    click_.Reset();
    click_ = button->OnClick().Subscribe([this] { SelectLevel(); });
}

void SelectLevelButton::SelectLevel() {
    if (SelectLevelMenu* menu = gameModeProgressMenu_.Get()) {
        menu->SelectLevel(*this);
    }
}

void SelectLevelButton::SetLevelProgress(const SavedData::LevelProgressModel& levelProgressModel) {
    if (levelProgressModel.Progress == SavedData::LevelProgress::Locked) {
        SetLevelStatusAsLocked();
    } else {
        SetLevelStatusAsStarRating(levelProgressModel.Progress);
    }
    // Removed last and in both cases: the star branch still needs its parent and rectangle to
    // place the copy.
    if (engine::GameObject* placeholder = starRatingAchievedPlacholder.Get()) {
        GetScene().Destroy(*placeholder);
    }
}

void SelectLevelButton::SetLevelStatusAsLocked() {
    if (engine::Image* lock = lockedIcon.Get()) {
        lock->GetGameObject().SetActive(true);
    }
    button->SetInteractable(false);
}

void SelectLevelButton::SetLevelStatusAsStarRating(SavedData::LevelProgress value) {
    if (engine::Image* lock = lockedIcon.Get()) {
        GetScene().Destroy(lock->GetGameObject());
    }
    const int progress = static_cast<int>(value);
    // Saved values 1 to 4 become rating values 0 to 3, so 3 asks the factory for rating value 2.
    // Anything else returns here, leaving the button's interactable state as it was.
    if (progress < 1 || progress > 4) {
        return;
    }
    const auto rating = static_cast<ScoreObserver::StarRatingEnum>(progress - 1);
    engine::GameObject* placeholder = starRatingAchievedPlacholder.Get();
    engine::GameObject* copy = starRatingIconFactory->Get(GetScene(), rating);
    if (copy != nullptr && placeholder != nullptr) {
        PlaceLike(*copy, *placeholder);
        if (auto* icon = copy->GetComponent<StarRatingIcon>()) {
            // Only the marker component goes; the picture object stays in the list.
            GetScene().Destroy(*icon);
        }
    }
    button->SetInteractable(true);
}

}  // namespace Assets::Scripts::Menus
