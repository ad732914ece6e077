/*
 * Adds a fade to the base panel's click lock: a routine closes the panel, raises its alpha frame
 * by frame and opens it at the end.
 */
#include "ui/Canvas/DelayOnClickDisableCanvasGroup.h"

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Assets::Scripts::Canvas {

void DelayOnClickDisableCanvasGroup::OnEnable() {
    // The base call opens the panel, so it comes before the routine that closes it.
    OnClickDisableCanvasGroup::OnEnable();
    delayCoroutine_.Stop();
    delayCoroutine_ = StartRoutine(Delay());
}

void DelayOnClickDisableCanvasGroup::OnDisable() {
    OnClickDisableCanvasGroup::OnDisable();
    delayCoroutine_.Stop();
}

engine::Routine DelayOnClickDisableCanvasGroup::Delay() {
    Interactable(false);
    float elapsed = 0.0f;
    while (elapsed < delay) {
        elapsed += GetTime().UnscaledDeltaTime();
        if (elapsed != 0.0f && GetCanvasGroup() != nullptr) {
            // With a delay of 1.5, 0.75 seconds elapsed give an alpha of 0.5.
            GetCanvasGroup()->SetAlpha(elapsed / delay);
        }
        co_await engine::NextFrame{};
    }
    Interactable(true);
}

}  // namespace Assets::Scripts::Canvas
