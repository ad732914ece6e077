/*
 * Counts Update calls and, as each period ends, turns the count into a rate and writes it to the
 * label.
 */
#include "ui/FPS/FPSCounter.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::FPS {

void FPSCounter::Awake() {
    // The label reads 0 until the first period is over.
    Show();
}

void FPSCounter::Start() {
    fpsNextPeriod = GetTime().RealTime() + fpsMeasurePeriod;
}

void FPSCounter::Update() {
    ++fpsAccumulator;
    if (GetTime().RealTime() > fpsNextPeriod) {
        // Steps on from the old deadline, not from the present time, so a late frame does not
        // shift the later periods.
        fpsNextPeriod += fpsMeasurePeriod;
        // Dividing by 0.5 doubles the count: 30 frames in a period give 60.
        currentFps = static_cast<int32_t>(static_cast<float>(fpsAccumulator) / fpsMeasurePeriod);
        fpsAccumulator = 0;
        Show();
    }
}

void FPSCounter::Show() {
    textLabel->SetText(engine::LocalizeStringEvent::Format(display, {std::to_string(currentFps)}));
}

}  // namespace Assets::Scripts::FPS
