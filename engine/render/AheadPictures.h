#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawItem.h"

namespace engine {

// Marks an object whose pictures the scene may show at any moment although
// most are hidden now: a showroom that keeps every variant of a figure built
// and switches only which one is drawn. The renderer keeps all of them
// rasterised ahead at the zooms the scene's cameras plan, so showing a
// hidden variant costs no rasterising in that frame. Covered are the
// pictures of the object and its descendants, inactive ones included: each
// sprite renderer's sprite, every frame of the state its animator plays (a
// figure shown walks on at once; the frames of a state it turns to later
// come one figure at a time, and keeping every state of every variant would
// cost several times the memory), and the tiles of every tilemap.
class AheadPictures : public Component {
public:
    // The virtual cameras' fields of view at which these pictures are shown;
    // empty: every one the scene's cameras plan. A showroom seen only close
    // up keeps no rasters for the far view. Named views are kept only while
    // a virtual camera holds or plans one of them.
    std::vector<float> fieldsOfView;
    // While a camera holds one of the views named above, the figures shown
    // (active) keep every frame of every state their animators have, not
    // only of the one they play: a figure watched close up stops and turns
    // while it is looked at. Hidden variants, and every figure while the
    // views are only planned, keep their current state's frames.
    bool everyStateOfShown = false;

    // Appends one item per distinct picture and size (positions are
    // meaningless; the items only name what to rasterise), every state of
    // the shown figures' when `watched` (a camera holds one of the views).
    // The pointers hold for the current frame.
    void Collect(std::vector<DrawItem>& out, bool watched = false) const;
};

}  // namespace engine
