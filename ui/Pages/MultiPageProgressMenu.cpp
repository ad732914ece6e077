/*
 * Writes the caller's finished caption unchanged; without a progress text the call does nothing.
 */
#include "ui/Pages/MultiPageProgressMenu.h"

#include "engine/ui/Text.h"

namespace Assets::Scripts::Pages {

void MultiPageProgressMenu::SetProgress(const std::string& text) {
    if (progress) {
        progress->SetText(text);
    }
}

}  // namespace Assets::Scripts::Pages
