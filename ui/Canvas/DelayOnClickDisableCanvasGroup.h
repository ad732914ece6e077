#pragma once

#include "engine/core/RoutineRunner.h"
#include "ui/Canvas/OnClickDisableCanvasGroup.h"

namespace Assets::Scripts::Canvas {

// A locking panel that fades in over `delay` seconds of real time each time it
// is enabled, and takes clicks only once it is fully shown.
class DelayOnClickDisableCanvasGroup : public OnClickDisableCanvasGroup {
public:
    // Set in the scene.
    float delay = 1.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Delay();

    engine::RoutineHandle delayCoroutine_;
};

}  // namespace Assets::Scripts::Canvas
