/*
 * Shows the character prizes on the shoppers of the live supermarket, on top of what the base menu
 * does. Each preview object is checked before use, so the menu also works with the picture alone.
 */
#include "ui/Menus/CharacterPrizesMenu.h"

#include "actors/Camera_/CameraManager.h"
#include "actors/MainMenu/MainMenuPreview.h"
#include "actors/NPC/CharacterNPCManager.h"

namespace Assets::Scripts::Menus {

void CharacterPrizesMenu::Open() {
    BasePrizeTypeMenu::Open();
    if (MainMenu::MainMenuPreview* preview = Preview().mainMenuPreview.Get()) {
        preview->Pause(true);
    }
    FollowCharacter();
}

void CharacterPrizesMenu::Close() {
    // The base goes first because it may revert to the saved character through ViewPrize, which
    // moves the camera too; the tour resumes only after that.
    BasePrizeTypeMenu::Close();
    if (MainMenu::MainMenuPreview* preview = Preview().mainMenuPreview.Get()) {
        preview->Pause(false);
    }
}

void CharacterPrizesMenu::FollowCharacter() {
    Camera_::CameraManager* camera = Preview().cameraManager.Get();
    NPC::CharacterNPCManager* shoppers = Preview().previewCharacterNPCManager.Get();
    if (camera != nullptr && shoppers != nullptr) {
        camera->Follow(shoppers->GetCharacterTransformToFollow());
    }
}

void CharacterPrizesMenu::ViewPrize(SavedData::PrizeId prizeId) {
    BasePrizeTypeMenu::ViewPrize(prizeId);
    if (NPC::CharacterNPCManager* shoppers = Preview().previewCharacterNPCManager.Get()) {
        shoppers->SetSelectedCharacter(prizeId, false, false);
    }
    // The transform is asked for again after the character change, so the camera does not stay on
    // the one it was given before.
    FollowCharacter();
    for (const auto& others : Preview().remainingCharacterNPCManagers) {
        if (others) {
            others->SetSelectedCharacter(prizeId, false, false);
        }
    }
}

}  // namespace Assets::Scripts::Menus
