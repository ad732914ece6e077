/*
 * Checks three small pieces of the game without a scene or frame loop: the direction a hit by a
 * swinging aisle sends the shopper in, the conversion between sound ids and their names, and the
 * damped camera movement. The knockback cases sit in a table that one loop runs through. The
 * damping test instead carries position and velocity from one simulated frame to the next, so its
 * frames depend on each other.
 */
#include <gtest/gtest.h>

#include <optional>

#include "actors/Camera_/SmoothDamp.h"
#include "app/Audio/SoundId.h"
#include "level/Character/SwingingAisleKnockback.h"

using Assets::Scripts::Audio::SoundId;
using Assets::Scripts::Audio::SoundIdFromName;
using Assets::Scripts::Character::Actions;
using Assets::Scripts::Character::SwingingAisleKnockback;
using Assets::Scripts::InputDetection::InputDirection;

namespace {

struct KnockbackCase {
    Actions action;
    InputDirection direction;
    // Filled in the order above, left, early, so {true, false, false} is a late hit by an aisle
    // that swings above and to the right.
    SwingingAisleKnockback::Hit hit;
    // An empty value means the shopper stops; otherwise this is the direction it is sent in.
    std::optional<InputDirection> expected;
};

constexpr auto kStop = std::nullopt;

}  // namespace

TEST(SwingingAisleKnockback, FollowsTheWalkingAndStandingTables) {
    const KnockbackCase cases[] = {
        // Walking NE: above-left reverses, above-right carries on, below-right stops.
        {Actions::Moving, InputDirection::NE, {true, true, false}, InputDirection::SW},
        {Actions::Moving, InputDirection::NE, {true, false, false}, InputDirection::NE},
        {Actions::Moving, InputDirection::NE, {false, false, false}, kStop},
        {Actions::Moving, InputDirection::SE, {true, false, true}, kStop},
        {Actions::Moving, InputDirection::SE, {false, false, false}, InputDirection::SE},
        {Actions::Moving, InputDirection::SW, {true, true, false}, kStop},
        {Actions::Moving, InputDirection::SW, {false, true, false}, InputDirection::SW},
        {Actions::Moving, InputDirection::NW, {true, true, false}, InputDirection::NW},
        {Actions::Moving, InputDirection::NW, {false, true, false}, kStop},
        {Actions::Moving, InputDirection::NW, {false, false, false}, InputDirection::SE},
        // Standing: only the aisle and the timing of the hit matter.
        {Actions::Stationary, InputDirection::NE, {true, true, false}, InputDirection::SW},
        {Actions::Stationary, InputDirection::SW, {true, true, true}, InputDirection::NW},
        {Actions::Stationary, InputDirection::SE, {false, false, false}, InputDirection::NE},
        {Actions::Stationary, InputDirection::NW, {false, false, true}, InputDirection::SE},
    };
    for (const KnockbackCase& c : cases) {
        EXPECT_EQ(SwingingAisleKnockback::Outcome(c.action, c.direction, c.hit), c.expected)
            << "action " << static_cast<int>(c.action) << " direction "
            << static_cast<int>(c.direction) << " above " << c.hit.swingAbove << " left "
            << c.hit.swingLeft << " early " << c.hit.earlyHit;
    }
}

TEST(SoundId, NamesRoundTripAndUnknownNamesAreRefused) {
    // Ids 0 to 14 are each turned into a name and back, so two ids sharing one name would fail
    // here.
    for (int value = 0; value <= 14; ++value) {
        const auto id = static_cast<SoundId>(value);
        EXPECT_EQ(SoundIdFromName(ToString(id)), id);
    }
    EXPECT_EQ(ToString(SoundId::Seagull), "Seagull");
    // Lookup is case-sensitive: "Seagull" is a name, "seagull" is not.
    EXPECT_EQ(SoundIdFromName("seagull"), std::nullopt);
    // A value without a name is written as its number.
    EXPECT_EQ(ToString(static_cast<SoundId>(99)), "99");
}

TEST(SmoothDamp, ApproachesWithoutOvershootAndStandsStillWithoutTime) {
    engine::Vector2 position{0.0f, 0.0f};
    // The same variable goes into each call, so the speed built up in one frame carries over to
    // the next.
    engine::Vector2 velocity;
    const engine::Vector2 target{3.0f, -2.0f};
    float previousDistance = engine::Vector2::Distance(position, target);
    // 240 frames of 1/60 s make 4 s, more than thirteen times the 0.3 s smoothing time.
    for (int frame = 0; frame < 240; ++frame) {
        position =
            Assets::Scripts::Camera_::SmoothDamp(position, target, velocity, 0.3f, 1.0f / 60.0f);
        const float distance = engine::Vector2::Distance(position, target);
        ASSERT_LE(distance, previousDistance + 1e-6f) << "frame " << frame;
        ASSERT_LE(position.x, target.x + 1e-6f);
        ASSERT_GE(position.y, target.y - 1e-6f);
        previousDistance = distance;
    }
    EXPECT_LT(previousDistance, 0.001f);
    // With a time step of zero the position must come back exactly, even though velocity still
    // holds what the loop left in it.
    const engine::Vector2 frozen =
        Assets::Scripts::Camera_::SmoothDamp({1.0f, 1.0f}, target, velocity, 0.3f, 0.0f);
    EXPECT_EQ(frozen, (engine::Vector2{1.0f, 1.0f}));
}
