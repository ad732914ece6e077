#pragma once

#include <string>

#include "ui/Menus/OutsideLinks.h"

namespace engine {
class Context;
}

namespace Assets::Scripts::Menus {

// Opens the game's outside pages. The platform's opener refuses anything but
// plain http and https addresses, and never goes through a shell.
class URL {
public:
    URL(engine::Context& context, const OutsideLinks& links) : context_(context), links_(links) {}

    void OpenPrivacyPolicyURL();
    // Marks the game as rated first, so the prompt is never offered again.
    void OpenCurrentPlatformAppStoreURL();
    void OpenFacebookURL();
    void OpenInstagramURL();
    void OpenTwitterURL();
    void OpenUrl(const std::string& url);

private:
    engine::Context& context_;
    OutsideLinks links_;
};

}  // namespace Assets::Scripts::Menus
