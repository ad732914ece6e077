#include "actors/NPC/CharacterNPC.h"

#include "actors/NPC/NPCPlaceholder.h"
#include "actors/NPC/PreviewTrolleyManager.h"

namespace Assets::Scripts::NPC {

void CharacterNPC::Initialize(const NPCPlaceholder& placeholder, bool isPreviewMode) {
    previewTrolleyManager->Initialise(placeholder.Animate, false);
    NPC::Initialize(placeholder, isPreviewMode);
}

void CharacterNPC::Show(bool value, bool affectPause, bool affectAnimator) {
    NPC::Show(value, affectPause, affectAnimator);
    previewTrolleyManager->ShowPreferedTrolley(value, affectAnimator);
}

// The trolley manager is set on the template; a figure turned before it is
// set (never, when built by the scenes) still turns itself.
void CharacterNPC::SetStandingStillDirection(InputDirection direction) {
    NPC::SetStandingStillDirection(direction);
    if (previewTrolleyManager) {
        previewTrolleyManager->SetDirectionForAllTrollies(direction);
    }
}

void CharacterNPC::SetWalkingDirection(InputDirection direction) {
    NPC::SetWalkingDirection(direction);
    if (previewTrolleyManager) {
        previewTrolleyManager->SetDirectionForAllTrollies(direction);
    }
}

void CharacterNPC::SetTrolley(SavedData::PrizeId prizeId) {
    previewTrolleyManager->SetPreferedTrolley(prizeId);
}

void CharacterNPC::ShowTrolley(SavedData::PrizeId prizeId, bool value, bool affectAnimator) {
    previewTrolleyManager->ShowTrolley(prizeId, value, affectAnimator);
}

}  // namespace Assets::Scripts::NPC
