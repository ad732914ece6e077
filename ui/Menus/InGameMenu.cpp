/*
 * Writes the current game mode's star targets into whichever labels the menu has, then opens it.
 * The texts are read anew on each Open.
 */
#include "ui/Menus/InGameMenu.h"

#include "engine/ui/Text.h"
#include "level/GameModes/BaseGameMode.h"
#include "level/GameModes/GameModeManager.h"

namespace Assets::Scripts::Menus {
namespace {

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

void InGameMenu::Open() {
    if (gameModeManager) {
        // Without a current mode the labels keep their text, and the menu still opens.
        if (const GameModes::BaseGameMode* mode = gameModeManager->CurrentGameMode()) {
            Show(threeStarRatingText, mode->GetThreeStarRating());
            Show(twoStarRatingText, mode->GetTwoStarRating());
            Show(oneStarRatingText, mode->GetOneStarRating());
        }
    }
    Menu<InGameMenuId>::Open();
}

}  // namespace Assets::Scripts::Menus
