#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "level/RandomPicker/RandomPicker.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::Items {
class Item;
class ItemManager;
}  // namespace Assets::Scripts::Items
namespace Assets::Scripts::Thieves {
class Thief;
}

namespace Assets::Scripts::RandomPickers {

// The show of a theft: the thief takes the first collected item, the list
// unticks it, and the item lands on one of the candidate places (marker
// objects), where the shopper must collect it again.
class ThiefRandomPicker : public RandomPicker {
public:
    // How long the thief shows its loot before the list loses the item.
    static constexpr float stealDelay = 2.5f;

    // Set in the scene.
    engine::Required<Thieves::Thief> thief{*this, "thief"};
    engine::Required<engine::GameObject> thiefText{*this, "thiefText"};
    engine::Required<Items::ItemManager> itemManager{*this, "itemManager"};

    // Takes and unticks the item first if the show had not got that far, so
    // that a skip at any moment ends like the whole show.
    void Skip() override;

    // The item taken; empty before the theft.
    Items::Item* StolenItem() const { return stolenItem_.Get(); }

protected:
    void Awake() override;
    engine::Routine PlayInitialRandomPickerAnimation() override;
    void OnPreItemShowOff(engine::Vector3 itemPosition) override;
    void OnPostItemsShowOff() override;
    void RevealWinner(engine::GameObject& winner) override;

private:
    void StealItem();
    void RemoveStolenItem();

    engine::Ref<Items::Item> stolenItem_;
    bool stolenItemAnimationPlayed = false;
    bool stolenItemRemovedFromItemManager = false;
};

}  // namespace Assets::Scripts::RandomPickers
