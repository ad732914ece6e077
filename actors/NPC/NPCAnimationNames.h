#pragma once

#include "level/InputDetection/InputDirection.h"

namespace Assets::Scripts::NPC {

// The animation states of the other people: the shopper's own names, with
// south-west for a direction outside the four.
struct NPCAnimationNames {
    static const char* Standing(InputDetection::InputDirection direction);
    static const char* Walking(InputDetection::InputDirection direction);
};

}  // namespace Assets::Scripts::NPC
