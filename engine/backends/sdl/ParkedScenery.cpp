/*
 * Keeps pictures in the order they were left and drops the oldest when their total bytes exceed
 * the budget. Taking one out moves it to the caller, so it no longer counts.
 */
#include "engine/backends/sdl/ParkedScenery.h"

#include <algorithm>
#include <utility>

namespace engine::sdl {

void ParkedScenery::Put(LayerCache::Parked parked) {
    if (parked.texture == nullptr || parked.Bytes() > budget_) {
        return;
    }
    pictures_.push_back(std::move(parked));
    // The newest fits on its own, so the loop ends before reaching it. With a budget of 100,
    // adding 50 to 40 and 40 drops one and leaves 90.
    while (Bytes() > budget_) {
        pictures_.erase(pictures_.begin());
    }
}

std::optional<LayerCache::Parked> ParkedScenery::Take(const LayerSignature& signature,
                                                      Vector2 origin) {
    // The one left last first: it is the likeliest to show the view as it is.
    const auto found = std::find_if(
        pictures_.rbegin(), pictures_.rend(),
        [&](const LayerCache::Parked& parked) { return parked.Serves(signature, origin); });
    if (found == pictures_.rend()) {
        return std::nullopt;
    }
    LayerCache::Parked taken = std::move(*found);
    // A reverse iterator's base is one element further on, hence the step before converting.
    pictures_.erase(std::next(found).base());
    return taken;
}

int64_t ParkedScenery::Bytes() const {
    int64_t bytes = 0;
    for (const LayerCache::Parked& parked : pictures_) {
        bytes += parked.Bytes();
    }
    return bytes;
}

}  // namespace engine::sdl
