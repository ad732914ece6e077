#pragma once

#include "engine/core/Event.h"
#include "engine/ui/FontAsset.h"

namespace Assets::Scripts::Localization {

// Raised with the font asset a label should use.
class FontEvent : public engine::Event<const engine::FontAsset&> {};

}  // namespace Assets::Scripts::Localization
