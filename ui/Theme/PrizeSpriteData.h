#pragma once

#include "engine/render/Sprite.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::Theme {

// A picture that belongs to a prize (a loading icon, a themed menu picture).
struct PrizeSpriteData {
    SavedData::PrizeId Id = static_cast<SavedData::PrizeId>(0);
    engine::SpritePtr Sprite;
};

}  // namespace Assets::Scripts::Theme
