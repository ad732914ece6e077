#pragma once

#include "engine/localization/LocalizationService.h"

namespace Assets::Scripts::Localization {

// A reference to the per-locale font asset: the localisation service picks
// the font of the selected locale.
class LocalizedFont {
public:
    engine::LocalizationService::FontOperation LoadAssetAsync(
        engine::LocalizationService& service) const {
        return service.GetLocalizedFontAsync();
    }
};

}  // namespace Assets::Scripts::Localization
