#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/backends/sdl/LayerCache.h"

namespace engine::sdl {

// The scenery pictures a camera left: going back to a view (a showroom's
// close-up, the tour it interrupted) then shows its picture at once instead
// of painting every tile of it again. Kept within a budget of bytes (each is
// a texture a little larger than the viewport), the picture left last going
// out last.
class ParkedScenery {
public:
    explicit ParkedScenery(int64_t budgetBytes) : budget_(budgetBytes) {}

    // Keeps a picture the camera leaves; a picture larger than the whole
    // budget is not kept.
    void Put(LayerCache::Parked parked);
    // Takes out a picture that serves the view, if one is kept.
    std::optional<LayerCache::Parked> Take(const LayerSignature& signature, Vector2 origin);
    void Clear() { pictures_.clear(); }
    bool Empty() const { return pictures_.empty(); }
    const std::vector<LayerCache::Parked>& Pictures() const { return pictures_; }
    int64_t Bytes() const;

private:
    int64_t budget_;
    std::vector<LayerCache::Parked> pictures_;  // the one left last at the back
};

}  // namespace engine::sdl
