/*
 * Polls the swipe detector and then the keyboard one each frame, so both can broadcast in the same
 * frame.
 */
#include "level/InputDetection/InputDetectorManager.h"

#include "engine/core/Scene.h"
#include "level/InputDetection/KeyboardInputDetector.h"
#include "level/InputDetection/SwipeInputDetector.h"

namespace Assets::Scripts::InputDetection {

void InputDetectorManager::Awake() {
    // SetUseKeyboard(true) must come before this point, as the flag starts false.
    if (!useKeyboard_ && keyboardInputDetector) {
        GetScene().Destroy(*keyboardInputDetector);
        // Emptying the reference makes Update skip the destroyed detector.
        keyboardInputDetector.Reset();
    }
}

void InputDetectorManager::Update() {
    if (swipeInputDetector) {
        swipeInputDetector->DetectInput();
    }
    if (keyboardInputDetector) {
        keyboardInputDetector->DetectInput();
    }
}

}  // namespace Assets::Scripts::InputDetection
