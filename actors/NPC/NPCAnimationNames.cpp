#include "actors/NPC/NPCAnimationNames.h"

namespace Assets::Scripts::NPC {

using InputDetection::InputDirection;

const char* NPCAnimationNames::Standing(InputDirection direction) {
    switch (direction) {
        case InputDirection::NE:
            return STAND_NE_ANIMATION;
        case InputDirection::SE:
            return STAND_SE_ANIMATION;
        case InputDirection::SW:
            return STAND_SW_ANIMATION;
        case InputDirection::NW:
            return STAND_NW_ANIMATION;
    }
    return STAND_SW_ANIMATION;
}

const char* NPCAnimationNames::Walking(InputDirection direction) {
    switch (direction) {
        case InputDirection::NE:
            return WALK_NE_ANIMATION;
        case InputDirection::SE:
            return WALK_SE_ANIMATION;
        case InputDirection::SW:
            return WALK_SW_ANIMATION;
        case InputDirection::NW:
            return WALK_NW_ANIMATION;
    }
    return WALK_SW_ANIMATION;
}

}  // namespace Assets::Scripts::NPC
