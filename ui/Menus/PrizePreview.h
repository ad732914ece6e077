#pragma once

#include <vector>

#include "actors/Camera_/CameraManager.h"
#include "actors/MainMenu/MainMenuPreview.h"
#include "actors/MainMenu/PreviewItemManager.h"
#include "actors/MainMenu/PreviewNPCManager.h"
#include "actors/MainMenu/PreviewTilemapManager.h"
#include "actors/NPC/CharacterNPCManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Assets::Scripts::Menus {

// The parts of the main menu's live supermarket that the prize menus show
// their prizes with. All empty when the supermarket could not be built: the
// menus then show each prize by its picture.
struct PrizePreview {
    engine::Ref<Camera_::CameraManager> cameraManager;
    engine::Ref<MainMenu::MainMenuPreview> mainMenuPreview;
    engine::Ref<engine::GameObject> previewItemPackCameraPositon;
    engine::Ref<MainMenu::PreviewItemManager> previewItemManager;
    engine::Ref<MainMenu::PreviewTilemapManager> previewTilemapManager;
    engine::Ref<NPC::CharacterNPCManager> previewCharacterNPCManager;
    std::vector<engine::Ref<NPC::CharacterNPCManager>> remainingCharacterNPCManagers;
    engine::Ref<MainMenu::PreviewNPCManager> previewNPCManager;
    engine::Ref<MainMenu::PreviewNPCManager> staticPreviewNPCManager;

    bool IsLive() const { return static_cast<bool>(mainMenuPreview); }
    // While the prize menus are open the camera cuts back and forth between
    // the close-ups of the prizes and the tour.
    void RevisitViews(bool value) const {
        if (engine::Camera* camera = MainCamera()) {
            camera->SetRevisitsViews(value);
        }
    }
    // While the prizes are listed, a prize type's menu may cut at once to a
    // close-up of the figure where the tour stands.
    void KeepCloseUpAhead(bool value) const {
        if (engine::Camera* camera = MainCamera()) {
            camera->SetCloseUpsAhead(
                value ? std::vector<float>{MainMenu::MainMenuPreview::pausePreviewZoom}
                      : std::vector<float>{});
        }
    }
    engine::Camera* MainCamera() const {
        Camera_::CameraManager* manager = cameraManager.Get();
        return manager != nullptr ? manager->MainCamera() : nullptr;
    }
};

}  // namespace Assets::Scripts::Menus
