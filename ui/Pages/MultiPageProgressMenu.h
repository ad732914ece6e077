#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "ui/Pages/MultiPageMenu.h"

namespace engine {
class Text;
}

namespace Assets::Scripts::Pages {

// A paged panel with a progress caption ("3 / 9").
class MultiPageProgressMenu : public MultiPageMenu {
public:
    // Set in the scene.
    engine::Required<engine::Text> progress{*this, "progress"};

    void SetProgress(const std::string& text);
};

}  // namespace Assets::Scripts::Pages
