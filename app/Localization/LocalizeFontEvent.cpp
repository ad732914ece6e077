/*
 * Requests the current locale's font on enable and on each locale change, and passes it through an
 * event to the bound label.
 */
#include "app/Localization/LocalizeFontEvent.h"

#include "engine/core/Context.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::Localization {

void LocalizeFontEvent::BindText(engine::Text& text) {
    // The handler outlives this call, so it keeps a Ref and checks it before each use.
    engine::Ref<engine::Text> label(text);
    binding_ = OnUpdateAsset.Subscribe([label](const engine::FontAsset& font) {
        if (engine::Text* target = label.Get()) {
            target->SetFont(font);
        }
    });
}

void LocalizeFontEvent::OnEnable() {
    localeChanged_ = GetContext().localization.SelectedLocaleChanged.Subscribe(
        [this](const engine::Locale&) { Request(); });
    Request();
}

void LocalizeFontEvent::OnDisable() {
    // The label binding is left in place, so enabling again needs no new BindText.
    localeChanged_.Reset();
    completed_.Reset();
}

void LocalizeFontEvent::Request() {
    operation_ = localizedFont.LoadAssetAsync(GetContext().localization);
    completed_ = operation_.OnCompleted([this](const engine::FontAsset& font) {
        // An empty font raises no event, and the label keeps the font it has.
        if (!font.Empty()) {
            OnUpdateAsset.Invoke(font);
        }
    });
}

}  // namespace Assets::Scripts::Localization
