/*
 * Declares a frame counter whose label and CurrentFps change together, once per measuring period.
 */
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Required.h"

namespace engine {
class Text;
}

namespace Assets::Scripts::FPS {

// Frames drawn per second, measured over half-second periods of real time.
class FPSCounter : public engine::Component {
public:
    static constexpr float fpsMeasurePeriod = 0.5f;
    // Template of the label's text: the frame rate replaces {0}.
    static constexpr const char* display = "{0}";

    engine::Required<engine::Text> textLabel{*this, "textLabel"};

    int32_t CurrentFps() const { return currentFps; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Show();

    int32_t currentFps = 0;
    // Frames counted in the running period, set back to 0 when currentFps is worked out.
    int32_t fpsAccumulator = 0;
    // Real time after which the running period ends; Start gives it its first value.
    float fpsNextPeriod = 0.0f;
};

}  // namespace Assets::Scripts::FPS
