/*
 * Runs the menu that shows NPC prizes on the main menu's live preview. Opening pauses the preview,
 * points the camera at the selected NPC type and starts a routine that moves on to the next type
 * after each delay. Opening, viewing a prize and the routine all aim the camera through
 * FollowSelectedType, which reads the shared selectedNPCType. Closing resumes the preview, and
 * disabling stops the routine.
 */
#include "ui/Menus/NPCPrizesMenu.h"

#include "actors/Camera_/CameraManager.h"
#include "actors/MainMenu/MainMenuPreview.h"
#include "actors/MainMenu/PreviewNPCManager.h"

namespace Assets::Scripts::Menus {

void NPCPrizesMenu::Awake() {
    BasePrizeTypeMenu::Awake();
    waitForCycleDelay = std::make_unique<WaitForSeconds::CustomWaitForSeconds>(GetTime());
}

void NPCPrizesMenu::Open() {
    BasePrizeTypeMenu::Open();
    if (MainMenu::MainMenuPreview* preview = Preview().mainMenuPreview.Get()) {
        preview->Pause(true);
    }
    FollowSelectedType();
    if (Preview().IsLive()) {
        // Ends the cycle of an earlier opening first, so that two routines never advance
        // selectedNPCType side by side.
        cycleNPCTypeCoroutine.Stop();
        cycleNPCTypeCoroutine = StartRoutine(CycleNPCType());
    }
}

void NPCPrizesMenu::Close() {
    BasePrizeTypeMenu::Close();
    if (MainMenu::MainMenuPreview* preview = Preview().mainMenuPreview.Get()) {
        preview->Pause(false);
    }
}

void NPCPrizesMenu::OnDisable() {
    cycleNPCTypeCoroutine.Stop();
    BasePrizeTypeMenu::OnDisable();
}

void NPCPrizesMenu::FollowSelectedType() {
    Camera_::CameraManager* camera = Preview().cameraManager.Get();
    MainMenu::PreviewNPCManager* people = Preview().previewNPCManager.Get();
    // Both parts are needed to aim; without either one the camera is left as it is.
    if (camera != nullptr && people != nullptr) {
        camera->Follow(people->GetNPCTransformToFollow(selectedNPCType));
    }
}

void NPCPrizesMenu::ViewPrize(SavedData::PrizeId prizeId) {
    BasePrizeTypeMenu::ViewPrize(prizeId);
    if (MainMenu::PreviewNPCManager* people = Preview().previewNPCManager.Get()) {
        people->UpdatePreferedNPC(prizeId);
    }
    FollowSelectedType();
    // The wait exists only from Awake on, so a prize viewed before that skips this step.
    if (waitForCycleDelay) {
        waitForCycleDelay->SetSeconds(cycleDelay);
    }
    if (MainMenu::PreviewNPCManager* standing = Preview().staticPreviewNPCManager.Get()) {
        standing->UpdatePreferedNPC(prizeId);
    }
}

// The wait comes before the first change, so the type that Open aimed at gets its own turn. From
// Shopper the order is Shop_Assistant, Security_Guard, then Shopper again; a type outside these
// three ends the routine.
engine::Routine NPCPrizesMenu::CycleNPCType() {
    waitForCycleDelay->SetSeconds(cycleDelay);
    co_await *waitForCycleDelay;
    while (true) {
        switch (selectedNPCType) {
            case NPC::NPCType::Shopper:
                selectedNPCType = NPC::NPCType::Shop_Assistant;
                break;
            case NPC::NPCType::Shop_Assistant:
                selectedNPCType = NPC::NPCType::Security_Guard;
                break;
            case NPC::NPCType::Security_Guard:
                selectedNPCType = NPC::NPCType::Shopper;
                break;
            default:
                co_return;
        }
        FollowSelectedType();
        co_await *waitForCycleDelay;
    }
}

}  // namespace Assets::Scripts::Menus
