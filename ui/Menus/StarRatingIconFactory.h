#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "progress/Data/StarRatingEnum.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Assets::Scripts::Menus {

// Marks a star-rating picture template with the rating it shows.
class StarRatingIcon : public engine::Component {
public:
    ScoreObserver::StarRatingEnum starRating = ScoreObserver::StarRatingEnum::Zero;
};

// A star-rating picture template with the rating its StarRatingIcon carries,
// so that finding one does not need a copy of each.
struct StarRatingIconTemplate {
    ScoreObserver::StarRatingEnum starRating = ScoreObserver::StarRatingEnum::Zero;
    engine::Prefab prefab;
};

// The star pictures of the level list, one template per rating.
class StarRatingIconFactory {
public:
    std::vector<StarRatingIconTemplate> assets;

    // A new copy, without a parent, of the first template of that rating.
    engine::GameObject* Get(engine::Scene& scene, ScoreObserver::StarRatingEnum id) const;
};

}  // namespace Assets::Scripts::Menus
