#pragma once

#include "level/InputDetection/InputDirection.h"

namespace Assets::Scripts::NPC {

// The animation states shared by the other people and the shopper.
struct NPCAnimationNames {
    static constexpr const char* STAND_NE_ANIMATION = "S_NE";
    static constexpr const char* STAND_SE_ANIMATION = "S_SE";
    static constexpr const char* STAND_SW_ANIMATION = "S_SW";
    static constexpr const char* STAND_NW_ANIMATION = "S_NW";
    static constexpr const char* WALK_NE_ANIMATION = "W_NE";
    static constexpr const char* WALK_SE_ANIMATION = "W_SE";
    static constexpr const char* WALK_SW_ANIMATION = "W_SW";
    static constexpr const char* WALK_NW_ANIMATION = "W_NW";

    static const char* Standing(InputDetection::InputDirection direction);
    static const char* Walking(InputDetection::InputDirection direction);
};

}  // namespace Assets::Scripts::NPC
