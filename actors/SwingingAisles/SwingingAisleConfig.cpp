/*
 * Finds a theme's template by a linear scan that passes over entries whose prefab is unset, as if
 * they were absent.
 */
#include "actors/SwingingAisles/SwingingAisleConfig.h"

namespace Assets::Scripts::SwingingAisles {

const engine::Prefab* SwingingAisleConfig::Find(SavedData::PrizeId theme) const {
    for (const SwingingAislePrefab& entry : prefabs) {
        if (entry.theme == theme && entry.prefab) {
            return &entry.prefab;
        }
    }
    return nullptr;
}

}  // namespace Assets::Scripts::SwingingAisles
