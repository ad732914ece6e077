#pragma once

#include "engine/core/Component.h"
#include "engine/core/Required.h"

namespace Assets::Scripts::FPS {

class FPSCounter;

// Shows the frame counter as the player chose. In the main menu it stays, so
// the settings can switch the counter; elsewhere it settles it once.
class FPSCounterManager : public engine::Component {
public:
    engine::Required<FPSCounter> fpsCounter{*this, "fpsCounter"};

    void SetIsFPSCounterOn(bool value);

protected:
    void Awake() override;
};

}  // namespace Assets::Scripts::FPS
