/*
 * Gets the state names from the shopper's own lookup, so an animator used here needs states of
 * those names.
 */
#include "actors/NPC/NPCAnimationNames.h"

#include "level/Character/Character.h"

namespace Assets::Scripts::NPC {

using InputDetection::InputDirection;

namespace {

const char* State(Character::Actions action, InputDirection direction) {
    // The direction is checked first, so that no value outside the four reaches the lookup.
    return Character::Character::AnimationState(
        action, InputDetection::IsValid(direction) ? direction : InputDirection::SW);
}

}  // namespace

const char* NPCAnimationNames::Standing(InputDirection direction) {
    return State(Character::Actions::Stationary, direction);
}

const char* NPCAnimationNames::Walking(InputDirection direction) {
    return State(Character::Actions::Moving, direction);
}

}  // namespace Assets::Scripts::NPC
