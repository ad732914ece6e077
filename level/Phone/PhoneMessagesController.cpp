/*
 * Requests the two help texts at start-up and passes them to the phone, which decides whether a
 * message may appear. The checkout message also goes out when the item manager reports that all
 * items are collected. The texts arrive through callbacks, so one shown before its text has
 * arrived is passed on as an empty string.
 */
#include "level/Phone/PhoneMessagesController.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/Items/ItemManager.h"
#include "level/Phone/Phone.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"

namespace Assets::Scripts::Phone {

void PhoneMessagesController::Awake() {
    if (SavedData::PlayerPrefsWrapper(GetContext().preferences).IsHelpMessagesOff()) {
        // The states find no controller and skip every phone step.
        GetScene().Destroy(GetGameObject());
        return;
    }
    phone->GetGameObject().SetActive(true);
    auto& localization = GetContext().localization;
    auto intro = localization.GetLocalizedStringAsync(introKey);
    introRequest_ =
        intro.OnCompleted([this](const std::string& text) { phoneMessageIntro_ = text; });
    auto checkout = localization.GetLocalizedStringAsync(goToCheckoutKey);
    goToCheckoutRequest_ =
        checkout.OnCompleted([this](const std::string& text) { phoneMessageGoToCheckout_ = text; });
}

void PhoneMessagesController::OnEnable() {
    allItemsCollected_ =
        itemManager->AllItemsCollectedEvent.Subscribe([this] { ShowAreYouAtTheTillYetMessage(); });
}

void PhoneMessagesController::OnDisable() {
    allItemsCollected_.Reset();
}

// The text requests last from Awake to here and are not dropped when the controller is disabled,
// unlike the item event, which is heard only between OnEnable and OnDisable.
void PhoneMessagesController::OnDestroy() {
    introRequest_.Reset();
    goToCheckoutRequest_.Reset();
}

void PhoneMessagesController::ShowHeyCanYouPickMeUpSomeThingsFromTheStoreMessage() {
    phone->NewMessage(phoneMessageIntro_);
}

void PhoneMessagesController::ShowAreYouAtTheTillYetMessage() {
    phone->NewMessage(phoneMessageGoToCheckout_);
}

void PhoneMessagesController::SetAllowNewMessages(bool value) {
    phone->SetAllowNewMessages(value);
}

void PhoneMessagesController::ClearMessages() {
    phone->ClearMessages();
}

}  // namespace Assets::Scripts::Phone
