#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"
#include "level/Thieves/FlyByThiefPool.h"
#include "level/Thieves/ThiefStealType.h"

namespace Assets::Scripts::Items {
class ItemManager;
}
namespace Assets::Scripts::RandomPickers {
class ThiefRandomPicker;
}

namespace Assets::Scripts::Thieves {

class Thief;

// Counts the collected items of a level with a thief: every collection before
// the trigger count sends a fly-by thief past the shopper, the trigger count
// starts the theft, and after it the thief leaves the level alone.
class ThiefManager : public engine::Component {
public:
    // Set in the scene.
    void SetThiefStealType(ThiefStealType type) { thiefStealType_ = type; }
    engine::Required<Thief> thief{*this, "thief"};
    engine::Required<Items::ItemManager> itemManager{*this, "itemManager"};
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<Character::CharacterManager> characterManager{*this, "characterManager"};
    // Runs the theft and the new place of the stolen item.
    engine::Required<RandomPickers::ThiefRandomPicker> thiefRandomPicker{*this,
                                                                         "thiefRandomPicker"};
    // Copied under this manager's object for every fly-by thief.
    void SetFlyByThiefPrefab(engine::Prefab prefab) { flyByThiefPrefab_ = std::move(prefab); }

    // Marks the theft as started, ends the fly-bys in the air and plays the
    // thief picker at once.
    void Steal();

    ThiefStealType StealType() const { return thiefStealType_; }
    bool ItemStolen() const { return itemStolen_; }
    int32_t TotalItemsToBeCollectedBeforeStealing() const {
        return totalItemsToBeCollectedBeforeStealing_;
    }
    const FlyByThiefPool* FlyByPool() const { return flyByThiefPool_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemCollected();

    ThiefStealType thiefStealType_ = ThiefStealType::Steal2ndCollectedItem;
    engine::Prefab flyByThiefPrefab_;
    bool itemStolen_ = false;
    int32_t totalItemsToBeCollectedBeforeStealing_ = 2;
    std::unique_ptr<FlyByThiefPool> flyByThiefPool_;
    engine::Subscription itemCollected_;
};

}  // namespace Assets::Scripts::Thieves
