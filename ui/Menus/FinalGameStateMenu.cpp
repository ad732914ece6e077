/*
 * Fetches the title and info texts asynchronously and keeps one subscription for each, so that a
 * pending handler can be dropped when the menu is destroyed or no longer wants the text.
 */
#include "ui/Menus/FinalGameStateMenu.h"

#include "engine/core/Context.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::Menus {

void FinalGameStateMenu::OnDestroy() {
    DropPendingTextRequests();
}

void FinalGameStateMenu::RequestTitle(const std::string& key) {
    titleRequest_ = Request(key, titleText);
}

void FinalGameStateMenu::RequestInfo(const std::string& key) {
    infoRequest_ = Request(key, infoText);
}

void FinalGameStateMenu::DropPendingTextRequests() {
    titleRequest_.Reset();
    infoRequest_.Reset();
}

engine::Subscription FinalGameStateMenu::Request(const std::string& key,
                                                 engine::Ref<engine::Text> label) {
    auto request = GetContext().localization.GetLocalizedStringAsync(key);
    // A request that never completes leaves the authored text in place.
    return request.OnCompleted([label](const std::string& text) {
        // Checked when the text arrives rather than when it is asked for, as the label may be gone
        // by then.
        if (label) {
            label->SetText(text);
        }
    });
}

}  // namespace Assets::Scripts::Menus
