#pragma once

#include "engine/core/Component.h"

namespace Assets::Scripts::Items {

// Bobs its object up and down on real time, so it keeps moving while the game
// is paused.
class Hover : public engine::Component {
public:
    // Set in the scene.
    void SetVerticalSpeed(float speed) { verticalSpeed_ = speed; }
    void SetAmplitude(float amplitude) { amplitude_ = amplitude; }

protected:
    void Start() override;
    void Update() override;

private:
    float verticalSpeed_ = 4.0f;
    float amplitude_ = 20.0f;
    float originalY_ = 0.0f;
};

}  // namespace Assets::Scripts::Items
