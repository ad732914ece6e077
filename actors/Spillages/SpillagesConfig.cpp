/*
 * Searches in list order and passes over entries with an empty template; null means the theme has
 * none.
 */
#include "actors/Spillages/SpillagesConfig.h"

namespace Assets::Scripts::Spillages {

const engine::Prefab* SpillagesConfig::Find(SavedData::PrizeId theme) const {
    for (const SpillagePrefab& entry : prefabs) {
        if (entry.theme == theme && entry.prefab) {
            return &entry.prefab;
        }
    }
    return nullptr;
}

}  // namespace Assets::Scripts::Spillages
