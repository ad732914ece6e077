/*
 * Copies the star picture template that matches a rating.
 */
#include "ui/Menus/StarRatingIconFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Assets::Scripts::Menus {

engine::GameObject* StarRatingIconFactory::Get(engine::Scene& scene,
                                               ScoreObserver::StarRatingEnum id) const {
    for (const StarRatingIconTemplate& entry : assets) {
        // An entry with an empty prefab is passed over, so a later one of the same rating can
        // still match.
        if (entry.starRating == id && entry.prefab) {
            return &scene.Instantiate(entry.prefab, nullptr);
        }
    }
    return nullptr;
}

}  // namespace Assets::Scripts::Menus
