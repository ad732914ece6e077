/*
 * Searches the table in order and stops at the first matching id, even if that entry has no
 * picture.
 */
#include "ui/Theme/PrizeSpriteFactory.h"

#include <memory>

namespace Assets::Scripts::Theme {

engine::SpritePtr PrizeSpriteFactory::Get(SavedData::PrizeId prizeId) const {
    for (const PrizeSpriteData& data : prefabData) {
        if (data.Id == prizeId) {
            return data.Sprite ? std::make_shared<const engine::Sprite>(*data.Sprite) : nullptr;
        }
    }
    return nullptr;
}

}  // namespace Assets::Scripts::Theme
