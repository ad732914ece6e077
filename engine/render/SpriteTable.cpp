/*
 * Looks up a sprite by its exact name, giving null for none.
 */
#include "engine/render/SpriteTable.h"

namespace engine {

SpritePtr SpriteTable::FindSprite(const std::string& name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

}  // namespace engine
