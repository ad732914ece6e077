#pragma once

#include <cstdint>

#include "engine/physics/Physics2D.h"

namespace scenes {

// The physics layers of a level's figures. Probes find every layer but the
// shopper's; trigger masks decide who meets whom.
struct LevelLayers {
    // The shopper probes cells from where it stands: its own collider must not answer.
    static constexpr int32_t kShopper = engine::Physics2D::kIgnoreProbesLayer;
    // The other people: found by the shopper's probes, never checked out at a till.
    static constexpr int32_t kPeople = 3;

    static constexpr uint32_t Only(int32_t layer) { return 1u << layer; }
};

}  // namespace scenes
