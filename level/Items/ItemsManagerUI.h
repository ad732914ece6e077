#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::Checkouts {
class TillsManager;
}

namespace Assets::Scripts::Items {

class Item;
class ItemImageHolder;

// The shopping list on screen: one slot per placed item (at most five), ticked
// when collected; the missing ones shake when the shopper reaches a till early.
class ItemsManagerUI : public engine::Component {
public:
    static constexpr int totalItemImageHolders = 5;

    // Set in the scene: the five slots left to right, and the tills manager.
    std::array<engine::Ref<ItemImageHolder>, totalItemImageHolders> slots;
    engine::Required<Checkouts::TillsManager> tillsManager{*this, "tillsManager"};

    void Initialize(const std::vector<Item*>& spawnedItems);
    void SetIsItemCollected(const engine::GameObject& itemGameObject, bool value);
    // The slots in use, one per placed item; empty when the list is not shown.
    std::vector<ItemImageHolder*> ItemImageHolders() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void NotifyPlayerNotAllItemHaveBeenCollected();

    std::vector<engine::Ref<ItemImageHolder>> itemImageHolders_;
    engine::Subscription tillSubscription_;
};

}  // namespace Assets::Scripts::Items
