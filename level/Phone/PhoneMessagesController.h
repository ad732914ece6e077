#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace Assets::Scripts::Items {
class ItemManager;
}

namespace Assets::Scripts::Phone {

class Phone;

// The level's two help messages: "pick up some things" when play starts and
// "go to the checkout" when the list is complete. Removes itself when the
// player switched help messages off.
class PhoneMessagesController : public engine::Component {
public:
    static constexpr const char* introKey = "PhoneMessageIntro";
    static constexpr const char* goToCheckoutKey = "PhoneMessageGoToCheckout";

    // Set in the scene.
    engine::Required<Phone> phone{*this, "phone"};
    engine::Required<Items::ItemManager> itemManager{*this, "itemManager"};

    void ShowHeyCanYouPickMeUpSomeThingsFromTheStoreMessage();
    void ShowAreYouAtTheTillYetMessage();
    void SetAllowNewMessages(bool value);
    void ClearMessages();
    // Forbids new messages and clears the phone, as freezing the level does.
    void Silence() {
        SetAllowNewMessages(false);
        ClearMessages();
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string phoneMessageIntro_;
    std::string phoneMessageGoToCheckout_;
    engine::Subscription allItemsCollected_;
    engine::Subscription introRequest_;
    engine::Subscription goToCheckoutRequest_;
};

}  // namespace Assets::Scripts::Phone
