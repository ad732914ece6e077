#pragma once

#include "actors/NPC/NPC.h"
#include "engine/core/Required.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::NPC {

class PreviewTrolleyManager;

// The player's own shopper outside the levels: a silent person without a
// collider who pushes a trolley, and whose trolleys, shown or not, always
// face the way the figure faces.
class CharacterNPC : public NPC {
public:
    // Set on the template.
    engine::Required<PreviewTrolleyManager> previewTrolleyManager{*this, "previewTrolleyManager"};

    void Initialize(const NPCPlaceholder& placeholder, bool isPreviewMode) override;
    void Show(bool value, bool affectPause, bool affectAnimator) override;
    void SetStandingStillDirection(InputDirection direction) override;
    void SetWalkingDirection(InputDirection direction) override;
    void SetTrolley(SavedData::PrizeId prizeId);
    void ShowTrolley(SavedData::PrizeId prizeId, bool value, bool affectAnimator);
};

}  // namespace Assets::Scripts::NPC
