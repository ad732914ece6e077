#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Assets::Scripts::InputDetection {

class KeyboardInputDetector;
class SwipeInputDetector;

// Asks the level's detectors to look for input once per frame. The swipe
// detector is always used; the keyboard detector only where the scene keeps
// it (desktop runs), otherwise it is destroyed when the level is created.
class InputDetectorManager : public engine::Component {
public:
    // Set in the scene.
    void SetKeyboardInputDetector(KeyboardInputDetector* detector);
    void SetSwipeInputDetector(SwipeInputDetector* detector);
    void SetUseKeyboard(bool value) { useKeyboard_ = value; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<KeyboardInputDetector> keyboardInputDetector_;
    engine::Ref<SwipeInputDetector> swipeInputDetector_;
    bool useKeyboard_ = false;
};

}  // namespace Assets::Scripts::InputDetection
