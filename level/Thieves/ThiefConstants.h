#pragma once

namespace Assets::Scripts::Thieves {

// The thieves' animation states and where a thief stands next to the shopper.
struct ThiefConstants {
    static constexpr const char* IdleAnimation = "Idle";
    static constexpr const char* StealFromEastAnimationt = "Steal From East";
    static constexpr const char* StealFromWestAnimation = "Steal From West";
    static constexpr const char* FlySWToSEAnimation = "Fly SW To SE";
    static constexpr const char* FlySEToSWAnimation = "Fly SE To SW";
    static constexpr const char* HoverAnimation = "Hover";
    static constexpr const char* FlapSEAnimation = "Flap SE";
    static constexpr const char* FlapSWAnimation = "Flap SW";
    // Added to the shopper's x when the shopper faces SW or NW.
    static constexpr float ThiefXOffset = -0.25f;
    // Added to the shopper's y, whatever its facing.
    static constexpr float ThiefYOffset = 0.625f;
};

}  // namespace Assets::Scripts::Thieves
