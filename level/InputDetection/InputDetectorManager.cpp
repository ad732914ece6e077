#include "level/InputDetection/InputDetectorManager.h"

#include "engine/core/Scene.h"
#include "level/InputDetection/KeyboardInputDetector.h"
#include "level/InputDetection/SwipeInputDetector.h"

namespace Assets::Scripts::InputDetection {

void InputDetectorManager::SetKeyboardInputDetector(KeyboardInputDetector* detector) {
    keyboardInputDetector_ = detector;
}

void InputDetectorManager::SetSwipeInputDetector(SwipeInputDetector* detector) {
    swipeInputDetector_ = detector;
}

void InputDetectorManager::Awake() {
    if (!useKeyboard_ && keyboardInputDetector_) {
        GetScene().Destroy(*keyboardInputDetector_);
        keyboardInputDetector_.Reset();
    }
}

void InputDetectorManager::Update() {
    if (swipeInputDetector_) {
        swipeInputDetector_->DetectInput();
    }
    if (keyboardInputDetector_) {
        keyboardInputDetector_->DetectInput();
    }
}

}  // namespace Assets::Scripts::InputDetection
