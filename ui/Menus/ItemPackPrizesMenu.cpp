/*
 * Shows the item pack prizes on the shelves of the live supermarket, with the tour paused and the
 * camera held at a fixed spot. Each preview object is checked before use, so without them only the
 * base menu's picture changes.
 */
#include "ui/Menus/ItemPackPrizesMenu.h"

#include "actors/Camera_/CameraManager.h"
#include "actors/MainMenu/MainMenuPreview.h"
#include "actors/MainMenu/PreviewItemManager.h"

namespace Assets::Scripts::Menus {

void ItemPackPrizesMenu::Open() {
    BasePrizeTypeMenu::Open();
    if (MainMenu::MainMenuPreview* preview = Preview().mainMenuPreview.Get()) {
        preview->Pause(true);
    }
    if (Camera_::CameraManager* camera = Preview().cameraManager.Get()) {
        // The zoom is set only on opening; paging changes the items and renews the follow target.
        camera->ImmediatelyZoom(static_cast<float>(viewPrizeZoom));
        camera->Follow(Preview().previewItemPackCameraPositon.Get());
    }
}

void ItemPackPrizesMenu::Close() {
    // May still call ViewPrize to bring the saved pack back, so the tour resumes only afterwards.
    BasePrizeTypeMenu::Close();
    if (MainMenu::MainMenuPreview* preview = Preview().mainMenuPreview.Get()) {
        preview->Pause(false);
    }
}

void ItemPackPrizesMenu::ViewPrize(SavedData::PrizeId prizeId) {
    BasePrizeTypeMenu::ViewPrize(prizeId);
    if (MainMenu::PreviewItemManager* items = Preview().previewItemManager.Get()) {
        items->SetPreferedItemPack(prizeId);
    }
    if (Camera_::CameraManager* camera = Preview().cameraManager.Get()) {
        camera->Follow(Preview().previewItemPackCameraPositon.Get());
    }
}

}  // namespace Assets::Scripts::Menus
