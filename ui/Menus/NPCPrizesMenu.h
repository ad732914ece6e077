#pragma once

#include <memory>

#include "actors/NPC/NPCType.h"
#include "engine/core/Routine.h"
#include "level/WaitForSeconds/CustomWaitForSeconds.h"
#include "ui/Menus/BasePrizeTypeMenu.h"

namespace Assets::Scripts::Menus {

// NPC packs: the tour stops and the camera visits a shopper, a shop
// assistant and a security guard of the pack shown in turn.
class NPCPrizesMenu : public BasePrizeTypeMenu {
public:
    static constexpr float cycleDelay = 2.0f;

    void Open() override;
    void Close() override;

    NPC::NPCType SelectedNPCType() const { return selectedNPCType; }

protected:
    void Awake() override;
    void OnDisable() override;
    void ViewPrize(SavedData::PrizeId prizeId) override;

private:
    engine::Routine CycleNPCType();
    void FollowSelectedType();

    NPC::NPCType selectedNPCType = NPC::NPCType::Shopper;
    engine::RoutineHandle cycleNPCTypeCoroutine;
    std::unique_ptr<WaitForSeconds::CustomWaitForSeconds> waitForCycleDelay;
};

}  // namespace Assets::Scripts::Menus
