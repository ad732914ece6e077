#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"
#include "ui/Menus/InGameMenu.h"

namespace Assets::Scripts::Menus {

// The menu at the end of a level (win or lose), with a title and an info line
// that arrive as localised texts.
class FinalGameStateMenu : public InGameMenu {
public:
    // Set in the scene.
    engine::Required<engine::Text> titleText{*this, "titleText"};
    engine::Required<engine::Text> infoText{*this, "infoText"};

protected:
    void OnDestroy() override;

    // Asks for the texts; each is written into its label when it arrives.
    void RequestTitle(const std::string& key);
    void RequestInfo(const std::string& key);
    // Drops the handlers of the requests still pending.
    void DropPendingTextRequests();
    void DropPendingInfoRequest() { infoRequest_.Reset(); }

private:
    engine::Subscription Request(const std::string& key, engine::Ref<engine::Text> label);

    engine::Subscription titleRequest_;
    engine::Subscription infoRequest_;
};

}  // namespace Assets::Scripts::Menus
