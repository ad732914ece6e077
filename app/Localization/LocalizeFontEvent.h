#pragma once

#include "app/Localization/FontEvent.h"
#include "app/Localization/LocalizedFont.h"
#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace engine {
class Text;
}  // namespace engine

namespace Assets::Scripts::Localization {

// Gives a label the font of the current locale: when enabled and whenever the
// locale changes it asks for the font asset and raises OnUpdateAsset with it.
class LocalizeFontEvent : public engine::Component {
public:
    LocalizedFont localizedFont;
    FontEvent OnUpdateAsset;

    // The usual binding: set this label's font on every update.
    void BindText(engine::Text& text);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Request();

    engine::LocalizationService::FontOperation operation_;
    engine::Subscription completed_;
    engine::Subscription localeChanged_;
    engine::Subscription binding_;
};

}  // namespace Assets::Scripts::Localization
