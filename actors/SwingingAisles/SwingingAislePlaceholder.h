#pragma once

#include <cstdint>

#include "actors/SwingingAisles/SwingingAisleType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Assets::Scripts::SwingingAisles {

// Where an aisle goes and how it swings, as the level designer set it. The
// manager reads it and destroys it when it wakes.
class SwingingAislePlaceholder : public engine::Component {
public:
    static constexpr const char* SWING_ABOVE_POSE = "Swing Above";
    static constexpr const char* SWING_BELOW_POSE = "Swing Below";

    SwingingAisleType SwingingIsleType = SwingingAisleType::SwingAbove;
    float SwingDelay = 4.0f;
    int32_t SwingSpeed = 1;
    float InitialDelay = 0.0f;
    // Shows the type chosen while the level is edited; levels read from maps have none.
    engine::Ref<engine::Animator> animator;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowPose();

    SwingingAisleType previousSwingingIsleType = SwingingAisleType::SwingAbove;
};

}  // namespace Assets::Scripts::SwingingAisles
